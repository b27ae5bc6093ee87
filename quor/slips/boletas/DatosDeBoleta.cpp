/*
 * Gathers from the tables everything a slip needs before a layout applies its rules. LeerBoletas
 * walks the liquidation rows in view and has LeerDatosDeBoleta read each one: first the row
 * itself, then the owner it names, then the balances and whatever extras the layout asked for.
 * That order matters, because the owner code and date taken from the row drive the later reads.
 * Liquidations due on the same date are fetched once for the whole building and dealt out by
 * owner. A query that cannot be opened or read to the end throws, so the caller gets no partly
 * read list.
 */
#include "quor/slips/boletas/DatosDeBoleta.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"

#include "common/Dinero.h"

#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"

#include <QHash>

#include <stdexcept>

namespace {

QString Texto(const db::Table *tabla, const QString &campo)
{
    const db::Field *f = tabla->findField(campo);
    return f ? f->asString() : QString();
}

double Numero(const db::Table *tabla, const QString &campo)
{
    const db::Field *f = tabla->findField(campo);
    return f ? f->asFloat() : 0;
}

bool Logico(const db::Table *tabla, const QString &campo)
{
    const db::Field *f = tabla->findField(campo);
    return f && f->asBoolean();
}

QString q(const char *texto) { return QString::fromLatin1(texto); }

// Takes the identifying columns through fieldByName and the rest mostly through the helpers, which
// put an empty text, 0 or false in place of a missing column.
void LeerFila(const db::Table *liq, DatosDeBoleta &d)
{
    d.edificio = int(liq->fieldByName(q("EDIFICIO"))->asInteger());
    d.planilla = int(liq->fieldByName(q("NUMERO"))->asInteger());
    d.cuenta = int(liq->fieldByName(q("TIPOCUENTA"))->asInteger());
    d.propietario = liq->fieldByName(q("PROPIETARI"))->asInteger();
    // Owner 12034 of building 12 gives 34. The building is widened to 64 bits before multiplying
    // so that a large number cannot overflow an int.
    d.numero = d.propietario - qint64(d.edificio) * 1000;
    d.fecha = liq->fieldByName(q("FECHA"))->asDate();
    d.vence = liq->fieldByName(q("VENCE"))->asDate();
    d.unidad = Texto(liq, q("UNIDAD"));
    d.nombrePro = Texto(liq, q("NOMBREPRO"));
    d.totalExpe = Numero(liq, q("TOTAL_EXPE"));
    d.saldoAnte = Numero(liq, q("SALDO_ANTE"));
    d.intereses = Numero(liq, q("INTERESES"));
    d.gastosExt = Numero(liq, q("GASTOS_EXT"));
    d.subtotal = Numero(liq, q("SUBTOTAL"));
    d.redondeo = Numero(liq, q("REDONDEO"));
    d.legales = Logico(liq, q("LEGALES"));
    d.textoLega = Texto(liq, q("TEXTO_LEGA"));
    d.reciboNro = liq->fieldByName(q("RECIBONRO"))->asInteger();
    for (int n = 0; n < 10; ++n)
        d.totalCol[n] = Numero(liq, q("TOTAL_COL") + QString::number(n + 1));
}

void LeerPropietario(db::Table *prop, DatosDeBoleta &d)
{
    // Moves the table to the owner. When the code is missing, the owner's texts and amounts keep
    // their defaults and the slip is still made.
    d.propietarioEncontrado = prop->findKey({double(d.propietario)});
    if (!d.propietarioEncontrado)
        return;
    d.nombre = Texto(prop, q("NOMBRE"));
    d.direccion = Texto(prop, q("DIRECCION"));
    d.cpostal = Texto(prop, q("CPOSTAL"));
    d.localidad = Texto(prop, q("LOCALIDAD"));
    d.provincia = Texto(prop, q("PROVINCIA"));
    for (int i = 0; i < 4; ++i) {
        // GASTO1 and MONTOFIJO1 go to place 0, and so on up to 4; the text and the amount are
        // paired only by their number.
        d.gastosFijos[i].texto = Texto(prop, q("GASTO") + QString::number(i + 1));
        d.gastosFijos[i].monto = Numero(prop, q("MONTOFIJO") + QString::number(i + 1));
    }
    for (int n = 0; n < 10; ++n)
        d.coef[n] = Numero(prop, q("COEF") + QString::number(n + 1));
    d.poligono = Texto(prop, q("POLIGONO"));
}

// Binds `valores` in the order of the question marks, so the list must follow the statement. The
// query comes back open and owned by the caller, or the database's message is thrown.
std::unique_ptr<db::Query> Consulta(TDM1 &dm, const char *sql, const QVariantList &valores)
{
    auto consulta = std::make_unique<db::Query>(dm.Database1);
    consulta->setSql(q(sql));
    for (const QVariant &v : valores)
        consulta->addBindValue(v);
    if (!consulta->open())
        throw std::runtime_error(consulta->lastError().message.toStdString());
    return consulta;
}

// Each row of `consulta`, from the first; rows that could not all be read make no slip.
void Recorrer(db::Query &consulta, const std::function<void()> &fila)
{
    if (!consulta.forEachRow(fila))
        throw std::runtime_error(consulta.lastError().message.toStdString());
}

// The owner's balances: account 0 gives the legal note; the others, marked for the slip and not
// all zero, the balance lines.
void LeerSaldos(TDM1 &dm, const ContextoDeBoletas &contexto, bool otras, DatosDeBoleta &d)
{
    auto c = Consulta(dm, "SELECT * FROM Saldos WHERE PROPIETARI = ? ORDER BY CUENTA", {double(d.propietario)});
    Recorrer(*c, [&] {
        const int cuenta = c->value(q("CUENTA")).toInt();
        // Handled before the layout's wishes are looked at, so the legal note is read even for a
        // layout that wants no other balances.
        if (cuenta == 0) {
            d.saldoEncontrado = true;
            d.legalesSaldo = c->value(q("LEGALES")).toBool();
            d.notaLegal = c->value(q("NOTA_LEGAL")).toString();
            return;
        }
        // Other accounts appear only when the layout asks for them, the sheet is of account 0 and
        // the row is marked BOLETA.
        if (!otras || contexto.cuenta != 0 || !c->value(q("BOLETA")).toBool())
            return;
        SaldoDeOtraCuenta s;
        s.cuenta = cuenta;
        s.descripcion = c->value(q("DESCRIPCIO")).toString();
        s.saldoE = c->value(q("SALDO_E")).toDouble();
        s.saldoI = c->value(q("SALDO_I")).toDouble();
        s.saldoG = c->value(q("SALDO_G")).toDouble();
        // Each amount is tested, not their sum: 100, -100 and 0 stay on the slip with a total of
        // 0.
        if (s.saldoE == 0 && s.saldoI == 0 && s.saldoG == 0)
            return;
        s.total = s.saldoE + s.saldoI + s.saldoG;
        s.legales = c->value(q("LEGALES")).toBool();
        s.textoLega = c->value(q("TEXTO_LEGA")).toString();
        d.otrasCuentas << s;
    });
}

// The liquidation rows due on the sheet's first date of the owners `desde` to `hasta` whose
// account the building has, by owner.
QHash<qint64, QList<LiquidacionDeOtraCuenta>> LiquidacionesDelVencimiento(TDM1 &dm, const ContextoDeBoletas &contexto,
                                                                         qint64 desde, qint64 hasta)
{
    // The inner join drops rows whose account is not in Accounts for that building. The ordering
    // fixes how each owner's lines follow one another: by account, then by sheet number.
    auto c = Consulta(dm,
                      "SELECT L.*, A.NOMBRE AS NOMBRECUENTA FROM Liquidacion L JOIN Accounts A"
                      " ON A.EDIFICIO = L.EDIFICIO AND A.NUMERO = L.TIPOCUENTA"
                      " WHERE L.PROPIETARI >= ? AND L.PROPIETARI <= ? AND L.VENCE = ?"
                      " ORDER BY L.PROPIETARI, L.TIPOCUENTA, L.NUMERO",
                      {double(desde), double(hasta), contexto.vence});
    QHash<qint64, QList<LiquidacionDeOtraCuenta>> porPropietario;
    Recorrer(*c, [&] {
        LiquidacionDeOtraCuenta l;
        l.cuenta = c->value(q("TIPOCUENTA")).toInt();
        l.nombre = c->value(q("NOMBRECUENTA")).toString();
        l.totalExpe = c->value(q("TOTAL_EXPE")).toDouble();
        l.saldoAnte = c->value(q("SALDO_ANTE")).toDouble();
        l.intereses = c->value(q("INTERESES")).toDouble();
        l.gastosExt = c->value(q("GASTOS_EXT")).toDouble();
        l.subtotal = c->value(q("SUBTOTAL")).toDouble();
        l.legales = c->value(q("LEGALES")).toBool();
        l.textoLega = c->value(q("TEXTO_LEGA")).toString();
        // The first row of an owner creates its list and later ones are appended, which keeps the
        // query's order within each owner.
        porPropietario[qint64(c->value(q("PROPIETARI")).toDouble())] << l;
    });
    return porPropietario;
}

// The owner's particular charges of the row's account from the first day of its month, as
// the current account lists them; the values are bound, never written into the statement.
void LeerDetalleDeGastos(TDM1 &dm, DatosDeBoleta &d)
{
    // A row dated 17 May starts from 1 May. The date must be valid, which the caller checks.
    const QDate desde(d.fecha.year(), d.fecha.month(), 1);
    auto c = Consulta(dm,
                      "SELECT GASTOS_DES, GASTOS_D FROM CtaCte WHERE PROPIETARI = ? AND CUENTA = ? AND GASTOS_D > 0"
                      " AND FECHA >= ? ORDER BY PROPIETARI, CUENTA, NROOP",
                      {double(d.propietario), d.cuenta, desde});
    // The charges are added as integers, so binary fractions cannot build up into a tiny false
    // difference below.
    qint64 suma = 0;
    Recorrer(*c, [&] {
        const double gasto = c->value(q("GASTOS_D")).toDouble();
        d.detalleGastos += c->value(q("GASTOS_DES")).toString() + q(" (") + TextoMoneda(gasto) + q(") ");
        suma += Dinero::ADiezmilesimos(gasto);
    });
    // What the listed charges do not explain: with GASTOS_EXT 1500 and charges of 1000 and 300,
    // the text ends with a previous balance of 200. A negative difference is printed too, since
    // only 0 is left out.
    const qint64 diferencia = Dinero::ADiezmilesimos(d.gastosExt) - suma;
    if (diferencia != 0)
        d.detalleGastos += q(" (Saldo anterior: ") + TextoMoneda(Dinero::DeDiezmilesimos(diferencia)) + q(")");
}

} // namespace

