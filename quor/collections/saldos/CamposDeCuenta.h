#pragma once

#include "quor/collections/saldos/RecalculoDeSaldos.h"

namespace db { class Table; }

// The entry the table object of the current accounts stands on (empty amounts read 0).
EntradaRecalculada LeerEntrada(const db::Table &cta);
// The amount of `entrada` kept in the field `campo` ("EXPENSA_S", ...); 0 for a field the
// entry does not hold.
double ImporteDe(const EntradaRecalculada &entrada, const char *campo);

// The controls showing a table hear nothing while code walks its rows, whatever happens; they
// are told once at the end.
class ControlesQuietos
{
public:
    explicit ControlesQuietos(db::Table &tabla);
    ~ControlesQuietos();
    ControlesQuietos(const ControlesQuietos &) = delete;
    ControlesQuietos &operator=(const ControlesQuietos &) = delete;

private:
    db::Table &tabla_;
};
