#pragma once

#include "platform/db/Table.h"

#include <QList>
#include <QPointer>
#include <QString>

// The rows a test added to tables that a window shows, to be deleted again in the reverse order.
struct FilasAgregadas {
    struct Fila {
        QPointer<db::Table> tabla;
        db::Table::Bookmark marca;
    };
    QList<Fila> filas;

    // Deletes every row added, the last one first; the tables that refused, with their reasons.
    QStringList borrar();
};

// Adds to `tabla`, through the table itself as a window's own post does, one row its view
// shows: every empty field holds a value of its kind, and what the view's filter asks of a
// field (equal to, above, below, a logical on or off) holds. A detail table whose master has no
// row gets one in the master first. Empty when the row is in the view; else why not.
QString AgregarFilaALaVista(db::Table &tabla, FilasAgregadas &agregadas);
