/*
 * Writes two breakdowns of a slip: the five-column statement of particular expenses and the
 * detailed list of what makes up the total. For the latter, LlenarDetalle passes one list of lines
 * and one set of sums through its helpers, and a helper that adds a line adds its amount to the
 * sums as well. TotalesDeDesglose then gets both, and the memos and the words are written after
 * it. Sums are kept in whole ten-thousandths, so adding them loses nothing.
 */
#include "quor/slips/plantillas/desgloses/DesglosesDePlantilla.h"

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/desgloses/GastosDeCuentaCorriente.h"
#include "quor/slips/plantillas/banda/ImportesDePlantilla.h"
#include "quor/slips/plantillas/desgloses/LineasDeDesglose.h"
#include "quor/slips/plantillas/banda/NumeroDePlantilla.h"
#include "quor/slips/plantillas/desgloses/OtrasCuentasDePlantilla.h"
#include "quor/slips/plantillas/desgloses/SumasDeDesglose.h"

#include "quor/foundation/utiles/UtilesFechas.h"

#include "common/Dinero.h"

#include <array>
#include <cstdlib>

using Dinero::ADiezmilesimos;
using Dinero::DeDiezmilesimos;

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }

QString Numero(qint64 diezmilesimos) { return NumeroDePlantilla(DeDiezmilesimos(diezmilesimos)); }

// Each column the owner pays, with its share and the sheet's prorated amount when the column is
// prorated by coefficient.
void Columnas(const BandaDeBoleta &banda, LineasDeDesglose &lineas, SumasDeDesglose &sumas)
{
    const ContextoDeBoletas &c = banda.contexto;
    // The arrays count from 0 and the field names from 1: n = 0 pairs colDesc[0] with TOTAL_COL1
    // and COEF1.
    for (int n = 0; n < 10; ++n) {
        const QByteArray sufijo = QByteArray::number(n + 1);
        const qint64 total = ADiezmilesimos(banda.importe(("TOTAL_COL" + sufijo).constData()));
        // Skips both the line and the sum, so the two stay in step.
        if (total == 0 || c.colDesc[n].isEmpty())
            continue;
        QString texto = c.colDesc[n];
        if (!c.colFijo[n] && c.prorratear[n] != 0) {
            // A COEF of 0.0125 reads 1.25; the product is made in long double and narrowed once.
            const double porcentaje = double(static_cast<long double>(banda.importe(("COEF" + sufijo).constData())) * 100);
            texto += q(" ") + NumeroDePlantilla(porcentaje, 5) + q("% ($ ") + NumeroDePlantilla(c.prorratear[n]) + q(")");
        }
        lineas.agregar(texto, DeDiezmilesimos(total));
        sumas.expensas += total;
    }
}

// The particular expenses broken into the debits that make them up, newest first back to the
// oldest one still owed (in part: "Saldo ..."), listed oldest first. A credit balance, or one no
// debit explains, stays one line.
void GastosParticulares(BandaDeBoleta &banda, LineasDeDesglose &lineas, SumasDeDesglose &sumas)
{
    qint64 pendiente = ADiezmilesimos(banda.importe("GASTOS_EXT"));
    if (pendiente == 0)
        return;
    std::optional<QList<MovimientoDeGastos>> debitos;
    // A negative balance is a credit with no debits to look up, so `debitos` stays unset and the
    // single line below is used.
    if (pendiente > 0)
        debitos = GastosDeCuentaCorriente(banda.dm, banda.propietario(), int(banda.entero("TIPOCUENTA")), true);
    if (!debitos || debitos->isEmpty()) {
        lineas.agregar(q("Gastos particulares"), DeDiezmilesimos(pendiente));
        sumas.gastos = pendiente;
        return;
    }
    QList<std::pair<QString, qint64>> pares;
    // Owing 500 with debits of 300 and then 400, the 400 is taken whole and leaves 100, so the 300
    // appears as a "Saldo" line of 100. The walk relies on the list being oldest first; prepend
    // restores that order.
    for (auto d = debitos->crbegin(); d != debitos->crend() && pendiente > 0; ++d) {
        const qint64 debe = ADiezmilesimos(d->debe);
        const qint64 parte = debe <= pendiente ? debe : pendiente;
        pares.prepend({debe <= pendiente ? d->descripcion : q("Saldo ") + d->descripcion, parte});
        sumas.gastos += parte;
        pendiente -= parte;
    }
    for (const auto &[texto, importe] : pares)
        lineas.agregar(texto, DeDiezmilesimos(importe));
}

