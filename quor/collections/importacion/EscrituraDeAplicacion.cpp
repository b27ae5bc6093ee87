/*
 * Writes an applied list to the books: first the movements, then the current-account entries, and
 * last the owners' balances. Entry and movement numbers continue from the highest stored, read
 * once and then counted in memory. Rows go in batches through statements prepared once, and a
 * balance changes only while it still holds what the plan read. A step that fails throws and ends
 * the writing, so the rows already sent are left for the caller to undo. The entry numbers given
 * are handed back to the caller.
 */
#include "quor/collections/importacion/EscrituraDeAplicacion.h"

#include "quor/foundation/datos/PeriodoEnCurso.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/collections/schema/TablasCobranzas.h"

#include "common/Dinero.h"
#include "platform/db/sql/HighestStored.h"
#include "platform/db/storage/StoredValue.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/RowInsertion.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/WrittenColumns.h"
#include "platform/sys/Clock.h"

namespace {

using namespace Qt::Literals::StringLiterals;

const auto Pesos = &Dinero::DeDiezmilesimos;
const QVariant PagoDeRed = qint64(ClaseDeEntrada::PagoDeRed);

// A whole number in the width the engine binds it in: one of another width is converted at every
// bind.
QVariant Entero(int numero)
{
    return QVariant(qint64(numero));
}

// The order is that in which movimiento() appends its values; a field added or moved here must be
// added or moved there too.
const QStringList CamposDeMovimiento{u"Periodo"_s, u"Edificio"_s, u"Fecha"_s,   u"Cuenta"_s, u"Subcuenta"_s,
                                     u"Detalle"_s, u"Haber"_s,    u"Ref"_s,     u"Columna"_s, u"NroOp"_s,
                                     u"Moneda"_s,  u"Hora"_s,     u"Cerrada"_s};
// Every entry fills the same fields, those of another kind of entry left empty: the amount fields
// go in the order of EntradaDeAplicacion::Clase. Each is the network's booking (ClasesDeEntrada.h).
const QStringList CamposDeEntrada{u"PROPIETARI"_s, u"FECHA"_s,     u"CUENTA"_s,   u"CONCEPTO"_s, u"GASTOS_DES"_s,
                                  u"INTERES_PA"_s, u"EXPENSA_H"_s, u"GASTOS_H"_s, u"GASTOS_D"_s, u"EXPENSA_S"_s,
                                  u"INTERES_AC"_s, u"GASTOS_S"_s,  u"TOTAL"_s,    u"NROOP"_s,    u"CLASE"_s,
                                  u"RED"_s};
// The columns from INTERES_PA to GASTOS_D, of which an entry fills the one its class numbers.
constexpr int ImportesDeEntrada = 4;
const QStringList CamposDeSaldoNuevo{u"PROPIETARI"_s, u"CUENTA"_s,  u"EDIFICIO"_s, u"DESCRIPCIO"_s, u"LEGALES"_s,
                                     u"FECHA"_s,      u"SALDO_E"_s, u"SALDO_I"_s,  u"SALDO_G"_s};

// Balance rows changed by one statement run: those of one date, the row that holds each owner's
// account changed only while it still holds the balances the plan was made on, compared in
// ten-thousandths. The values are cast since a server reads a list of values as texts.
QString CambioDeSaldos(qsizetype filas)
{
    // Eight values for each row: owner, account, the three new balances and the three that were
    // read. With the date in front, a run of 2 rows binds 17 values.
    const QString numero = u"CAST(? AS DOUBLE PRECISION)"_s;
    const QString fila = u"("_s + QStringList(8, numero).join(u", "_s) + u")"_s;
    // An empty balance compares as 0, and 12.5 compares as 125000, so the fraction a stored double
    // carries does not make an unchanged row look changed.
    return u"UPDATE Saldos SET FECHA = ?, SALDO_E = v.column3, SALDO_I = v.column4, SALDO_G = v.column5 "
           "FROM (VALUES %1) AS v WHERE Saldos.PROPIETARI = v.column1 AND Saldos.CUENTA = v.column2 "
           "AND ROUND(COALESCE(Saldos.SALDO_E, 0) * 10000) = v.column6 "
           "AND ROUND(COALESCE(Saldos.SALDO_I, 0) * 10000) = v.column7 "
           "AND ROUND(COALESCE(Saldos.SALDO_G, 0) * 10000) = v.column8"_s.arg(QStringList(filas, fila).join(u", "_s));
}

// Where the values of CambioDeSaldos(filas) go: the date, and of each row the three balances; the
// owner, the account and the balances read are only compared.
db::WrittenColumns SaldosCambiados(qsizetype filas)
{
    db::WrittenColumns escritas(u"Saldos"_s);
    escritas.into(u"FECHA"_s);
    // The counts follow the order of the values in CambioDeSaldos: 2 compared, 3 written and 3
    // compared make the eight of a row.
    for (qsizetype k = 0; k < filas; ++k)
        escritas.compared(2).into(u"SALDO_E"_s).into(u"SALDO_I"_s).into(u"SALDO_G"_s).compared(3);
    return escritas;
}

// Balances are stored to the cent, while entries keep their ten-thousandths: 123456 is 12.3456 and
// is stored as 12.35.
double Centavos(qint64 saldo)
{
    return Dinero::RedondearCentavos(Pesos(saldo));
}

} // namespace

