#include "quor/registers/impositiva/HojasInformadas.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"

QList<HojaInformada> HojasDelEdificio(TDM1 &dm, int edificio, const QString &campoFecha, const QDate &desde, const QDate &hasta)
{
    // The column is one of two names the caller fixes, never a text from outside.
    const QString campo = campoFecha == QStringLiteral("FECHA") ? QStringLiteral("FECHA") : QStringLiteral("VENCE");
    db::Query consulta(dm.Database1);
    consulta.setSql(QStringLiteral("SELECT DESCRIPCIO, NOMBRE, CUENTA, PLANILLA FROM CtaEdificio WHERE EDIFICIO = ? AND ")
                    + campo + QStringLiteral(" >= ? AND ") + campo + QStringLiteral(" <= ? ORDER BY EDIFICIO, PLANILLA, CUENTA"));
    consulta.addBindValue(edificio);
    consulta.addBindValue(desde);
    consulta.addBindValue(hasta);
    QList<HojaInformada> hojas;
    if (!consulta.open())
        return hojas;
    for (consulta.first(); !consulta.eof(); consulta.next())
        hojas << HojaInformada{consulta.value(0).toString(), consulta.value(1).toString(), consulta.value(2).toInt(),
                               consulta.value(3).toDouble()};
    return hojas;
}

std::optional<std::pair<QDate, QDate>> MesDelPeriodo(TDM1 &dm, int edificio, const QString &periodo)
{
    db::Query consulta(dm.Database1);
    consulta.setSql(QStringLiteral("SELECT VENCE FROM CtaEdificio WHERE EDIFICIO = ? AND CUENTA = 0 AND DESCRIPCIO = ? "
                                   "ORDER BY EDIFICIO, PLANILLA, CUENTA"));
    consulta.addBindValue(edificio);
    consulta.addBindValue(periodo);
    if (!consulta.open() || consulta.recordCount() == 0)
        return std::nullopt;
    const QDate vence = consulta.value(0).toDate();
    return std::pair{PrimerDiaMes(vence), UltimoDiaMes(vence)};
}

std::optional<QStringList> PeriodosDelEdificio(TDM1 &dm, int edificio)
{
    db::Query consulta(dm.Database1);
    consulta.setSql(QStringLiteral("SELECT Descripcion FROM Periodos WHERE Edificio = ? ORDER BY Edificio, Periodo"));
    consulta.addBindValue(edificio);
    if (!consulta.open())
        return std::nullopt;
    QStringList periodos;
    for (consulta.first(); !consulta.eof(); consulta.next())
        periodos << consulta.value(0).toString();
    return periodos;
}
