#pragma once

#include <QDate>
#include <QString>

// Date codings of the payment codes. The day of the year always takes three digits
// (1 January is 001).

QString FechaAAMMDD(const QDate &fecha);   // 5 Mar 2024 -> 240305
QString FechaDDMMAA(const QDate &fecha);   // 5 Mar 2024 -> 050324
QString FechaADDD(const QDate &fecha);     // 5 Mar 2024 -> 4065 (last digit of the year)
QString FechaADDDCero(const QDate &fecha); // as FechaADDD; "0000" for the zero (null) date
QString FechaAADDD(const QDate &fecha);    // 5 Mar 2024 -> 24065 (year - 2000)

// Date decoders of the collection files. The first three read each part on its own (a part that
// is no number counts 0) and throw ErrorConversion::FechaInvalida when the parts make no date.
// FechaDeAADDD throws ErrorConversion::EnteroInvalido for a part that is no number; a day count
// beyond the year's end runs into the next year.
QDate FechaDeAAAAMMDD(const QString &texto);
QDate FechaDeDDMMAAAA(const QString &texto);
QDate FechaDeAAMMDD(const QString &texto);
QDate FechaDeAADDD(const QString &texto);
