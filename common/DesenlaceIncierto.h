#pragma once

#include "platform/db/Table.h"

#include <QObject>
#include <QString>

// A new row typed again (FilaTipeada) after the commit that wrote it lost its answer with the
// server away, so that its outcome could not be known (db::Database::lastCommitUnknown()): it
// may be stored already. It stays on screen as typed, without its numbers, and is not written
// again until the server tells the outcome: the write refuses it meanwhile, inside its own
// transaction, where the outcome was asked as the write began. Once the server tells, and no
// scope is open, the user is told which it was; the row stored then takes the place of the one
// typed again, or the one typed again stays, to be saved (and numbered then) as any new row.
class DesenlaceIncierto : public QObject
{
    Q_OBJECT

public:
    // Attaches to `tabla` for the row it is inserting again, in place of one attached before;
    // `escrita` is the row as the lost commit wrote it, `numero` its number as the user reads it.
    static void anotar(db::Table &tabla, const db::Table::Bookmark &escrita, const QString &numero);
    // Inside the write of the new row of `tabla`: throws db::Abort, with what to tell, while that
    // row may be the one stored already (its outcome unknown yet, or stored).
    static void rehusarSiYaPuedeEstar(db::Table &tabla);

private:
    enum class Estado { Pendiente, Guardada, NoGuardada };

    DesenlaceIncierto(db::Table &tabla, const db::Table::Bookmark &escrita, const QString &numero);
    void seSupo(bool guardada);
    // Tells the outcome once no scope is open, and puts the row stored in place of the one typed.
    void contar();

    db::Table &tabla_;
    db::Table::Bookmark escrita_;
    QString numero_;
    Estado estado_ = Estado::Pendiente;
    bool filaEnPantalla_ = true; // the row typed again is still being inserted
    bool yaDicho_ = false;       // a refused write told the outcome already
    bool escritaDeNuevo_ = false; // written again once known not stored: the write tells itself
};
