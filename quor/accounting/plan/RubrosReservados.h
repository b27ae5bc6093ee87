#pragma once

#include <QString>
#include <QStringList>

namespace db { class Table; }

// The program knows some rubros by their description only ("EXPENSAS", "DEPOSITOS", ...): their
// codes are the administrator's.

// How a window names a missing reserved rubro in its error box.
enum class FaltaDeRubro {
    Rubro,  // "Falta la definición del rubro "<NAME>"."
    Cuenta, // "Falta la definición de la cuenta "<NAME>"."
};

// The code of each of `descripciones` among `rubros` as text (in the same order, empty for a
// missing one), the descriptions compared in upper case; of two rubros with the same description
// the later in the table's order wins. And one line per missing rubro in the words of `estilo`,
// in the order asked. A table that could not be read has no code and nothing missing: its
// message says that it could not be read. Walks `rubros` from its first row.
struct RubrosBuscados {
    QStringList codigos;
    QStringList faltantes;
    QString fallaDeLectura; // the engine's reason when the table could not be read
    // The lines joined by "\r", or the failed read; empty when none is missing.
    QString mensaje(FaltaDeRubro estilo) const;
};
RubrosBuscados BuscarRubrosReservados(db::Table &rubros, const QStringList &descripciones);
