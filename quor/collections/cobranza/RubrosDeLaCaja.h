#pragma once

#include <QString>

#include <optional>

namespace db { class Table; }

// The codes (as text; empty when missing) of the reserved rubros the collections desk posts to
// or looks up.
struct RubrosDeLaCaja {
    QString expensas, adeudadas, punitorios, reintegros, depositos, depositosRipsa, gastosBancarios;
};

// Walks `rubros` from its first row: each description, upper-cased, that names a reserved rubro
// gives its code, a later one overriding an earlier one.
RubrosDeLaCaja LeerRubrosDeLaCaja(db::Table &rubros);

// One line, each ended by "\r", per missing rubro the desk cannot post without; empty when none
// is missing.
QString RubrosFaltantes(const RubrosDeLaCaja &rubros);

// The code "EXPENSAS ADEUDADAS" is created with: the code of "EXPENSAS" + 2. None when that code
// is no whole number or is 0.
std::optional<int> CodigoParaAdeudadas(const QString &expensas);