DatosDeBoleta LeerDatosDeBoleta(TDM1 &dm, const ContextoDeBoletas &contexto, LecturaDeBoleta lectura)
{
    DatosDeBoleta d;
    LeerFila(dm.Liquidacion, d);
    LeerPropietario(dm.Propietarios, d);
    // Called whatever the layout asked for, because the account 0 row is part of every slip; the
    // flag only governs the other accounts.
    LeerSaldos(dm, contexto, lectura.saldos, d);
    // The range is narrowed to this one owner; an owner without rows gets an empty list.
    if (lectura.liquidaciones && contexto.cuenta == 0)
        d.otrasLiquidaciones = LiquidacionesDelVencimiento(dm, contexto, d.propietario, d.propietario).value(d.propietario);
    if (lectura.gastos && d.fecha.isValid())
        LeerDetalleDeGastos(dm, d);
    return d;
}

QList<DatosDeBoleta> LeerBoletas(TDM1 &dm, const ContextoDeBoletas &contexto, LecturaDeBoleta lectura)
{
    // The same-date rows of all the building's owners in one pass over the table, not one a slip.
    const bool liquidaciones = lectura.liquidaciones && contexto.cuenta == 0;
    // `lectura` is a copy, so clearing the flag only stops LeerDatosDeBoleta from repeating the
    // query for each slip; the wish itself is kept in `liquidaciones`.
    lectura.liquidaciones = false;
    // Owner codes are the building times 1000 plus a number, so building 12 covers 12000 to 12999.
    const qint64 primero = qint64(contexto.edificio) * 1000;
    const auto delVencimiento = liquidaciones ? LiquidacionesDelVencimiento(dm, contexto, primero, primero + 999)
                                              : QHash<qint64, QList<LiquidacionDeOtraCuenta>>();
    QList<DatosDeBoleta> boletas;
    db::Table *liq = dm.Liquidacion;
    RecorrerFilas(*liq, QStringLiteral("las liquidaciones de las boletas"), [&](db::Table &) {
        // Reads the table's current row, which the walk advances; that is why the callback needs
        // no use of its argument.
        boletas << LeerDatosDeBoleta(dm, contexto, lectura);
        // An owner with several rows in view gets the same list on each of its slips.
        if (liquidaciones)
            boletas.last().otrasLiquidaciones = delVencimiento.value(boletas.last().propietario);
    });
    liq->first();
    return boletas;
}
