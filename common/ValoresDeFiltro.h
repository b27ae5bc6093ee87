#pragma once

#include <QDate>
#include <QString>

#include <concepts>

// Values written into filter texts and local SQL. A text or a date that comes from the data or from
// the user is always written through these, so that a quote in it can never end the value and
// change what the filter selects; a number too, so that it is read back as the same number.

// 'texto', with every quote inside doubled.
QString TextoDeFiltro(const QString &texto);
// 'dd/mm/yyyy', as a filter compares it with a date field.
QString FechaDeFiltro(const QDate &fecha);
// A number as a filter or a statement reads it: a whole number by all its digits, any other with
// four decimals (the ten-thousandths amounts are kept in). Never in exponent form, which a filter
// cannot read: movement 1,234,567 written as "1.23457e+06" would select nothing, or another row.
QString NumeroDeFiltro(double numero);
template <std::integral Entero>
QString NumeroDeFiltro(Entero numero)
{
    return QString::number(qint64(numero));
}
