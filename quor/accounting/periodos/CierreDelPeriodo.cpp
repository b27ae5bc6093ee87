#include "quor/accounting/periodos/CierreDelPeriodo.h"

#include "common/Dinero.h"
#include "platform/db/sql/Query.h"
#include "platform/db/storage/Transaction.h"
#include "platform/sys/Clock.h"
#include "quor/accounting/periodos/CifrasDelResumen.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/datos/TotalesDeCaja.h"
#include "quor/foundation/utiles/UtilesPeriodos.h"

#include <QHash>
#include <QList>
#include <QMap>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// What the closing has read so far, in ten-thousandths: the opening balance O, collected
// expensas E, owed expensas collected A, interest I, other income X, refunds R and the account's
// total C (account 0).
struct Cifras {
    qint64 o = 0, e = 0, a = 0, i = 0, x = 0, r = 0, c = 0;
    qint64 gastos() const { return o + e + i + x + r + a - c; }
};

struct OtraCuenta {
    int numero = 0;
    qint64 total = 0;
    QString nombre;
};

// Reads rows of `sql` with `valores` bound; `fila` gets each. False with `error` filled, also when
// a read of further rows failed (the rows passed are then not all of them).
bool Leer(TDM1 &dm, const char *sql, const QVariantList &valores, db::Error &error,
          const std::function<void(const db::Query &)> &fila)
{
    db::Query consulta(dm.Database1);
    consulta.setSql(q(sql));
    for (const QVariant &valor : valores)
        consulta.addBindValue(valor);
    if (!consulta.open() || !consulta.forEachRow([&] { fila(consulta); })) {
        error = consulta.lastError();
        return false;
    }
    return true;
}

qint64 Diezmilesimos(const QVariant &valor)
{
    return Dinero::ADiezmilesimos(valor.toDouble());
}

// Posts the row `tabla` stands on in edit or insert with `valores`; false with `error` filled.
bool Grabar(db::Table &tabla, const QList<std::pair<const char *, QVariant>> &valores, db::Error &error)
{
    for (const auto &[campo, valor] : valores)
        tabla.fieldByName(q(campo))->setValue(valor);
    if (tabla.post())
        return true;
    error = tabla.lastError();
    return false;
}

class Cierre
{
public:
    Cierre(TDM1 &dm, const PedidoDeCierre &p, const RubrosDelCierre &r, db::Error &error)
        : dm_(dm), p_(p), r_(r), error_(error)
    {
    }

    // Whether the summary still holds what the period's movements hold, rubro by rubro of each
    // account, as the summary sums them: read inside the closing's transaction, so what is
    // closed and carried is what the summary shows. False with the error filled.
    bool resumenAlDia(bool &alDia)
    {
        GruposDelPeriodo movimientos, resumen; // debits and credits by account and rubro
        const auto sumar = [](GruposDelPeriodo &grupos) {
            return [&grupos](const db::Query &fila) {
                std::pair<qint64, qint64> &importes = grupos[{fila.value(0).toInt(), fila.value(1).toInt()}];
                importes.first += Diezmilesimos(fila.value(2));
                importes.second += Diezmilesimos(fila.value(3));
            };
        };
        alDia = Leer(dm_, "SELECT Cuenta, Subcuenta, Debe, Haber FROM Movimientos WHERE Edificio = ? AND Periodo = ?",
                     {p_.edificio, p_.periodo}, error_, sumar(movimientos))
                && Leer(dm_,
                        "SELECT Cuenta, Subcuenta, Debe, Haber FROM Resumen WHERE Edificio = ? AND Periodo = ? AND "
                        "Subcuenta <> ? AND Subcuenta <> ?",
                        {p_.edificio, p_.periodo, r_.resumen.totalCuenta, r_.resumen.totalEdificio}, error_,
                        sumar(resumen));
        if (!alDia)
            return false;
        // A figure no amount can hold is told as the summary tells it, whether or not the summary
        // is up to date: the reports show it, and nothing of it is closed or carried.
        if (const QString fuera = GruposFueraDeRango(*dm_.Resumen, movimientos, p_.edificio, p_.periodo, q("No se cerró el período"));
            !fuera.isEmpty()) {
            error_ = {db::ErrorKind::Aborted, fuera};
            return alDia = false;
        }
        alDia = movimientos == resumen;
        return true;
    }

