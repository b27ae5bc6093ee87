#pragma once

#include "platform/report/PageSetup.h"

#include <QString>

// The page of a printed sheet as the print options give it: four margins and the height of the
// page footer, in millimetres, and the paper.
struct OpcionesDePagina {
    int arriba = 10, izquierda = 10, abajo = 10, derecha = 10;
    int pie = 5;
    report::PaperSize papel = report::PaperSize::A4;

    // The option texts: a margin that is not a whole number is 10, a footer 5; the paper "Carta"
    // is Letter, "Oficio" Legal and any other text A4.
    static OpcionesDePagina DeTextos(const QString &arriba, const QString &izquierda, const QString &abajo,
                                     const QString &derecha, const QString &pie, const QString &papel);
    // The expense sheet's options (PlanillaTopMargin ... PlanillaPaperSize).
    static OpcionesDePagina DePlanilla();

    // Paper and margins on `pagina`, portrait or landscape as asked.
    void aplicar(report::PageSetup &pagina, bool apaisada) const;
};
