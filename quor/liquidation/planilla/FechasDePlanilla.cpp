/*
 * Works out the texts and dates proposed for a new sheet, either from today's month or from a
 * chosen range. Both ways first build the month's description, then derive the imputation date
 * from that text, and then the due dates from the imputation date, so the assignments must keep
 * this order.
 */
#include "quor/liquidation/planilla/FechasDePlanilla.h"

#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesPeriodos.h"

namespace {

// "Marzo 2026" is moved one period on and gives 1 April 2026.
QDate Imputacion(const QString &descripcion)
{
    return InicioPeriodo(CorrerPeriodo(descripcion, 1));
}

// The day of `anterior` in the month of `mes`, or `porDefecto` when that day does not exist.
QDate MismoDia(const QDate &mes, const QDate &anterior, int porDefecto)
{
    // An invalid previous date gives day 0, which makes an invalid date on purpose and leads to
    // the default. A previous 31st with April as the month fails too and gives 10 April when the
    // default is 10.
    const QDate fecha(mes.year(), mes.month(), anterior.isValid() ? anterior.day() : 0);
    return fecha.isValid() ? fecha : QDate(mes.year(), mes.month(), porDefecto);
}

} // namespace

FechasDePlanilla FechasDelMes(const QDate &hoy, bool unSoloVencimiento)
{
    FechasDePlanilla fechas;
    fechas.descripcion = NombreMes(hoy) + QLatin1Char(' ') + AnioTexto(hoy);
    fechas.periodo = RangoMesTexto(hoy);
    fechas.fecha = Imputacion(fechas.descripcion);
    // Ten days after the 1st is the 11th, and the second due date falls on the 18th.
    fechas.vence = fechas.fecha.addDays(10);
    fechas.vence2 = unSoloVencimiento ? fechas.vence : fechas.vence.addDays(7);
    return fechas;
}

FechasDePlanilla FechasDelPeriodo(const QDate &desde, const QDate &hasta, const QDate &venceAnterior,
                                  const QDate &vence2Anterior)
{
    FechasDePlanilla fechas;
    // Only `desde` decides the month: 15 March to 14 April counts as March, with the imputation on
    // 1 April.
    fechas.descripcion = NombreMes(desde) + QLatin1Char(' ') + AnioTexto(desde);
    fechas.periodo = FechaCorta(desde) + QStringLiteral(" al ") + FechaCorta(hasta);
    fechas.fecha = Imputacion(fechas.descripcion);
    fechas.vence = MismoDia(fechas.fecha, venceAnterior, 10);
    fechas.vence2 = MismoDia(fechas.fecha, vence2Anterior, 17);
    return fechas;
}