    // Steps 3 and 4: the summary's figures of account 0 and the five other accounts' totals,
    // named as the previous statement named them.
    bool leerResumen()
    {
        QHash<int, qint64> totales; // account 0's rows by rubro
        if (!Leer(dm_, "SELECT Subcuenta, Total FROM Resumen WHERE Edificio = ? AND Periodo = ? AND Cuenta = 0",
                  {p_.edificio, p_.periodo}, error_,
                  [&totales](const db::Query &fila) { totales.insert(fila.value(0).toInt(), Diezmilesimos(fila.value(1))); }))
            return false;
        const auto total = [&totales](std::optional<int> rubro) { return rubro ? totales.value(*rubro) : 0; };
        cifras_.o = r_.saldoInicial && totales.contains(*r_.saldoInicial) ? total(r_.saldoInicial)
                                                                            : total(r_.resumen.transporte);
        cifras_ = {cifras_.o, total(r_.expensas), total(r_.expensasAdeudadas), total(r_.punitorios),
                   total(r_.otrosIngresos), total(r_.reintegros), total(r_.resumen.totalCuenta)};
        if (!leerOtrasCuentas(p_.periodo, otras_))
            return false;
        return p_.periodo <= 0 || nombrarComoElEstadoAnterior();
    }

    // The building's first five accounts above 0, by number, with their "TOTAL CUENTA" of
    // `periodo` (0 without one) and their names.
    bool leerOtrasCuentas(int periodo, QList<OtraCuenta> &cuentas)
    {
        return Leer(dm_,
                    "SELECT A.NUMERO, A.NOMBRE, R.Total FROM Accounts A LEFT JOIN Resumen R ON R.Edificio = A.EDIFICIO "
                    "AND R.Cuenta = A.NUMERO AND R.Periodo = ? AND R.Subcuenta = ? WHERE A.EDIFICIO = ? AND "
                    "A.NUMERO > 0 ORDER BY A.NUMERO LIMIT 5",
                    {periodo, r_.resumen.totalCuenta, p_.edificio}, error_, [&cuentas](const db::Query &fila) {
                        cuentas.append({fila.value(0).toInt(), Diezmilesimos(fila.value(2)), fila.value(1).toString()});
                    });
    }

    // The names the previous statement gave its accounts (the office may have retitled them
    // there) go to the same accounts now. That statement wrote only the accounts with a total,
    // one after another, so its n-th name belongs to the n-th account with a total in the
    // previous period's summary, not to the n-th account of the building: counting the accounts
    // without a total put each balance under another account's name.
    bool nombrarComoElEstadoAnterior()
    {
        QList<OtraCuenta> anteriores;
        if (!leerOtrasCuentas(p_.periodo - 1, anteriores))
            return false;
        QList<int> conTotal;
        for (const OtraCuenta &anterior : std::as_const(anteriores))
            if (anterior.total != 0)
                conTotal.append(anterior.numero);
        return Leer(dm_,
                    "SELECT TEXTO_EX1, TEXTO_EX2, TEXTO_EX3, TEXTO_EX4, TEXTO_EX5 FROM Caja_ed WHERE EDIFICIO = ? AND "
                    "PERIODO = ?",
                    {p_.edificio, p_.periodo - 1}, error_, [this, &conTotal](const db::Query &fila) {
                        for (int n = 0; n < conTotal.size(); ++n) {
                            const QString nombre = fila.value(n).toString();
                            for (OtraCuenta &otra : otras_)
                                if (otra.numero == conTotal[n] && !nombre.isEmpty())
                                    otra.nombre = nombre;
                        }
                    });
    }

