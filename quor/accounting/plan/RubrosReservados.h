#pragma once

#include <QString>
#include <QStringList>

namespace db { class Table; }

// The program knows some rubros by their description only ("EXPENSAS", "DEPOSITOS", ...): their
// codes are the administrator's. The code of `descripcion` among `rubros` as text, compared in
// upper case; of two rubros with the same description the later in the table's order wins.
// Empty when there is none. Walks `rubros` from its first row.
QString CodigoDeRubroReservado(db::Table &rubros, const QString &descripcion);

// How a window names a missing reserved rubro in its error box.
enum class FaltaDeRubro {
    Rubro,  // "Falta la definición del rubro "<NAME>"."
    Cuenta, // "Falta la definición de la cuenta "<NAME>"."
};

// The codes of `descripciones` (in the same order, empty for a missing one), and one line per
// missing rubro in the words of `estilo`, in the order asked.
struct RubrosBuscados {
    QStringList codigos;
    QStringList faltantes;
    QString mensaje(FaltaDeRubro estilo) const; // the lines joined by "\r"; empty when none is missing
};
RubrosBuscados BuscarRubrosReservados(db::Table &rubros, const QStringList &descripciones);
