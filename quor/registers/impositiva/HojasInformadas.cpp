/*
 * Reads the expense sheets and periods of one building from the database. A period is first
 * resolved to the month of its earliest account-0 sheet, and that month, or a range typed by the
 * user, then selects the sheets by one of two date columns. The two sheet queries go through
 * RecorrerFilas, while the period list opens its query itself, so a failed read gives no value and
 * a building without periods gives an empty list.
 */
#include "quor/registers/impositiva/HojasInformadas.h"

#include "platform/db/sql/Query.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"

QList<HojaInformada> HojasDelEdificio(TDM1 &dm, int edificio, const QString &campoFecha, const QDate &desde, const QDate &hasta)
{
    // The column is one of two names the caller fixes, never a text from outside.
    const QString campo = campoFecha == QStringLiteral("FECHA") ? QStringLiteral("FECHA") : QStringLiteral("VENCE");
    db::Query consulta(dm.Database1);
    // A column name cannot be bound as a parameter, so it is joined into the text and the values
    // stay as placeholders. Both end days belong to the range.
    consulta.setSql(QStringLiteral("SELECT DESCRIPCIO, NOMBRE, CUENTA, PLANILLA FROM CtaEdificio WHERE EDIFICIO = ? AND ")
                    + campo + QStringLiteral(" >= ? AND ") + campo + QStringLiteral(" <= ? ORDER BY EDIFICIO, PLANILLA, CUENTA"));
    consulta.addBindValue(edificio);
    consulta.addBindValue(desde);
    consulta.addBindValue(hasta);
    QList<HojaInformada> hojas;
    RecorrerFilas(consulta, QStringLiteral("las planillas del edificio %1").arg(edificio), [&hojas](const db::Query &fila) {
        hojas << HojaInformada{fila.value(0).toString(), fila.value(1).toString(), fila.value(2).toInt(), fila.value(3).toDouble()};
    });
    return hojas;
}

std::optional<std::pair<QDate, QDate>> MesDelPeriodo(TDM1 &dm, int edificio, const QString &periodo)
{
    db::Query consulta(dm.Database1);
    consulta.setSql(QStringLiteral("SELECT VENCE FROM CtaEdificio WHERE EDIFICIO = ? AND CUENTA = 0 AND DESCRIPCIO = ? "
                                   "ORDER BY EDIFICIO, PLANILLA, CUENTA"));
    consulta.addBindValue(edificio);
    consulta.addBindValue(periodo);
    std::optional<QDate> vence;
    RecorrerFilas(consulta, QStringLiteral("las planillas del edificio %1").arg(edificio), [&vence](const db::Query &fila) {
        // The building and account are fixed, so the first row is the one with the lowest
        // PLANILLA; later rows leave the date alone.
        if (!vence)
            vence = fila.value(0).toDate();
    });
    if (!vence)
        return std::nullopt;
    // A sheet due on 10/03/2024 gives 01/03/2024 and 31/03/2024.
    return std::pair{PrimerDiaMes(*vence), UltimoDiaMes(*vence)};
}

std::optional<QStringList> PeriodosDelEdificio(TDM1 &dm, int edificio)
{
    db::Query consulta(dm.Database1);
    consulta.setSql(QStringLiteral("SELECT Descripcion FROM Periodos WHERE Edificio = ? ORDER BY Edificio, Periodo"));
    consulta.addBindValue(edificio);
    if (!consulta.open())
        return std::nullopt;
    QStringList periodos;
    // A read that breaks off midway drops the periods already gathered, so the caller gets the
    // whole list or none.
    if (!consulta.forEachRow([&] { periodos << consulta.value(0).toString(); }))
        return std::nullopt;
    return periodos;
}