    // Step 5: the statement written from the summary.
    bool escribirEstado()
    {
        db::Table &caja = *dm_.Caja_Ed;
        const bool existe = caja.findKey({p_.edificio, p_.periodo});
        if (!(existe ? caja.edit() : caja.append())) {
            error_ = caja.lastError();
            return false;
        }
        const auto d = [](qint64 diezmilesimos) { return QVariant(Dinero::DeDiezmilesimos(diezmilesimos)); };
        QList<std::pair<const char *, QVariant>> valores{
            {"EDIFICIO", p_.edificio},      {"PERIODO", p_.periodo},
            {"SALDO_IN", d(cifras_.o)},     {"EXPENSA_IN", d(cifras_.e)},
            {"INTERES_IN", d(cifras_.i)},   {"TEXTO_IN1", q("Ingresos por expensas adeudadas")},
            {"INGRESOS1", d(cifras_.a)},    {"GASTOS_OUT", d(cifras_.gastos())},
            {"SALDO", d(cifras_.c)},        {"FECHA", FinPeriodo(p_.descripcion)},
            {"FECHA_SALD", InicioPeriodo(p_.descripcion)}};
        if (cifras_.r != 0)
            valores << std::pair{"TEXTO_IN2", QVariant(q("Reintegros"))} << std::pair{"INGRESOS2", d(cifras_.r)};
        if (cifras_.x != 0)
            valores << std::pair{"TEXTO_IN3", QVariant(q("Otros Ingresos"))} << std::pair{"INGRESOS3", d(cifras_.x)};
        static const char *const Extraord[] = {"EXTRAORD1", "EXTRAORD2", "EXTRAORD3", "EXTRAORD4", "EXTRAORD5"};
        static const char *const Textos[] = {"TEXTO_EX1", "TEXTO_EX2", "TEXTO_EX3", "TEXTO_EX4", "TEXTO_EX5"};
        int par = 0;
        for (const OtraCuenta &otra : std::as_const(otras_))
            if (otra.total != 0) {
                valores << std::pair{Extraord[par], d(otra.total)} << std::pair{Textos[par], QVariant(otra.nombre)};
                ++par;
            }
        return grabarEstado(valores);
    }

    // Steps 6 and 7: the period's movements read again for the incomes, then closed, and the
    // statement written with what they hold.
    bool cerrarMovimientos(const std::function<void(const QString &)> &estado)
    {
        cifras_ = {cifras_.o, 0, 0, 0, 0, 0, cifras_.c};
        int cuantos = 0;
        const auto es = [](std::optional<int> rubro, int subcuenta) { return rubro && *rubro == subcuenta; };
        const bool leidos = Leer(
            dm_, "SELECT Cuenta, Subcuenta, Debe, Haber FROM Movimientos WHERE Edificio = ? AND Periodo = ? ORDER BY NroOp",
            {p_.edificio, p_.periodo}, error_, [&](const db::Query &fila) {
                ++cuantos;
                if (estado && cuantos % 100 == 0)
                    estado(q("Cerrando y preparando el nuevo período... %1").arg(cuantos));
                if (fila.value(0).toInt() != 0)
                    return;
                const int rubro = fila.value(1).toInt();
                const qint64 haber = Diezmilesimos(fila.value(3)), subtotal = haber - Diezmilesimos(fila.value(2));
                if (es(r_.saldoInicial, rubro) || rubro == r_.resumen.transporte)
                    cifras_.o = subtotal;
                else if (es(r_.expensas, rubro))
                    cifras_.e += subtotal;
                else if (es(r_.expensasAdeudadas, rubro))
                    cifras_.a += subtotal;
                else if (es(r_.punitorios, rubro))
                    cifras_.i += subtotal;
                else if (es(r_.otrosIngresos, rubro))
                    cifras_.x += subtotal;
                else if (es(r_.reintegros, rubro) || haber > 0)
                    cifras_.r += subtotal;
            });
        if (!leidos)
            return false;
        if (estado)
            estado(q("Cerrando y preparando el nuevo período... %1").arg(cuantos));
        db::Query cerrar(dm_.Database1);
        cerrar.setSql(q("UPDATE Movimientos SET Cerrada = 1 WHERE Edificio = ? AND Periodo = ?"));
        cerrar.setWrittenColumns(db::WrittenColumns(q("Movimientos")).compared(2));
        cerrar.addBindValue(p_.edificio);
        cerrar.addBindValue(p_.periodo);
        if (!cerrar.exec()) {
            error_ = cerrar.lastError();
            return false;
        }
        db::Table &caja = *dm_.Caja_Ed;
        const auto d = [](qint64 diezmilesimos) { return QVariant(Dinero::DeDiezmilesimos(diezmilesimos)); };
        if (!caja.findKey({p_.edificio, p_.periodo}) || !caja.edit()) {
            error_ = caja.lastError();
            return false;
        }
        return grabarEstado({{"SALDO_IN", d(cifras_.o)},
                             {"EXPENSA_IN", d(cifras_.e)},
                             {"INTERES_IN", d(cifras_.i)},
                             {"INGRESOS1", d(cifras_.a)},
                             {"INGRESOS2", d(cifras_.r)},
                             {"INGRESOS3", d(cifras_.x)},
                             {"GASTOS_OUT", d(cifras_.gastos())}});
    }

