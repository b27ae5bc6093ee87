/*
 * Builds the slip that collects only the row's own debt. The first amount is the stored subtotal,
 * rounded or not, plus commission; the second is that debt with the surcharge, rounded when there
 * is a later date, plus its own commission. Both amounts and dates go into the payment code, so
 * they must be set before it is made. A negative total skips all of this and prints asterisks in
 * the due amounts.
 */
#include "quor/slips/redes/ModeloPagoFacil.h"

#include "quor/slips/CodigosDePago.h"
#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/redes/ReglasDeRedes.h"

#include "common/Dinero.h"
#include "quor/foundation/datos/Redondeo.h"

QString LeyendaPagoFacil(const QString &tipo)
{
    return LogoRipsa(tipo) ? QStringLiteral("Talón para el comercio RIPSA") : QStringLiteral("Talón para el comercio Pago Fácil");
}

bool LogoRipsa(const QString &tipo)
{
    return tipo == QLatin1String("292");
}

ModeloDeBoleta ModeloPagoFacil(const DatosDeBoleta &d, const ContextoDeBoletas &contexto)
{
    ModeloDeBoleta b;
    b.datos = d;
    QMap<QString, QString> &t = b.textos;
    t[QStringLiteral("QRLabelLeyenda")] = LeyendaPagoFacil(contexto.tipo);
    t[QStringLiteral("QRLabelLocalidad1")] = t[QStringLiteral("QRLabelLocalidad2")] =
        contexto.localidadPostalEdificio();

    // The liquidation stored the rounded subtotal; the slip pays that.
    b.total = contexto.redondeo.redondear ? d.redondeo : d.subtotal;
    // Rounding the difference to cents removes binary noise, which would otherwise make the test
    // against 0 below see a rounding that is not there.
    b.redondeo = contexto.redondeo.redondear ? Dinero::RedondearCentavos(d.redondeo - d.subtotal) : 0;
    b.negativo = b.total < 0;
    b.conRedondeo = !b.negativo && b.redondeo != 0;
    b.vencimiento1 = contexto.vence;
    QString comision;
    if (!b.negativo) {
        b.comision1 = Comision(b.total, contexto);
        b.importe1 = b.total + b.comision1;
        comision = TextoNumero(b.comision1);
        // These sums leave out the other accounts. The capital open to surcharge is the month's
        // expense plus the previous balance; interest and charges are kept apart from it.
        const SumasDeBoleta propias{d.subtotal, d.totalExpe + d.saldoAnte, d.intereses, d.gastosExt};
        SegundoVencimiento segundo = RecargoSobreCapital(propias, b.total, contexto);
        // Without a later second date the amount is still b.total, already rounded if the building
        // rounds. Rounding comes before the commission, so the final amount need not be round.
        if (segundo.fecha != contexto.vence && contexto.redondeo.redondear)
            segundo.importe = RedondearImporte(segundo.importe, contexto.redondeo);
        b.comision2 = Comision(segundo.importe, contexto);
        b.importe2 = segundo.importe + b.comision2;
        b.vencimiento2 = segundo.fecha;
        b.textoImporte1 = TextoMoneda(b.importe1);
        b.textoImporte2 = TextoMoneda(b.importe2);
        t[QStringLiteral("QRLabelSubtotal")] = b.textoImporte1;
        // A total of 0 is not negative and gets its amounts printed, but without a positive
        // subtotal there is no code.
        if (d.subtotal > 0)
            b.codigo = CodigoPar(CodigoPagoFacil(ConvenioEntero(contexto), d.edificio, d.numero, b.importe1,
                                                 b.vencimiento1, b.importe2, b.vencimiento2));
    } else {
        t[QStringLiteral("QRLabelSubtotal")] = TextoMoneda(b.total);
        b.textoImporte1 = b.textoImporte2 = QString::fromLatin1(kAsteriscosImporte);
    }
    // One setting other than 0 is enough to show the commission, even if it comes out as 0 for
    // this slip; with all three at 0 the caption and figure are blank. The figure is also empty
    // for a negative total.
    const bool cobra = contexto.comision != 0 || contexto.montoMinimo != 0 || contexto.comisionMinima != 0;
    const bool conComision = cobra && !comision.isEmpty();
    t[QStringLiteral("QRLabelComisionTitle")] = conComision ? QStringLiteral("COMISION ENTE RECAUDADOR") : QString();
    t[QStringLiteral("QRLabelComision")] = conComision ? comision : QString();
    t[QStringLiteral("QRLabelRedondeoTitle")] = b.conRedondeo ? QStringLiteral("REDONDEO") : QString();
    t[QStringLiteral("QRLabelRedondeo")] = b.conRedondeo ? TextoNumero(b.redondeo) : QString();
    t[QStringLiteral("QRLabelTotal1")] = t[QStringLiteral("QRLabelTotal3")] = b.textoImporte1;
    t[QStringLiteral("QRLabelTotal2")] = t[QStringLiteral("QRLabelTotal4")] = b.textoImporte2;
    t[QStringLiteral("QRCodeBar")] = b.codigo;
    return b;
}
