#pragma once

#include <QString>
#include <QVariant>

namespace report {

// The text a report prints for a value: the table layer's notation for the value's type, the
// same whatever the locale ("." for decimals, "," for thousands, dates as dd/MM/yyyy, logicals
// True/False). `mask` formats numbers as the tables' display formats do ("#0.00", "#,##0.00",
// "00000000", "$ #0.00"); without one a number prints with the decimals it needs.
QString formatValue(const QVariant &value, const QString &mask = {});

} // namespace report
