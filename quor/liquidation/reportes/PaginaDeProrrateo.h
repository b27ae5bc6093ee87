#pragma once

#include "platform/report/model/PageSetup.h"

// The paper and margins a liquidation report prints on, and the height of its page footer
// (millimetres).
struct PaginaDeProrrateo {
    report::PageSetup pagina;
    double pie = 5;
};

// The proration sheet's print options of this computer: each margin a whole number of
// millimetres (10 when its text is not one), the footer 5 when its text is not one, and the
// paper "Carta" (Letter), "Oficio" (Legal) or else A4.
PaginaDeProrrateo LeerPaginaDeProrrateo();

// The same from the option texts given (the expense sheet has options of its own).
PaginaDeProrrateo LeerPagina(const QString &arriba, const QString &izquierda, const QString &abajo, const QString &derecha,
                             const QString &pie, const QString &papel);
