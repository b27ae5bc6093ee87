#pragma once

#include <QString>

namespace db { class Table; }

// A field of the current voucher as the voucher windows show it: dates "dd/mm/aaaa", amounts
// with two decimals and thousands, the point of sale with four digits, whole numbers without
// decimals, text as stored; empty for an empty field.
QString TextoDeCampo(const db::Table &gastos, const QString &campo);