// The text tells the user that no payment was applied, which holds only if the caller rolls back
// the rows written before the failure.
FallaDePlanilla NingunPagoAplicado(const QString &motivo)
{
    return {motivo + u"\rNo se aplicó ningún pago."_s};
}

// The time is taken once, so the movements of one list carry the same hour. The highest NroOp is
// also read only here: a number taken by another writer afterwards is not noticed by the count.
EscrituraDeAplicacion::EscrituraDeAplicacion(db::Database &base)
    : base_(base), hora_(db::FieldCodec::storageOf(sys::Clock::now().time())), falso_(db::FieldCodec::storageOf(false))
{
    db::HighestStoredQuery ultimoMovimiento(base_, columnas(u"Movimientos"_s), u"NroOp"_s, {});
    // Kept as the last number used, since movimiento() adds one before it takes it: with 41
    // stored, the first movement gets 42.
    movimiento_ = siguiente(ultimoMovimiento, {}) - 1;
}

EscrituraDeAplicacion::~EscrituraDeAplicacion() = default;

// Returns the number given to each entry, in the order the entries were filled. `entreTandas` must
// be callable, as contarEscritas() calls it without a test.
QList<qint64> EscrituraDeAplicacion::escribir(const FilasDeAplicacion &filas, const std::function<void()> &entreTandas)
{
    entreTandas_ = entreTandas;
    sinDibujar_ = 0;
    // An earlier call that threw may have left numbers behind.
    numeros_.clear();
    numeros_.reserve(filas.entradas.size());
    insertar(u"Movimientos"_s, CamposDeMovimiento, filas.movimientos.size(),
             [&](qsizetype k, QVariantList &valores) { movimiento(filas.movimientos.at(k), valores); });
    const QVariant red = Entero(filas.red);
    // entrada() returns the row it filled, so that the two last fields, CLASE and RED, equal for
    // the whole list, are appended here.
    insertar(u"CtaCte"_s, CamposDeEntrada, filas.entradas.size(),
             [&](qsizetype k, QVariantList &valores) { entrada(filas.entradas.at(k), valores) << PagoDeRed << red; });
    // Pointers into `filas.saldos`, which stays unchanged until the call ends. New rows are
    // inserted one by one as they come; the others wait to be changed in runs.
    QList<const SaldoEnCurso *> cambiados;
    for (const SaldoEnCurso &s : filas.saldos) {
        if (s.nuevo) {
            agregarSaldo(s);
            escrito();
        } else {
            cambiados << &s;
        }
    }
    cambiarSaldos(cambiados);
    return std::exchange(numeros_, {});
}

