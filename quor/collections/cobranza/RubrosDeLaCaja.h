#pragma once

#include <QString>

#include <optional>

namespace db { class Table; }

// The codes (as text; empty when missing) of the reserved rubros the collections desk posts to
// or looks up.
struct RubrosDeLaCaja {
    QString expensas, adeudadas, punitorios, reintegros, depositos, depositosRipsa, gastosBancarios;
    // Why the table could not be read (every code is then empty); empty when it was read.
    QString fallaDeLectura;
};

// Walks `rubros` from its first row: each description, upper-cased, that names a reserved rubro
// gives its code, a later one overriding an earlier one. A read that fails gives no code and the
// table's reason in `fallaDeLectura`: a rubro that could not be read is not a missing one.
RubrosDeLaCaja LeerRubrosDeLaCaja(db::Table &rubros);

// What keeps the desk from posting: that the rubros could not be read (no data changed), or one
// line, each ended by "\r", per missing rubro the desk cannot post without; empty when none.
QString RubrosFaltantes(const RubrosDeLaCaja &rubros);

// The code "EXPENSAS ADEUDADAS" is created with: the code of "EXPENSAS" + 2. None when that code
// is no whole number or is 0.
std::optional<int> CodigoParaAdeudadas(const QString &expensas);
