/*
 * Finds what the last liquidation charged an owner and breaks it down into receipt lines.
 * UltimaFilaLiquidada goes from the building's sheet in CtaEdificio to the owner's row in
 * Liquidacion, using the sheet's own fields as the key. The FilaLiquidada it returns is what
 * LineasDeComposicion takes, together with the present balances, to append concepts and amounts in
 * step.
 */
#include "quor/collections/cobranza/UltimaLiquidada.h"

#include "quor/foundation/datos/FilaBuscada.h"
#include "quor/foundation/datos/LecturaFiltrada.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

double Importe(const db::Table &t, const QString &campo)
{
    return t.fieldByName(campo)->asFloat();
}

} // namespace

FilaLiquidada UltimaFilaLiquidada(TDM1 &dm, double edificio, double cuenta, double propietario)
{
    FilaLiquidada liquidada;
    db::Table &hojas = *dm.CtaEdificio;
    const QString que = LaUltimaLiquidacion(edificio);
    // Kept as a named object because the fields of `hojas` are read further down, on the row it
    // found.
    const LecturaFiltrada liquidadas(hojas, q("(Edificio = %1) and (CUENTA = %2) and LIQUIDADA").arg(NumeroDeFiltro(edificio)).arg(NumeroDeFiltro(cuenta)),
                                     que, LecturaFiltrada::Fila::Ultima);
    liquidada.hoja = liquidadas.hallada();
    if (!liquidada.hoja)
        return liquidada;
    liquidada.descripcion = hojas.fieldByName(q("DESCRIPCIO"))->asString();
    liquidada.vence = hojas.fieldByName(q("VENCE"))->value().toDate();
    liquidada.vence2 = hojas.fieldByName(q("VENCE2"))->value().toDate();
    db::Table &filas = *dm.Liquidacion;
    // The values follow the order of the key's fields; the sheet's PLANILLA is matched with the
    // row's NUMERO.
    liquidada.fila = BuscarFilaOLanzar(filas, q("EDIFICIO;NUMERO;TIPOCUENTA;PROPIETARI"),
                                       {hojas.fieldByName(q("EDIFICIO"))->value(), hojas.fieldByName(q("PLANILLA"))->value(),
                                        hojas.fieldByName(q("CUENTA"))->value(), propietario},
                                       que);
    // Without a row the amounts stay 0 and `totalCol` empty, but the sheet's description and dates
    // are still returned.
    if (liquidada.fila) {
        liquidada.totalExpe = Importe(filas, q("TOTAL_EXPE"));
        liquidada.saldoAnte = Importe(filas, q("SALDO_ANTE"));
        liquidada.intereses = Importe(filas, q("INTERESES"));
        for (int k = 1; k <= 10; ++k)
            liquidada.totalCol << Importe(filas, q("TOTAL_COL%1").arg(k));
    }
    return liquidada;
}

void LineasDeComposicion(const FilaLiquidada &l, double saldoE, double saldoI, const QStringList &columnas,
                         QStringList &conceptos, QStringList &importes)
{
    const auto linea = [&](const QString &concepto, double importe) {
        conceptos << concepto;
        importes << FormatearImporte(importe);
    };
    // Comparing in ten-thousandths keeps tiny differences between doubles from adding a line.
    const auto D = [](double importe) { return Dinero::ADiezmilesimos(importe); };
    // A balance below what was liquidated means part was paid since, shown as a negative line.
    // With 1000 of expenses, 200 of previous debt and a balance of 900, the line is -300; columns
    // adding up to 1000 and the debt line of 200 then bring the total back to 900.
    if (D(saldoE) < D(l.totalExpe + l.saldoAnte))
        linea(q("Pago a cuenta de expensa anterior"), saldoE - (l.totalExpe + l.saldoAnte));
    if (D(saldoI) < D(l.intereses))
        linea(q("Pago a cuenta de interes anterior"), saldoI - l.intereses);
    // A column without a title in `columnas` still gets its amount, with an empty concept.
    for (int k = 0; k < l.totalCol.size(); ++k)
        if (D(l.totalCol.at(k)) != 0)
            linea(columnas.value(k), l.totalCol.at(k));
    if (D(l.saldoAnte) != 0)
        linea(q("Deuda anterior"), l.saldoAnte);
    if (D(l.intereses) != 0)
        linea(q("Intereses acumulados"), l.intereses);
}
