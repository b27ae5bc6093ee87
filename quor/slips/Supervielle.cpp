/*
 * Builds the two Supervielle payment codes by joining fixed-width fields and closing them with
 * check digits. One layout writes each due date and amount in full; the other writes the later
 * ones as differences from the first. Field order and widths are the format, so any change shifts
 * everything after it.
 */
#include "quor/slips/Supervielle.h"

#include "quor/slips/CamposCodigo.h"
#include "quor/slips/FechasCodigo.h"

#include "quor/foundation/utiles/UtilesPeriodos.h"

using namespace campos;

namespace {

// A later due date of the Cuyo code: its surcharge over amount1 and its distance in days.
QString RecargoYDias(double importe1, const QDate &fecha1, double importe, const QDate &fecha)
{
    // Both parts are measured from the first due date, also for the third one: 1000.00 rising to
    // 1050.00 ten days later gives 005000 and 10.
    return Importe(importe - importe1, 6) + Numero(fecha1.daysTo(fecha), 2);
}

} // namespace

QString FechaSupervielle(const QDate &fecha)
{
    return Numero(fecha.year(), 4) + Numero(fecha.month(), 2) + Numero(fecha.day(), 2);
}

QString PeriodoSupervielle(const QString &descripcion)
{
    // Taking the last day places a period of several months under its final month.
    const QDate fin = FinPeriodo(descripcion);
    return Numero(fin.year(), 4) + Numero(fin.month(), 2);
}

QString DigitosSupervielle(const QString &digitos)
{
    return Cerrar13579(digitos, 2);
}

QString CodigoSupervielle(qint64 convenio, qint64 edificio, qint64 unidad, qint64 cuenta,
                          const QString &descripcion, double importe1, const QDate &fecha1,
                          double importe2, const QDate &fecha2)
{
    // With a one-digit account the fields add up to 5+4+4+1+6+8+7+8+7 = 50 digits before the check
    // digits.
    return DigitosSupervielle(Numero(convenio, 5) + Numero(edificio, 4) + Numero(unidad, 4)
                              + QString::number(cuenta <= 10 ? cuenta : 0)
                              + PeriodoSupervielle(descripcion) + FechaSupervielle(fecha1)
                              + Importe(importe1, 7) + FechaSupervielle(fecha2) + Importe(importe2, 7));
}

QString CodigoSupervielleCuyo(qint64 convenio, qint64 edificio, qint64 unidad, qint64 planilla,
                              double importe1, const QDate &fecha1, double importe2,
                              const QDate &fecha2, double importe3, const QDate &fecha3)
{
    // The fields make 4+8+5+4+4+6+1+8+8 = 48 digits, 50 once closed; Interleaved 2 of 5 encodes
    // digits in pairs, so the total must stay even.
    return DigitosSupervielle(Numero(convenio, 4) + Importe(importe1, 8) + FechaAADDD(fecha1)
                              + Numero(edificio, 4) + Numero(unidad, 4) + Numero(planilla, 6)
                              + QLatin1Char('0') + RecargoYDias(importe1, fecha1, importe2, fecha2)
                              + RecargoYDias(importe1, fecha1, importe3, fecha3));
}
