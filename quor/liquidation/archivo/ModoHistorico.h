#pragma once

#include <QString>

#include <functional>

class TDM1;

// The history mode of the sheet tables: while it lasts the shared table objects `Liquidacion`,
// `Planillas` and `CtaEdificio` stand on their archives, for every window that uses them, until
// it is switched off again. One mode for the whole run.
class ModoHistorico
{
public:
    static bool activo();

    // Switches the three table objects to their archives, or back to the live tables. When an
    // archive is missing nothing changes and the warning to show is returned; an empty text means
    // the switch was made. A table that cannot be opened again is a FallaDePlanilla (the tables are
    // then left on the live files).
    static QString cambiar(TDM1 &dm);

    // Told the new state after each switch (the main window enables archiving only outside it).
    static void alCambiar(std::function<void(bool)> aviso);

private:
    static void apuntar(TDM1 &dm, bool historico);
};
