/*
 * Builds the lines of two exports: the unit records of a building and a tab-separated sheet of its
 * expenses. For the records it walks `Propietarios`, sums each large enough unit's `Liquidacion`
 * rows between two dates and passes those above the minimum on to `RegistroDeUnidad`. For the
 * sheet it reads the checked sheets one by one and joins them by owner code. The first reports a
 * failed read in its result, while the second lets the exception reach the caller.
 */
#include "quor/registers/impositiva/ExportacionImpositiva.h"

#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/registers/comun/PosicionGuardada.h"
#include "quor/registers/ocupantes/ListasDeOcupantes.h"
#include "quor/registers/ocupantes/RegistroDeUnidad.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"

#include "common/Dinero.h"

#include <QHash>

#include <algorithm>

namespace {

// Whole ten-thousandths, so that adding many rows gathers no binary rounding: 1234.56 is held as
// 12345600.
struct Sumas {
    qint64 expensas = 0;
    qint64 pagos = 0;
};

// Both dates are included, and no account is filtered, so every account's rows count. An owner
// without rows gets zero in both sums.
Sumas SumasDeUnidad(TDM1 &dm, int edificio, double propietario, const QDate &desde, const QDate &hasta)
{
    db::Query consulta(dm.Database1);
    consulta.setSql(QStringLiteral("SELECT TOTAL_EXPE, PAGOS FROM Liquidacion WHERE EDIFICIO = ? AND VENCE >= ? "
                                   "AND VENCE <= ? AND PROPIETARI = ?"));
    consulta.addBindValue(edificio);
    consulta.addBindValue(desde);
    consulta.addBindValue(hasta);
    consulta.addBindValue(propietario);
    Sumas sumas;
    RecorrerFilas(consulta, QStringLiteral("las liquidaciones del propietario %1").arg(qint64(propietario)), [&sumas](const db::Query &fila) {
        // A null amount reads as 0 and adds nothing.
        sumas.expensas += Dinero::ADiezmilesimos(fila.value(0).toDouble());
        sumas.pagos += Dinero::ADiezmilesimos(fila.value(1).toDouble());
    });
    return sumas;
}

QString RegistroDelPropietario(TDM1 &dm, double codigo, const Sumas &sumas, const QStringList &paises)
{
    // Needs `Propietarios` to be on the row of `codigo` already, since the surfaces are read from
    // it below. The search leaves `Ocupantes` on the matching row, which `RegistroDeUnidad` then
    // receives.
    if (!dm.Ocupantes->locate(QStringLiteral("ID"), {codigo}))
        throw ErrorRegistros(QStringLiteral("No se encuentra la unidad %1 entre los ocupantes cargados.").arg(qint64(codigo)));
    // Payments go before expenses here, the reverse of their order in `Sumas`; both are turned
    // from ten-thousandths into cents.
    const CifrasDeUnidad cifras{dm.Propietarios->fieldByName(QStringLiteral("SUPERFICIE"))->asString(),
                                dm.Propietarios->fieldByName(QStringLiteral("SUPERFICIE_CUBIERTA"))->asString(),
                                CentavosDeDiezmilesimos(sumas.pagos), CentavosDeDiezmilesimos(sumas.expensas)};
    return RegistroDeUnidad(*dm.Ocupantes, cifras, paises, VarianteRegistro::Exportacion);
}

} // namespace

