#pragma once

#include <QString>
#include <QVariant>

#include <functional>

namespace db {

// A stored value its column's domain does not keep (db::ColumnCheck::keeps: an amount beyond
// money's range, a fraction in a whole column, a text in a number column, a date that is none,
// written before the rule held, by an older file, a hand edit or another program) is read as
// empty, and the user is told once which table, row and field hold it, so that the work goes on
// and the row can be mended. A number a statement works out of such values (a sum, a difference)
// is told and read as empty alike where the program could not work with it. The table layer shows
// nothing itself: the program installs who tells.
namespace StoredValueNotice {

using Teller = std::function<void(const QString &message)>;

// Installs `teller` (an empty one logs) and returns the previous one.
Teller setTeller(Teller teller);

// Tells, once per text, that `field` of table `table` holds `what` in the row named `row`
// ("de EDIFICIO 1, NUMERO 3"): "La tabla Planilla guarda en GENERALES un número fuera de rango
// (1000000000000000), en la fila de EDIFICIO 1, NUMERO 3: se lee como vacío."
void notKept(const QString &table, const QString &field, const QString &row, const QString &what);

// Tells, once per text, that calculated field `field` of table `table` works out `what` in the row
// named `row`, which the field cannot show: "La tabla Caja_ed calcula en TotalEgresos un número
// fuera de rango (1002837867.38), en la fila de EDIFICIO 1, PERIODO 3: se muestra vacío." Such a
// figure is kept nowhere, so it is never told as stored.
void notComputable(const QString &table, const QString &field, const QString &row, const QString &what);

// The largest magnitude of a number a statement works out that the program can work with: its
// ten-thousandths, as amounts are summed, fit a 64-bit integer.
constexpr double ComputableLimit = 922337203685477.0;

// `value` as a statement read it for the column it names `column` ("SUM(DEBE)"): a number that is
// not finite or lies beyond ComputableLimit (a sum over an amount stored out of range) is told once
// ("Una consulta lee en SUM(DEBE) un número fuera de rango (10000000000000000): se lee como
// vacío.") and read as
// empty; anything else as it is.
QVariant computed(const QVariant &value, const QString &column);

} // namespace StoredValueNotice
} // namespace db
