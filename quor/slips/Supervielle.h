#pragma once

#include <QDate>
#include <QString>

// The payment codes of the Supervielle collection service, drawn as Interleaved 2 of 5. Both end
// in two DigitoVerificador13579 digits. As every payment code, a code that would hold "-" (a
// negative amount or difference, a due date before the first) is refused with the empty text.

// "20240305" for 5 March 2024.
QString FechaSupervielle(const QDate &fecha);
// Year and month of the last day of the period that the description names: "2 bim 2024" -> "202404".
QString PeriodoSupervielle(const QString &descripcion);
// The digits followed by their two check digits, the second computed over the first as well.
QString DigitosSupervielle(const QString &digitos);

// Agreement (5), building (4), unit (4), the account when at most 10 (as it stands; "0" above
// 10), PeriodoSupervielle, then each due date (FechaSupervielle) with its amount in cents (7);
// 52 digits.
QString CodigoSupervielle(qint64 convenio, qint64 edificio, qint64 unidad, qint64 cuenta,
                          const QString &descripcion, double importe1, const QDate &fecha1,
                          double importe2, const QDate &fecha2);

// Agreement (4), amount1 in cents (8), FechaAADDD of date1, building (4), unit (4), sheet (6),
// "0", then for the second and the third due date the difference to amount1 in cents (6) and the
// days from date1 (2); 50 digits.
QString CodigoSupervielleCuyo(qint64 convenio, qint64 edificio, qint64 unidad, qint64 planilla,
                              double importe1, const QDate &fecha1, double importe2,
                              const QDate &fecha2, double importe3, const QDate &fecha3);
