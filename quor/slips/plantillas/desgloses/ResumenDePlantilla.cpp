/*
 * Builds the short summary of a slip's debt: the row's own four amounts, then the other accounts,
 * each as one line. Every listed amount also enters the sums by kind, from which the slip's two
 * totals are worked out again before the memos are written.
 */
#include "quor/slips/plantillas/desgloses/DesglosesDePlantilla.h"

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/desgloses/LineasDeDesglose.h"
#include "quor/slips/plantillas/desgloses/OtrasCuentasDePlantilla.h"
#include "quor/slips/plantillas/desgloses/SumasDeDesglose.h"

#include "common/Dinero.h"

using Dinero::ADiezmilesimos;
using Dinero::DeDiezmilesimos;

// One line per part of the debt; the other accounts by their whole balance, however small.
void LlenarResumen(BandaDeBoleta &banda)
{
    // Leaving here also keeps the band's totals as they were, because TotalesDeDesglose is not
    // reached.
    if (!LineasDeDesglose::hayPar(banda.elementos, "MemoResumido1", "MemoMontosResumido1"))
        return;
    const ContextoDeBoletas &c = banda.contexto;
    LineasDeDesglose lineas;
    SumasDeDesglose sumas;
    const qint64 expensa = ADiezmilesimos(banda.importe("TOTAL_EXPE"));
    if (expensa != 0) {
        lineas.agregar(c.nombreHoja + QLatin1Char(' ') + c.descripcion, DeDiezmilesimos(expensa));
        sumas.expensas += expensa;
    }
    const qint64 anterior = ADiezmilesimos(banda.importe("SALDO_ANTE"));
    if (anterior != 0) {
        lineas.agregar(QStringLiteral("Deuda anterior"), DeDiezmilesimos(anterior));
        // The earlier debt joins the month's expense, since both earn the second-due surcharge.
        sumas.expensas += anterior;
    }
    const qint64 intereses = ADiezmilesimos(banda.importe("INTERESES"));
    if (intereses != 0) {
        lineas.agregar(QStringLiteral("Intereses"), DeDiezmilesimos(intereses));
        sumas.intereses = intereses;
    }
    const qint64 gastos = ADiezmilesimos(banda.importe("GASTOS_EXT"));
    if (gastos != 0) {
        lineas.agregar(QStringLiteral("Gastos particulares"), DeDiezmilesimos(gastos));
        sumas.gastos = gastos;
    }
    // Only a slip of account 0 takes in the other accounts.
    if (c.cuenta == 0)
        for (const SaldoDePlantilla &s : OtrasCuentasDePlantilla(banda)) {
            // A skipped row enters neither the lines nor the sums. With expensas 50000 and gastos
            // -50000 the total is 0, so its expensas earn no surcharge either.
            if (s.descripcion.isEmpty() || !s.boleta || s.total() == 0)
                continue;
            lineas.agregar(s.descripcion, DeDiezmilesimos(s.total()));
            sumas.sumar(s.expensas, s.intereses, s.gastos);
        }
    // Must come before writing, as it may append the "Redondeo" line.
    TotalesDeDesglose(banda, sumas, lineas);
    lineas.escribir(banda.elementos, "MemoResumido1", "MemoMontosResumido1");
}
