#pragma once

#include <QString>
#include <QVariant>

namespace report {

// The text a report prints for a value, the same whatever the locale: "." for decimals, ","
// for thousands, dates as dd/MM/yyyy, logicals True/False. `mask` formats numbers as the
// tables' display formats do: "#0.00" (two decimals), "#,##0.00" (with thousands), "00000000"
// (padded with zeros), text around the pattern kept ("$ #0.00"). Without a mask a number prints
// with the decimals it needs.
QString formatValue(const QVariant &value, const QString &mask = {});
QString formatNumber(double value, const QString &mask);

} // namespace report
