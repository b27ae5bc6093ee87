/*
 * Builds the page header from top to bottom with one running height, `y`, in pixels. The
 * letterhead sets where it starts, each line below moves it on, and the band's height is taken
 * from where it ends. The title of the last column is chosen here too, from the same building
 * data.
 */
#include "quor/liquidation/reportes/CabeceraDeProrrateo.h"

#include "quor/liquidation/reportes/ElementosDeReporte.h"
#include "quor/liquidation/reportes/MembreteDeReporte.h"

#include "platform/report/data/ValueFormat.h"

report::Band CabeceraDeProrrateo(const DatosDeProrrateo &d, const OpcionesDeProrrateo &o, double ancho)
{
    report::Band b = BandaPx(report::BandKind::PageHeader, QStringLiteral("PageHeaderBand1"), 0);
    double y = 0;
    // `Membrete` writes into `y` the pixels it takes; everything below is placed from there, so it
    // has to run first.
    b.elements = Membrete(d.admin, 4, 0, true, y);
    for (const report::Element &e : FechaDeImpresion(ancho, 0))
        b.elements.push_back(e);
    QString edificio = QStringLiteral("Consorcio Edificio ") + d.edificio;
    if (!d.cuitEdificio.isEmpty())
        edificio += QStringLiteral(" - CUIT: ") + d.cuitEdificio;
    if (!d.suteryh.isEmpty())
        edificio += QStringLiteral(" - SUTERyH: ") + d.suteryh;
    y += 6;
    b.elements.push_back(RotuloPx(QStringLiteral("QRLabelEdificio"), edificio, 0, y, ancho, 10, true));
    y += 18;
    b.elements.push_back(RotuloPx(QStringLiteral("QRLabelLiquidacion"), QStringLiteral("Liquidación de ") + d.hoja, 0, y, ancho, 9));
    y += 15;
    b.elements.push_back(RotuloPx(QStringLiteral("QRLabelPeriodo"),
                                  QStringLiteral("Período: ") + d.periodo + QStringLiteral(" - ") + d.descripcion, 0, y, ancho, 9));
    y += 15;
    // The debtors' label is added even when its text is empty. The due date takes the same place,
    // and is added only when that label says nothing, so the two never overprint.
    const QString deudores = o.morosos ? QStringLiteral("Unidades morosas") : QString();
    b.elements.push_back(RotuloPx(QStringLiteral("QRLabelDeudores"), deudores, 0, y, 300, 9, true));
    if (deudores.isEmpty())
        b.elements.push_back(RotuloPx(QStringLiteral("QRLabelVence"), QStringLiteral("Vencimiento: ") + report::formatValue(d.vence),
                                      0, y, 300, 9));
    // Only here do the pixels become millimetres. With a logo the letterhead takes 76, the last
    // line stands at 76 + 6 + 18 + 15 + 15 = 130, and the band is 148 pixels or about 39.2 mm
    // high.
    b.height = (y + 18) * Px;
    return b;
}

QString TituloDeUltimaColumna(const DatosDeProrrateo &d)
{
    // The deposit column is asked first, so a building that has one and also rounds gets
    // "Depositar".
    if (d.columnaDep)
        return QStringLiteral("Depositar");
    return d.redondeo ? QStringLiteral("A pagar") : QString();
}
