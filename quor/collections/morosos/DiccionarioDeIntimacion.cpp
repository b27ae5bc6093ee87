/*
 * Works out the late interest of an overdue balance and fills the dictionary a letter takes its
 * values from. LlenarDiccionario reads building and account from the current Saldos row, gets the
 * due date from VencimientoLiquidado, and passes it to Punitorios with the rate of the current
 * Edificios row. It moves none of these tables, so the caller must have placed them beforehand.
 */
#include "quor/collections/morosos/DiccionarioDeIntimacion.h"

#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/TDiccio.h"
#include "quor/foundation/utiles/TLetras.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesTextos.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Amounts of a letter line up in ten characters.
QString ImporteDeNota(double importe)
{
    return CompletarBlancos(FormatearImporte(importe), 10);
}

QString EnLetras(double importe)
{
    TLetras letras;
    letras.Centavos = q("cvos.");
    letras.Numero = importe;
    // Without a currency word the whole part would end in a blank.
    return letras.Texto().trimmed();
}

} // namespace

double Punitorios(const QDate &vence, const QDate &elegida, double tasa, double saldoE)
{
    if (!vence.isValid())
        return 0;
    // At 3 per cent a month, 15 days on 1000.00 give 15 x 3 / 100 / 30 x 1000 = 15.00.
    const double punitorios = double(vence.daysTo(elegida)) * tasa / 100 / 30 * saldoE;
    // A date chosen before the due date makes the days negative; that must not lower the total.
    return punitorios < 0 ? 0 : punitorios;
}

QDate VencimientoLiquidado(TDM1 &dm, int edificio, int cuenta)
{
    CursorPropio hojas(dm.Database1, q("CtaEdificio.DB"),
                       q("(Edificio = %1) and (Cuenta = %2) and (LIQUIDADA = True)").arg(NumeroDeFiltro(edificio)).arg(NumeroDeFiltro(cuenta)));
    // A cursor that did not open, an empty one and a failed move all give a null date, which
    // Punitorios turns into no interest. No order is set here: the last sheet is the last row in
    // the cursor's own order.
    if (!hojas.abierto() || hojas.tabla().isEmpty() || !hojas.tabla().last())
        return {};
    return hojas.tabla().fieldByName(q("VENCE"))->asDate();
}

void LlenarDiccionario(TDiccio &diccio, TDM1 &dm, const QDate &elegida)
{
    const db::Table &saldos = *dm.Saldos;
    const QDate vence = VencimientoLiquidado(dm, int(saldos.fieldByName(q("EDIFICIO"))->asInteger()),
                                             int(saldos.fieldByName(q("CUENTA"))->asInteger()));
    const double saldoE = Importe(saldos, "SALDO_E");
    const double punitorios = Punitorios(vence, elegida, dm.Edificios->fieldByName(q("INTXEXP"))->asFloat(), saldoE);
    // The same sum feeds TOTAL and TOTAL_LETRAS, so figures and words start from one value.
    const double total = saldoE + Importe(saldos, "SALDO_I") + Importe(saldos, "SALDO_G") + punitorios;
    diccio.Limpiar();
    for (const db::Table *tabla : {dm.Admin, dm.Saldos, dm.Propietarios, dm.Edificios})
        diccio.AgregarTabla(*tabla);
    diccio.Agregar(q("VENCIMIENTO"), FechaCorta(elegida));
    diccio.Agregar(q("PUNITORIOS"), ImporteDeNota(punitorios));
    // The entry is added even without a due date, as an empty text.
    diccio.Agregar(q("FECHA_VENCIDA"), vence.isValid() ? FechaCorta(vence) : QString());
    diccio.Agregar(q("TOTAL"), ImporteDeNota(total));
    diccio.Agregar(q("TOTAL_LETRAS"), EnLetras(total));
}