// `poner` appends the values of row k in the order of `campos`. An error of the insertion or of
// the check on written rows ends in the same exception.
void EscrituraDeAplicacion::insertar(const QString &tabla, const QStringList &campos, qsizetype filas,
                                     const std::function<void(qsizetype, QVariantList &)> &poner)
{
    const auto escritas = [&](qsizetype desde, qsizetype hasta, db::Error *falla) {
        // Asked for each row and not once for each batch, so that an injected failure can fall on
        // any row.
        for (qsizetype k = desde; k < hasta; ++k)
            if (base_.injectedFailure(db::Database::FailurePoint::Post, falla))
                return false;
        contarEscritas(hasta - desde);
        return true;
    };
    db::Error error;
    if (!db::insertRows(base_, tabla, campos, filas, poner, &error, escritas))
        throw NingunPagoAplicado(error.message);
}

void EscrituraDeAplicacion::movimiento(const MovimientoDeAplicacion &m, QVariantList &valores)
{
    // An empty `rubro` is stored as null and not as an empty text. The owner's code goes into Ref.
    valores << periodoEnCurso(m) << Entero(m.edificio) << guardada(m.fecha) << Entero(m.cuenta)
            << (m.rubro.isEmpty() ? QVariant() : QVariant(m.rubro)) << m.detalle << Pesos(m.haber)
            << Entero(m.propietario) << Entero(m.columna) << ++movimiento_ << Entero(1) << hora_ << falso_;
}

// The period to book in is read once for each building and period: a thousand movements of one
// building in the same period cost a single read. A failed read is not kept, as it throws first.
QVariant EscrituraDeAplicacion::periodoEnCurso(const MovimientoDeAplicacion &m)
{
    const std::pair clave{m.edificio, m.periodo};
    auto leido = periodos_.constFind(clave);
    if (leido == periodos_.cend()) {
        db::Error error;
        const std::optional<QVariant> periodo = PeriodoParaAsentar(base_, m.edificio, m.periodo, &error);
        if (!periodo)
            throw FallaDePlanilla{NoSePudoLeerElPeriodo(m.edificio, error.message)};
        leido = periodos_.insert(clave, Entero(periodo->toInt()));
    }
    return *leido;
}

// Appends all the values of an entry but the last two. NROOP counts apart for each owner and
// account, unlike the movements' number, which runs over the whole table.
QVariantList &EscrituraDeAplicacion::entrada(const EntradaDeAplicacion &e, QVariantList &valores)
{
    const std::pair clave{e.propietario, e.cuenta};
    auto ultima = entradas_.find(clave);
    if (ultima == entradas_.end()) {
        if (!ultimaEntrada_)
            ultimaEntrada_ = std::make_unique<db::HighestStoredQuery>(base_, columnas(u"CtaCte"_s), u"NROOP"_s,
                                                                      u"PROPIETARI = ? AND CUENTA = ?"_s);
        // The highest stored number is looked up at the first entry of the pair only. If it is 7,
        // the pair's entries in this list get 8, 9 and so on from the hash.
        ultima = entradas_.insert(clave, siguiente(*ultimaEntrada_, {Entero(e.propietario), Entero(e.cuenta)}) - 1);
    }
    using Clase = EntradaDeAplicacion::Clase;
    const bool deGastos = e.clase == Clase::PagoDeGastos || e.clase == Clase::CargoDeGastos;
    valores << Entero(e.propietario) << guardada(e.fecha) << Entero(e.cuenta) << e.concepto
            << (deGastos ? QVariant(e.gastos) : QVariant());
    // With class 1 the four values are null, amount, null, null, and the amount lands in
    // EXPENSA_H. The enumeration and CamposDeEntrada must keep the same order.
    for (int k = 0; k < ImportesDeEntrada; ++k)
        valores << (k == int(e.clase) ? QVariant(Pesos(e.importe)) : QVariant());
    const double numero = ++*ultima;
    numeros_ << qint64(numero);
    // The total is added in whole ten-thousandths and converted afterwards, so it carries no
    // rounding from adding doubles: 100000 + 2500 + 0 is 10.25.
    return valores << Pesos(e.e) << Pesos(e.i) << Pesos(e.g) << Pesos(e.e + e.i + e.g) << numero;
}

