/*
 * Lists a slip's debt, column by column and account by account, and writes the same list to three
 * memo pairs. Amounts are whole ten-thousandths while they are summed and go back to decimals for
 * the lines and the rounding. The sums are built beside the lines, and when the rounding rule is
 * on they replace Total1 and Total2 in the band, which is why the due-date totals are written
 * last.
 */
#include "quor/slips/plantillas/desgloses/DesglosesDePlantilla.h"

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/banda/TextosDePlantilla.h"
#include "quor/slips/plantillas/desgloses/LineasDeDesglose.h"
#include "quor/slips/plantillas/desgloses/OtrasCuentasDePlantilla.h"
#include "quor/slips/plantillas/desgloses/SumasDeDesglose.h"

#include "quor/foundation/datos/TDM1.h"

#include "common/Dinero.h"

using Dinero::ADiezmilesimos;
using Dinero::DeDiezmilesimos;

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }

} // namespace

// The debt by expense column (the building's short titles), with the other accounts of every
// kind of sheet. Only a building that rounds takes the totals from these lines.
void LlenarColumnasDeExpensas(BandaDeBoleta &banda)
{
    if (!LineasDeDesglose::hayPar(banda.elementos, "MemoDetalleME", "MemoMontosME"))
        return;
    LineasDeDesglose lineas;
    const qint64 anterior = ADiezmilesimos(banda.importe("SALDO_ANTE"));
    const qint64 intereses = ADiezmilesimos(banda.importe("INTERESES"));
    const qint64 gastos = ADiezmilesimos(banda.importe("GASTOS_EXT"));
    if (anterior != 0)
        lineas.agregar(anterior > 0 ? q("Deuda") : q("Saldo a favor"), DeDiezmilesimos(anterior));
    if (intereses > 0)
        lineas.agregar(q("Intereses"), DeDiezmilesimos(intereses));
    const db::Table *edificio = banda.dm.Edificios;
    for (int n = 1; n <= 10; ++n) {
        // The building's COL1 to COL10 and the band's TOTAL_COL1 to TOTAL_COL10 are paired by
        // number.
        const QString titulo = edificio->fieldByName(q("COL%1").arg(n))->asString();
        const qint64 total = ADiezmilesimos(banda.importe(("TOTAL_COL" + QByteArray::number(n)).constData()));
        // A negative column total is listed too; a column without a title gets no line.
        if (!titulo.isEmpty() && total != 0)
            lineas.agregar(titulo, DeDiezmilesimos(total));
    }
    // TOTAL_EXPE stands for the columns, which are not added one by one: a previous balance of 200
    // and a TOTAL_EXPE of 1000 start the first sum at 1200.
    SumasDeDesglose sumas{anterior + ADiezmilesimos(banda.importe("TOTAL_EXPE")), intereses, gastos};
    for (const SaldoDePlantilla &s : OtrasCuentasDePlantilla(banda, true)) {
        if (s.total() == 0)
            continue;
        lineas.agregar(s.descripcion, DeDiezmilesimos(s.total()));
        sumas.sumar(s.expensas, s.intereses, s.gastos);
    }
    if (gastos > 0)
        lineas.agregar(q("Gastos particulares"), DeDiezmilesimos(gastos));
    const ReglaDeRedondeo &regla = banda.contexto.redondeo;
    if (regla.redondear) {
        const qint64 total = sumas.total();
        banda.v.Total1 = RedondearImporte(DeDiezmilesimos(total), regla);
        banda.v.Total2 = RedondearImporte(DeDiezmilesimos(sumas.conRecargo(banda.v.Dias, banda.v.Tasa)), regla);
        // The line holds the gap to the new Total1: a sum of 1234.56 rounded to 1235 gives 0.44.
        lineas.agregar(q("Redondeo"), DeDiezmilesimos(ADiezmilesimos(banda.v.Total1) - total));
    }
    for (const auto &[textos, montos] : {std::pair{"MemoDetalleME", "MemoMontosME"},
                                         std::pair{"MemoDetalleME2", "MemoMontosME2"},
                                         std::pair{"MemoDetalleME3", "MemoMontosME3"}})
        lineas.escribir(banda.elementos, textos, montos);
    PonerTotalesDeVencimientos(banda, {"ReportSaldoME1", "ReportSaldoME3", "ReportSaldoME5", "ReportSaldoME7"},
                               {"ReportSaldoME2", "ReportSaldoME4", "ReportSaldoME6", "ReportSaldoME8"});
}
