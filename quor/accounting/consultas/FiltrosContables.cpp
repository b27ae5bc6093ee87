/*
 * Builds filter texts, and for reports their titles, from plain request structs; no table is
 * touched and no state is kept between calls. Small helpers write the basic conditions in
 * parentheses, and the public functions join them with " and ". Wherever an "or" appears it is
 * enclosed, so that further conditions can be added at the end without changing its meaning.
 */
#include "quor/accounting/consultas/FiltrosContables.h"

#include "common/ValoresDeFiltro.h"
#include "quor/foundation/utiles/UtilesFechas.h"

#include <QStringList>

#include <algorithm>

namespace {

QString Condicion(const char *campo, const char *comparacion, int valor)
{
    // Condicion("Cuenta", "=", 5) gives "(Cuenta = 5)". Field and comparison go in as they are, so
    // they must be fixed texts from the code.
    return QStringLiteral("(%1 %2 %3)").arg(QLatin1String(campo), QLatin1String(comparacion)).arg(valor);
}

QString EntreFechas(const QDate &desde, const QDate &hasta)
{
    return QStringLiteral("(Fecha >= %1) and (Fecha <= %2)").arg(FechaDeFiltro(desde), FechaDeFiltro(hasta));
}

QString DelDia(const QDate &fecha)
{
    return QStringLiteral("(Fecha = %1)").arg(FechaDeFiltro(fecha));
}

} // namespace

QString FiltroDeConsulta(const CamposDeConsulta &campos)
{
    QStringList condiciones;
    const std::pair<const char *, std::optional<int>> primeras[] = {
        {"Edificio", campos.edificio}, {"Periodo", campos.periodo}, {"Subcuenta", campos.subcuenta}, {"Cuenta", campos.cuenta}};
    // An empty optional drops its condition, but a value of 0 is still a condition.
    for (const auto &[campo, valor] : primeras)
        if (valor)
            condiciones << Condicion(campo, "=", *valor);
    // When no transport code is defined there is nothing to exclude, and transports stay in even
    // if they were not asked for.
    if (!campos.incluirTransportes && campos.rubroTransporte)
        condiciones << Condicion("SUBCUENTA", "<>", *campos.rubroTransporte);
    return condiciones.join(QStringLiteral(" and "));
}

QString AvisoDeFechas()
{
    return QStringLiteral("Verifique las fechas. El intervalo seleccionado no es válido.\rLa fecha \"Desde\" debe ser "
                          "anterior a la fecha \"Hasta\".");
}

QString FiltroConFechas(const QString &filtro, const QDate &desde, const QDate &hasta)
{
    // `filtro` is not wrapped here, so one with an "or" at its top level must bring its own
    // parentheses, or the dates would bind to its last part alone.
    return filtro.isEmpty() ? EntreFechas(desde, hasta) : filtro + QStringLiteral(" and ") + EntreFechas(desde, hasta);
}

// With transport code 90, opening code 91 and initial period 1, a transport row of period 1 enters
// whatever its date and one of period 2 never does. An opening row of period 2 still enters as an
// ordinary movement if its date is in range.
QString FiltroDeBalance(const PedidoDeBalance &p)
{
    // The building stands first and alone, so that the building's index finds its rows in the
    // order of the grouped report instead of the whole ledger being read.
    const QString filtro = QStringLiteral("%1 and ((%2 and %3) or ((%4 or %5) and %6))")
                               .arg(Condicion("Edificio", "=", p.edificio), EntreFechas(p.desde, p.hasta),
                                    Condicion("SubCuenta", "<>", p.transporte), Condicion("Subcuenta", "=", p.transporte),
                                    Condicion("Subcuenta", "=", p.saldoInicial), Condicion("Periodo", "=", p.periodoInicial));
    return p.cuenta ? filtro + QStringLiteral(" and ") + Condicion("Cuenta", "=", *p.cuenta) : filtro;
}

InformeArmado ArmarInforme(const PedidoDeInforme &p)
{
    using Tipo = PedidoDeInforme::Tipo;
    InformeArmado informe;
    QString &f = informe.filtro;
    QString &titulo = informe.titulo;
    switch (p.tipo) {
    case Tipo::PorEdificio:
        // Without a building a chosen period is ignored and the open rows of all buildings are
        // taken. With a building but no period, the open rows stand for the current one; a chosen
        // period brings its rows open or closed.
        if (!p.edificio) {
            f = QStringLiteral("(Cerrada = False)");
            titulo = QStringLiteral("TODOS LOS EDIFICIOS");
        } else if (!p.periodo) {
            f = Condicion("Edificio", "=", *p.edificio) + QStringLiteral(" and (Cerrada = False)");
            titulo = QStringLiteral("EDIFICIO ") + p.nombreEdificio;
        } else {
            f = Condicion("Edificio", "=", *p.edificio) + QStringLiteral(" and ") + Condicion("Periodo", "=", *p.periodo);
            titulo = QStringLiteral("EDIFICIO %1 - Período: %2").arg(p.nombreEdificio, p.descripcionPeriodo);
        }
        break;
    // This kind and the next select by day alone, from `fecha` and `hoy` respectively; a building
    // in the request does not narrow them.
    case Tipo::PorFecha:
        f = DelDia(p.fecha);
        titulo = FechaTexto(0, p.fecha);
        break;
    case Tipo::CajaDiaria:
        f = DelDia(p.hoy);
        titulo = FechaTexto(0, p.hoy);
        break;
    case Tipo::EntreFechas:
        f = EntreFechas(p.desde, p.hasta);
        titulo = QStringLiteral("Desde %1 hasta %2").arg(FechaCorta(p.desde), FechaCorta(p.hasta));
        if (p.edificio) {
            f = Condicion("Edificio", "=", *p.edificio) + QStringLiteral(" and ") + f;
            titulo = QStringLiteral("%1 desde %2 hasta %3").arg(p.nombreEdificio, FechaCorta(p.desde), FechaCorta(p.hasta));
        }
        break;
    }
    // Each kind above leaves `f` with at least one condition, which is why " and " can be added
    // without a test. A new kind must do the same.
    if (p.rubro)
        f += QStringLiteral(" and ") + Condicion("SubCuenta", "=", *p.rubro);
    // A chosen account wins over `sinBancos`: asking for a bank account lists it even with banks
    // left out.
    if (p.cuenta) {
        f += QStringLiteral(" and ") + Condicion("Cuenta", "=", *p.cuenta);
        titulo += QStringLiteral(" (Cuenta: %1)").arg(p.nombreCuenta);
    } else if (p.sinBancos) {
        QList<int> bancos = p.cuentasBancarias;
        // Sorting comes first because std::unique drops only neighbouring repeats: 7, 3, 7 becomes
        // 3, 7 and gives two conditions instead of three.
        std::sort(bancos.begin(), bancos.end());
        bancos.erase(std::unique(bancos.begin(), bancos.end()), bancos.end());
        for (int banco : std::as_const(bancos))
            f += QStringLiteral(" and ") + Condicion("Cuenta", "<>", banco);
    }
    return informe;
}
