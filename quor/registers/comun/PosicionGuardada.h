#pragma once

namespace db { class Table; }

// The position of a table object, kept while a walk over its rows runs with its controls not
// told, and given back (row and controls) when the walk ends by any path.
class PosicionGuardada
{
public:
    explicit PosicionGuardada(db::Table &tabla);
    ~PosicionGuardada();
    PosicionGuardada(const PosicionGuardada &) = delete;
    PosicionGuardada &operator=(const PosicionGuardada &) = delete;

private:
    db::Table &tabla_;
    long long fila_;
};