// Fills the shared `valores_` in the order of CamposDeSaldoNuevo, then runs an insertion prepared
// at the first new row and reused for the rest.
void EscrituraDeAplicacion::agregarSaldo(const SaldoEnCurso &s)
{
    valores_.clear();
    valores_ << Entero(s.propietario) << Entero(s.cuenta()) << Entero(s.edificio) << s.descripcion << falso_
             << guardada(s.fecha) << Centavos(s.e) << Centavos(s.i) << Centavos(s.g);
    if (!agregarSaldo_) {
        db::WrittenColumns escritas(u"Saldos"_s);
        for (const QString &campo : CamposDeSaldoNuevo)
            escritas.into(campo);
        agregarSaldo_ = preparada(u"INSERT INTO Saldos (%1) VALUES (%2)"_s.arg(
                                      db::Database::quotedList(CamposDeSaldoNuevo),
                                      QStringList(CamposDeSaldoNuevo.size(), u"?"_s).join(u", "_s)),
                                  escritas);
    }
    ejecutar(*agregarSaldo_);
}

// Changes the rows in runs of neighbours with the same date, since a statement binds a single
// FECHA. The list is not sorted: dates 3, 3, 4, 3 make runs of 2, 1 and 1. An owner's account may
// come only once, because a second change would compare against balances the first had replaced.
void EscrituraDeAplicacion::cambiarSaldos(const QList<const SaldoEnCurso *> &saldos)
{
    for (qsizetype desde = 0; desde < saldos.size();) {
        const QDate fecha = saldos.at(desde)->fecha;
        qsizetype hasta = desde + 1;
        while (hasta < saldos.size() && hasta - desde < db::RowsPerInsert && saldos.at(hasta)->fecha == fecha)
            ++hasta;
        const QList<const SaldoEnCurso *> tanda = saldos.mid(desde, hasta - desde);
        valores_.clear();
        valores_ << guardada(fecha);
        for (const SaldoEnCurso *s : tanda)
            valores_ << Entero(s->propietario) << Entero(s->cuenta()) << Centavos(s->e) << Centavos(s->i)
                     << Centavos(s->g) << s->leidoE << s->leidoI << s->leidoG;
        // The text of the statement depends on the number of rows, so one is kept for each size of
        // run.
        std::unique_ptr<db::Statement> &cambio = cambiarSaldos_[tanda.size()];
        if (!cambio)
            cambio = preparada(CambioDeSaldos(tanda.size()), SaldosCambiados(tanda.size()));
        // A row that is gone or holds other balances matches nothing and leaves the count short.
        if (ejecutar(*cambio) != tanda.size())
            throw saldoQueNoSeCambio(tanda);
        for (qsizetype k = desde; k < hasta; ++k)
            escrito();
        contarEscritas(tanda.size());
        desde = hasta;
    }
}

// The count runs on across tables and starts again from 0 after each call, without carrying over
// the excess; a large batch gives one call, however many times it passes the limit.
void EscrituraDeAplicacion::contarEscritas(qsizetype filas)
{
    if ((sinDibujar_ += filas) < FilasEntreDibujos)
        return;
    entreTandas_();
    sinDibujar_ = 0;
}

