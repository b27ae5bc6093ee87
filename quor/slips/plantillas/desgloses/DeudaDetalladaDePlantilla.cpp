#include "quor/slips/plantillas/desgloses/DesglosesDePlantilla.h"

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/desgloses/LineasDeDesglose.h"
#include "quor/slips/plantillas/desgloses/OtrasCuentasDePlantilla.h"

#include "quor/foundation/datos/TDM1.h"

// The unpaid items of the slip's account, oldest first, then the expensa items of the other
// accounts; the totals stay as they are.
void LlenarDeudaDetallada(BandaDeBoleta &banda)
{
    if (!LineasDeDesglose::hayPar(banda.elementos, "MemoDeudaDetallada", "MontosDeudaDetallada"))
        return;
    const ContextoDeBoletas &c = banda.contexto;
    const int propietario = int(banda.propietario());
    // A liquidated sheet's own charge stands on the slip by itself.
    const bool liquidada = banda.dm.CtaEdificio->fieldByName(QStringLiteral("LIQUIDADA"))->asBoolean();
    LineasDeDesglose lineas;
    banda.dm.DetalleDeuda(int(banda.entero("EDIFICIO")), int(banda.entero("TIPOCUENTA")), propietario,
                          lineas.textos(), lineas.montos(), nullptr, nullptr, liquidada);
    const double anterior = banda.importe("SALDO_ANTE");
    if (anterior < 0)
        lineas.agregar(QStringLiteral("Saldo anterior"), anterior);
    const double expensa = banda.importe("TOTAL_EXPE");
    if (expensa != 0)
        lineas.agregar(c.nombreHoja + QLatin1Char(' ') + c.descripcion, expensa);
    if (c.cuenta == 0)
        for (const SaldoDePlantilla &s : OtrasCuentasDePlantilla(banda))
            if (s.boleta)
                banda.dm.DetalleDeudaExpensas(s.edificio, s.cuenta, propietario, lineas.textos(), lineas.montos(),
                                              nullptr, nullptr);
    // The debt lists position the balances by key, and the template may read them through the
    // same table.
    VolverASaldoPropio(banda);
    if (banda.v.DiferenciaRedondeo != 0)
        lineas.agregar(QStringLiteral("Redondeo"), banda.v.DiferenciaRedondeo);
    lineas.escribir(banda.elementos, "MemoDeudaDetallada", "MontosDeudaDetallada");
    lineas.escribir(banda.elementos, "MemoDeudaDetallada2", "MontosDeudaDetallada2");
}
