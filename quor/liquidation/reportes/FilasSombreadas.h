#pragma once

namespace report { struct Band; }

// The look of the rows of a proration sheet: a line under every row, and every second row of a
// page (counting from 1 when the count restarts) on light grey, the others on white.
class FilasSombreadas
{
public:
    FilasSombreadas(bool resaltar, bool separacion) : resaltar_(resaltar), separacion_(separacion) {}

    void reiniciar() { contador_ = 1; }
    // Dresses the detail band for the next row.
    void vestir(report::Band &detalle);

private:
    bool resaltar_;
    bool separacion_;
    int contador_ = 1;
};