// Finds which row of a short run to name in the message, reading the rows again in order. It only
// builds the failure; cambiarSaldos() throws it.
FallaDePlanilla EscrituraDeAplicacion::saldoQueNoSeCambio(const QList<const SaldoEnCurso *> &tanda)
{
    // The rows the run changed hold what it wrote; the first that does not is the one that was
    // changed or removed meanwhile.
    const db::TableLayout saldos = TablaSaldos();
    const db::StoredColumn columnas[] = {{saldos, u"SALDO_E"_s}, {saldos, u"SALDO_I"_s}, {saldos, u"SALDO_G"_s}};
    for (const SaldoEnCurso *s : tanda) {
        const QString saldo = u"El saldo del propietario %1 en la cuenta %2"_s.arg(s->propietario).arg(s->cuenta());
        db::Statement consulta(base_, u"SELECT SALDO_E, SALDO_I, SALDO_G FROM Saldos WHERE PROPIETARI = ? AND CUENTA = ?"_s);
        const bool hay = consulta.isValid() && consulta.bind({Entero(s->propietario), Entero(s->cuenta())}) && consulta.next();
        // A row that could not be read is not a row that is gone.
        if (consulta.error().isError())
            return {saldo + u" no se pudo volver a leer: "_s + consulta.error().message + u"\rNo se imputó nada."_s};
        if (!hay)
            return {saldo + u" ya no existe; no se imputó nada."_s};
        const auto loEscrito = [&](int campo, qint64 importe) {
            const double guardado = columnas[campo].amount(consulta.value(campo), [&] {
                return u"de PROPIETARI %1, CUENTA %2"_s.arg(s->propietario).arg(s->cuenta());
            });
            // Compared with the rounded balance, since that is what the run stored: 123456 was
            // written as 12.35 and reads back as 123500.
            return Dinero::ADiezmilesimos(guardado) == Dinero::ADiezmilesimos(Centavos(importe));
        };
        if (!loEscrito(0, s->e) || !loEscrito(1, s->i) || !loEscrito(2, s->g))
            return {saldo + u" fue modificado por otro usuario; no se imputó nada."_s};
    }
    // Another program wrote to one of them the very balances this list leaves it with.
    return {u"Los saldos de los propietarios %1 a %2 fueron modificados por otro usuario; no se imputó nada."_s
                .arg(tanda.first()->propietario)
                .arg(tanda.last()->propietario)};
}

std::unique_ptr<db::Statement> EscrituraDeAplicacion::preparada(const QString &sql)
{
    auto sentencia = std::make_unique<db::Statement>(base_, sql);
    if (!sentencia->isValid())
        throw NingunPagoAplicado(sentencia->error().message);
    return sentencia;
}

// For statements that write: `escritas` must describe the placeholders in the order the values are
// bound.
std::unique_ptr<db::Statement> EscrituraDeAplicacion::preparada(const QString &sql, const db::WrittenColumns &escritas)
{
    std::unique_ptr<db::Statement> sentencia = preparada(sql);
    if (!sentencia->setWrittenColumns(escritas))
        throw NingunPagoAplicado(sentencia->error().message);
    return sentencia;
}

// Binds whatever `valores_` holds, so the caller must fill it just before. Returns the number of
// changed rows, which cambiarSaldos() checks.
int EscrituraDeAplicacion::ejecutar(db::Statement &sql)
{
    if (!sql.bind(valores_) || !sql.exec())
        throw NingunPagoAplicado(sql.error().message);
    return sql.changedRows();
}

// Keeps the last date converted, as neighbouring rows often share it. The reference is to a member
// that the next different date overwrites, so it must be copied at once, as appending it to a list
// does.
const QVariant &EscrituraDeAplicacion::guardada(const QDate &fecha)
{
    // The second test makes the first call convert even if its date equals the initial `fecha_`.
    if (fecha != fecha_ || !fechaGuardada_.isValid()) {
        fecha_ = fecha;
        fechaGuardada_ = db::FieldCodec::storageOf(fecha);
    }
    return fechaGuardada_;
}

// The injected-failure check for a row written outside insertar(); here it throws directly.
void EscrituraDeAplicacion::escrito()
{
    db::Error error;
    if (base_.injectedFailure(db::Database::FailurePoint::Post, &error))
        throw NingunPagoAplicado(error.message);
}

db::TableLayout EscrituraDeAplicacion::columnas(const QString &tabla)
{
    db::Error error;
    const std::optional<db::TableLayout> leidas = base_.layout(tabla, &error);
    if (!leidas)
        throw NingunPagoAplicado(error.message);
    return *leidas;
}

// One more than the highest number within `alcance`. A null value counts as 0, so numbering then
// starts at 1; a failed read throws, as taking it for 0 would repeat numbers in use.
double EscrituraDeAplicacion::siguiente(db::HighestStoredQuery &mayor, const QVariantList &alcance)
{
    db::Error error;
    const std::optional<QVariant> ultimo = mayor.read(alcance, &error);
    if (!ultimo)
        throw NingunPagoAplicado(error.message);
    return ultimo->toDouble() + 1;
}