// The owner's other accounts, each with its three balances when it owes more than expensas; a
// balance under a cent is taken as settled.
void OtrasCuentasDetalladas(const BandaDeBoleta &banda, LineasDeDesglose &lineas, SumasDeDesglose &sumas)
{
    for (const SaldoDePlantilla &s : OtrasCuentasDePlantilla(banda)) {
        const qint64 total = s.total();
        // One cent is 100 ten-thousandths: 0.0099 is skipped and 0.01 is listed. The size is
        // tested without the sign, so a tiny credit is skipped too.
        if (!s.boleta || std::llabs(total) < 100)
            continue;
        QString texto = s.descripcion;
        // Expensas of 1000 with interest of 50 and no expenses show the 1000 and the 50 in the
        // brackets; a part that is 0 is left out.
        if (s.intereses + s.gastos != 0) {
            texto += q(" ($ ") + Numero(s.expensas);
            if (s.intereses != 0)
                texto += q(" + $ ") + Numero(s.intereses);
            if (s.gastos != 0)
                texto += q(" + $ ") + Numero(s.gastos);
            texto += q(")");
        }
        lineas.agregar(texto, DeDiezmilesimos(total));
        sumas.sumar(s.expensas, s.intereses, s.gastos);
    }
}

} // namespace

void LlenarGastosParticulares(BandaDeBoleta &banda)
{
    static constexpr std::array<const char *, 5> kMemos{"MemoFechaGP", "MemoDetalleGP", "MemoDebitosGP",
                                                        "MemoCreditosGP", "MemoSaldosGP"};
    // The five memos are read side by side, so one missing memo drops the whole statement.
    for (const char *memo : kMemos)
        if (!banda.elementos.existe(memo))
            return;
    std::array<QStringList, 5> columnas;
    const auto movimientos =
        GastosDeCuentaCorriente(banda.dm, banda.propietario(), int(banda.entero("TIPOCUENTA")), false);
    // Without a list the loop runs over an empty one, and the memos are still written, with no
    // rows.
    for (const MovimientoDeGastos &m : movimientos.value_or(QList<MovimientoDeGastos>{})) {
        columnas[0] << FechaCorta(m.fecha);
        columnas[1] << m.descripcion;
        // A side with no amount still adds an empty text, which keeps the rows level across the
        // memos.
        columnas[2] << (m.debe > 0 ? NumeroDePlantilla(m.debe) : QString());
        // Credits carry a minus sign: a haber of 150 is printed as -150.
        columnas[3] << (m.haber > 0 ? NumeroDePlantilla(-m.haber) : QString());
        columnas[4] << NumeroDePlantilla(m.saldo);
    }
    for (size_t i = 0; i < kMemos.size(); ++i)
        banda.elementos.lineas(kMemos[i], columnas[i]);
}

void LlenarDetalle(BandaDeBoleta &banda)
{
    if (!LineasDeDesglose::hayPar(banda.elementos, "MemoDetalle1", "MemoMontos1"))
        return;
    LineasDeDesglose lineas;
    SumasDeDesglose sumas;
    Columnas(banda, lineas, sumas);
    const qint64 anterior = ADiezmilesimos(banda.importe("SALDO_ANTE"));
    if (anterior != 0) {
        lineas.agregar(anterior > 0 ? q("Deuda anterior") : q("Anticipos"), DeDiezmilesimos(anterior));
        // Added to what the columns left: 1000 of columns and a balance of -200 make 800.
        sumas.expensas += anterior;
    }
    const qint64 intereses = ADiezmilesimos(banda.importe("INTERESES"));
    if (intereses != 0) {
        lineas.agregar(q("Intereses"), DeDiezmilesimos(intereses));
        sumas.intereses = intereses;
    }
    GastosParticulares(banda, lineas, sumas);
    if (banda.contexto.cuenta == 0)
        OtrasCuentasDetalladas(banda, lineas, sumas);
    // Comes before the writing because it is given the lines as well, and before LetrasLabel
    // because the words must spell the new Total1.
    TotalesDeDesglose(banda, sumas, lineas);
    lineas.escribir(banda.elementos, "MemoDetalle1", "MemoMontos1");
    banda.elementos.poner("LetrasLabel", banda.v.Total1 > 0 ? LetrasDePlantilla(banda.v.Total1) : QString());
}