    // Step 8: the period dated, the next one opened and made the building's current period.
    bool abrirSiguiente()
    {
        db::Table &periodos = *dm_.Periodos, &edificios = *dm_.Edificios;
        if (!periodos.findKey({p_.edificio, p_.periodo}) || !periodos.edit()
            || !Grabar(periodos, {{"Cierre", sys::Clock::today()}}, error_) || !periodos.append()
            || !Grabar(periodos, {{"Edificio", p_.edificio}, {"Periodo", p_.periodo + 1}, {"Descripcion", p_.nuevaDescripcion}},
                       error_)
            || !edificios.locate(q("COD"), {p_.edificio}) || !edificios.edit()
            || !Grabar(edificios, {{"PERIODO", p_.periodo + 1}}, error_)) {
            if (error_.message.isEmpty())
                error_ = periodos.lastError().message.isEmpty() ? edificios.lastError() : periodos.lastError();
            return false;
        }
        return true;
    }

    // Step 9: each account's non-zero total carried into the new period.
    bool transportar()
    {
        QList<std::pair<int, qint64>> totales;
        if (!Leer(dm_, "SELECT Cuenta, Total FROM Resumen WHERE Edificio = ? AND Subcuenta = ? AND Periodo = ? ORDER BY Cuenta",
                  {p_.edificio, r_.resumen.totalCuenta, p_.periodo}, error_,
                  [&totales](const db::Query &fila) { totales.append({fila.value(0).toInt(), Diezmilesimos(fila.value(1))}); }))
            return false;
        db::Table &movimientos = *dm_.Movimientos;
        movimientos.setFiltered(false);
        movimientos.setFilter(QString());
        movimientos.setIndexName(QString());
        for (const auto &[cuenta, total] : std::as_const(totales)) {
            if (total == 0)
                continue;
            if (!movimientos.append()) {
                error_ = movimientos.lastError();
                return false;
            }
            const double importe = Dinero::DeDiezmilesimos(total > 0 ? total : -total);
            if (!Grabar(movimientos,
                        {{"Periodo", p_.periodo + 1},
                         {"Edificio", p_.edificio},
                         {"Cuenta", cuenta},
                         {"Subcuenta", r_.resumen.transporte},
                         {"Detalle", q("Saldo final ") + p_.descripcion},
                         {total > 0 ? "Haber" : "Debe", importe}},
                        error_))
                return false;
        }
        return true;
    }

private:
    // Posts the statement `Caja_Ed` stands on in edit or insert with `valores`; an amount it cannot
    // hold is named with the building and period instead.
    bool grabarEstado(const QList<std::pair<const char *, QVariant>> &valores)
    {
        db::Table &caja = *dm_.Caja_Ed;
        // The statement named is this period's, also while a new row holds no key yet.
        caja.fieldByName(q("EDIFICIO"))->setValue(p_.edificio);
        caja.fieldByName(q("PERIODO"))->setValue(p_.periodo);
        for (const auto &[campo, valor] : valores) {
            if (valor.typeId() != QMetaType::Double)
                continue;
            const QString fuera = SumaDeCajaFueraDeRango(caja, q(campo), Dinero::ADiezmilesimos(valor.toDouble()));
            if (!fuera.isEmpty()) {
                error_ = {db::ErrorKind::Aborted, fuera};
                return false;
            }
        }
        return Grabar(caja, valores, error_);
    }