RegistrosImpositivos RegistrosRG3465(TDM1 &dm, int edificio, const QList<HojaInformada> &marcadas,
                                     const QDate &desde, const QDate &hasta, const QString &dirDatos)
{
    RegistrosImpositivos registros;
    const bool hayOrdinaria = std::any_of(marcadas.begin(), marcadas.end(), [](const HojaInformada &h) { return h.cuenta == 0; });
    if (!hayOrdinaria)
        return registros;
    db::Table &propietarios = *dm.Propietarios;
    // Taken before the walk moves the table's current row, and outside the `try` so that it
    // outlives both handlers.
    const PosicionGuardada posicion(propietarios);
    try {
        const QStringList paises = LeerPaises(dirDatos);
        // In the unit of the sums, 2000 is 20000000. The comparison is strict: 2000.00 is left out
        // and 2000.01 goes in.
        const qint64 minimo = Dinero::ADiezmilesimos(2000);
        RecorrerFilas(propietarios, QStringLiteral("los propietarios"), [&](db::Table &fila) {
            // Exactly 100 is left out too. The `return` only skips this owner, and testing the
            // surface first spares the query for small units.
            if (fila.fieldByName(QStringLiteral("SUPERFICIE_CUBIERTA"))->asFloat() <= 100)
                return;
            const double codigo = fila.fieldByName(QStringLiteral("COD"))->asFloat();
            const Sumas sumas = SumasDeUnidad(dm, edificio, codigo, desde, hasta);
            if (sumas.expensas > minimo)
                registros.lineas << RegistroDelPropietario(dm, codigo, sumas, paises);
        });
    } catch (const ErrorRegistros &error) {
        // The walk has ended at the failing unit, so the lines hold only the units before it.
        registros.error = error.mensaje();
    } catch (const FallaDePlanilla &falla) {
        registros.lineas.clear();
        registros.leidos = false;
        registros.error = falla.mensaje;
    }
    return registros;
}

QString AvisoDeRegistros(int lineas)
{
    if (lineas == 0)
        return QStringLiteral("No se exportaron datos porque no hay unidades que tengan\rmás de 100 m2 y expensas superiores a $2000.");
    if (lineas == 1)
        return QStringLiteral("Se exportó un solo registro.");
    return QStringLiteral("Se exportaron %1 registros.").arg(lineas);
}

QStringList HojaDeExpensas(TDM1 &dm, int edificio, const QList<HojaInformada> &marcadas)
{
    QStringList titulos{QStringLiteral("Código"), QStringLiteral("Unidad"), QStringLiteral("Nombre")};
    QList<QStringList> filas;
    // Keeps row numbers rather than references, because `filas` may move its rows as it grows.
    QHash<qint64, int> filaDe;
    for (int h = 0; h < marcadas.size(); ++h) {
        titulos << marcadas.at(h).periodo;
        db::Query consulta(dm.Database1);
        consulta.setSql(QStringLiteral("SELECT PROPIETARI, UNIDAD, NOMBREPRO, TOTAL_EXPE FROM Liquidacion WHERE EDIFICIO = ? "
                                       "AND TIPOCUENTA = ? AND NUMERO = ? ORDER BY EDIFICIO, NUMERO, TIPOCUENTA, PROPIETARI"));
        consulta.addBindValue(edificio);
        consulta.addBindValue(marcadas.at(h).cuenta);
        consulta.addBindValue(marcadas.at(h).planilla);
        RecorrerFilas(consulta, QStringLiteral("la planilla %1").arg(marcadas.at(h).periodo), [&](const db::Query &consulta) {
            const qint64 codigo = consulta.value(0).toLongLong();
            // Unit and name come from the first sheet where the owner appears; later sheets only
            // add amounts.
            if (!filaDe.contains(codigo)) {
                filaDe.insert(codigo, int(filas.size()));
                filas << QStringList{QString::number(codigo), consulta.value(1).toString(), consulta.value(2).toString()};
            }
            QStringList &fila = filas[filaDe.value(codigo)];
            // Fills the sheets this unit missed. One first seen in the third sheet (`h` = 2) has 3
            // cells, gets 2 empty ones, and its amount lands in the sixth.
            while (fila.size() < 3 + h)
                fila << QString();
            const QVariant total = consulta.value(3);
            // A null total gives an empty cell, not a 0. Up to 15 significant digits are written
            // without padding zeros, so 1234.5 becomes "1234,5".
            fila << (total.isNull() ? QString() : QString::number(total.toDouble(), 'g', 15).replace(QLatin1Char('.'), QLatin1Char(',')));
        });
    }
    QStringList lineas{titulos.join(QLatin1Char('\t'))};
    for (QStringList &fila : filas) {
        // Evens out units missing from the last sheets: with three sheets there are 6 titles, and
        // a unit found only in the first has 4 cells and gets 2 more.
        while (fila.size() < titulos.size())
            fila << QString();
        lineas << fila.join(QLatin1Char('\t'));
    }
    return lineas;
}
