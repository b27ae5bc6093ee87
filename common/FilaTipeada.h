#pragma once

#include "platform/db/Table.h"

#include <QList>
#include <QVariant>

// What the user typed into a row being added or changed, taken before the row is posted inside a
// transaction scope. When the scope then rolls back, the post did not stand and the table object
// is left browsing: reponer() puts the row back in insert or edit with what was typed, so the
// user mends it and accepts again instead of losing it or changing another row. A post that
// failed itself keeps the row in insert or edit: there is nothing to put back.
//
// A changed row is read afresh and only the fields the user changed are set back: what another
// workstation stored meanwhile in the other fields stays, and a field both changed is not
// overwritten: the next post fails as modified by another user and keeps what was typed.
class FilaTipeada
{
public:
    explicit FilaTipeada(db::Table &tabla);

    // False, with the table's error, when the row cannot be inserted or edited again.
    bool reponer();

private:
    struct Campo {
        int indice;
        QVariant tipeado;
        QVariant alEmpezar; // what the stored row held when the edit began
    };

    db::Table &tabla_;
    bool nueva_;
    db::Table::Bookmark fila_;
    QList<Campo> campos_; // the data fields to set back: all of a new row, the changed ones of an edit
};