    TDM1 &dm_;
    const PedidoDeCierre &p_;
    const RubrosDelCierre &r_;
    db::Error &error_;
    Cifras cifras_;
    QList<OtraCuenta> otras_;
};

// While it lives, `tabla` shows every row, so that the closing finds its rows by key whatever a
// window filtered; the filter comes back afterwards.
class SinFiltro
{
public:
    explicit SinFiltro(db::Table &tabla) : tabla_(tabla), filtrada_(tabla.isFiltered()) { tabla_.setFiltered(false); }
    ~SinFiltro() { tabla_.setFiltered(filtrada_); }
    SinFiltro(const SinFiltro &) = delete;
    SinFiltro &operator=(const SinFiltro &) = delete;

private:
    db::Table &tabla_;
    bool filtrada_;
};

bool HayPeriodo(TDM1 &dm, const PedidoDeCierre &p, db::Error &error, bool &hay)
{
    hay = false;
    return Leer(dm, "SELECT COUNT(*) FROM Periodos WHERE Edificio = ? AND Periodo = ?", {p.edificio, p.periodo}, error,
                [&hay](const db::Query &fila) { hay = fila.value(0).toInt() > 0; });
}

// Whether P is still the building's current period, read inside the closing's transaction so that
// a period is closed once even when two windows or two computers close it.
bool SigueEnCurso(TDM1 &dm, const PedidoDeCierre &p, db::Error &error, bool &enCurso)
{
    enCurso = false;
    return Leer(dm, "SELECT PERIODO FROM Edificio WHERE COD = ?", {p.edificio}, error,
                [&enCurso, &p](const db::Query &fila) { enCurso = !fila.value(0).isNull() && fila.value(0).toInt() == p.periodo; });
}

} // namespace

ResultadoDelCierre CerrarPeriodo(TDM1 &dm, const PedidoDeCierre &pedido, const RubrosDelCierre &rubros, db::Error &error,
                                 const std::function<void(const QString &)> &estado)
{
    bool hayPeriodo = false;
    if (!HayPeriodo(dm, pedido, error, hayPeriodo))
        return ResultadoDelCierre::Fallo;
    if (!hayPeriodo)
        return ResultadoDelCierre::SinPeriodo;
    const auto decir = [&estado](const char *texto) {
        if (estado)
            estado(q(texto));
    };
    const SinFiltro caja(*dm.Caja_Ed), periodos(*dm.Periodos), edificios(*dm.Edificios);
    db::Transaction alcance(*dm.Database1);
    bool enCurso = false;
    if (alcance.isActive() && SigueEnCurso(dm, pedido, error, enCurso) && !enCurso)
        return ResultadoDelCierre::NoEnCurso;
    Cierre cierre(dm, pedido, rubros, error);
    bool alDia = false;
    if (alcance.isActive() && error.message.isEmpty() && cierre.resumenAlDia(alDia) && !alDia)
        return ResultadoDelCierre::ResumenDesactualizado;
    decir("Volcando saldos al estado de caja...");
    bool hecho = alcance.isActive() && error.message.isEmpty() && cierre.leerResumen() && cierre.escribirEstado();
    if (hecho)
        decir("Cerrando y preparando el nuevo período...");
    hecho = hecho && cierre.cerrarMovimientos(estado) && cierre.abrirSiguiente();
    if (hecho)
        decir("Haciendo los transportes de las cuentas...");
    hecho = hecho && cierre.transportar();
    if (hecho && !alcance.commit())
        hecho = false;
    if (!hecho) {
        if (error.message.isEmpty())
            error = alcance.error();
        for (db::Table *tabla : {dm.Caja_Ed, dm.Periodos, dm.Edificios, dm.Movimientos})
            tabla->cancel();
    }
    for (db::Table *tabla : {dm.Caja_Ed, dm.Periodos, dm.Edificios, dm.Movimientos, dm.Resumen})
        tabla->refresh();
    return hecho ? ResultadoDelCierre::Cerrado : ResultadoDelCierre::Fallo;
}
