#pragma once

#include "platform/db/Table.h"

#include <QVariantList>

// What the user typed into a row being added or changed, taken before the row is posted inside a
// transaction scope. When the scope then rolls back, the post did not stand and the table object
// is left browsing: reponer() puts the row back in insert or edit with everything typed, so the
// user mends it and accepts again instead of losing it or changing another row. A post that
// failed itself keeps the row in insert or edit: there is nothing to put back.
class FilaTipeada
{
public:
    explicit FilaTipeada(db::Table &tabla);

    // False, with the table's error, when the row cannot be inserted or edited again.
    bool reponer();

private:
    db::Table &tabla_;
    bool nueva_;
    db::Table::Bookmark fila_;
    QVariantList valores_; // of the data fields, in field order
};
