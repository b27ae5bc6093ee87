#pragma once

#include <QString>

namespace db { class Table; }

// What the prints of the registers take from the administrator's row: the letterhead texts, the
// logo file and the note signed on the employer's copy of a pay slip.
struct Membrete {
    QString nombre;
    QString direccion;
    QString telefono;
    QString comentario;
    QString logo;
    QString nota3;
};

// The administrator's row of `admin` (the data module's `Admin`, which holds one row; it is left
// on it); empty texts when the table has no row or is closed.
Membrete LeerMembrete(db::Table &admin);
