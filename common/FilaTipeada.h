#pragma once

#include "platform/db/CallerPutsBackRow.h"
#include "platform/db/Table.h"

#include <QList>
#include <QString>
#include <QVariant>
#include <QVariantMap>

// What the user typed into a row being added or changed, taken before the row is posted inside a
// transaction scope. When the scope then rolls back, the post did not stand and the table object
// is left browsing: reponer() puts the row back in insert or edit with what was typed, so the
// user mends it and accepts again instead of losing it or changing another row. A post that
// failed itself keeps the row in insert or edit: there is nothing to put back.
//
// A new row is inserted again with what was typed, but for the numbers its rules gave it
// (NumerosDados): the insert gives it a number again, as another workstation may have taken the
// first meanwhile, and the next post numbers it as any new row, never as one the caller chose.
//
// A changed row is read afresh and only the fields the user changed are set back: what another
// workstation stored meanwhile in the other fields stays, and a field both changed is not
// overwritten: the next post fails as modified by another user and keeps what was typed.
//
// A new row whose commit lost its answer while the server stayed away may be stored: it is
// inserted again with what was typed and the numbers that write took, read from nowhere (the
// server may be away), and waits for the server to tell whether it was stored
// (DesenlaceIncierto), whatever the server does meanwhile. Written again once known not stored,
// its numbers are confirmed as any new row's.
class FilaTipeada
{
public:
    explicit FilaTipeada(db::Table &tabla);
    ~FilaTipeada();
    FilaTipeada(const FilaTipeada &) = delete;
    FilaTipeada &operator=(const FilaTipeada &) = delete;

    // False, with the table's error, when the row cannot be inserted or edited again.
    bool reponer();
    // After reponer(): the line that tells the user the new number a new row put back took,
    // because its own was taken meanwhile, or that it stays on screen and waits for the server to
    // tell whether it was stored; empty when its numbers stayed as they were.
    QString aviso() const;
    // After reponer(): true when the new row put back waits for the server to tell whether it
    // was stored (its aviso() says so, and that it is still on screen).
    bool esperaAlServidor() const;
    // `mensaje` followed by aviso() on a line of its own; either alone when the other is empty.
    QString conAviso(const QString &mensaje) const;

private:
    struct Campo {
        int indice;
        QVariant tipeado;
        QVariant alEmpezar; // what the stored row held when the edit began
    };

    db::Table &tabla_;
    const db::CallerPutsBackRow propia_; // the row is put back here, numbered again
    bool nueva_;
    db::Table::Bookmark fila_;
    QList<Campo> campos_; // the data fields to set back: all of a new row but its numbers, the changed ones of an edit
    QList<Campo> dados_;  // the numbers a new row's rules gave it, given again by the next insert
    QString aviso_;
    bool esperaAlServidor_ = false;
    db::Table::Bookmark escrita_; // a new row as its post wrote it, before the scope ended
    QString numeroEscrito_;       // and its first number as the user reads it
    QVariantMap numerosEscritos_; // and each number it took, by field
    QMetaObject::Connection alEscribirse_;
};
