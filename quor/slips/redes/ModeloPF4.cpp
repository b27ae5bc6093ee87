/*
 * Builds the one-band slip whose detail is a memo of concepts beside a memo of amounts. The total
 * with the other accounts gets its commission, the second amount is worked out from the same sums
 * and gets its own, and both are rounded if the building rounds. The printed texts are then read
 * back as numbers, and those numbers feed the payment code. A negative total ends in asterisks and
 * no code.
 */
#include "quor/slips/redes/ModeloPF4.h"

#include "quor/slips/CodigosDePago.h"
#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/redes/ReglasDeRedes.h"

#include "quor/foundation/datos/Redondeo.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include <QStringList>

ModeloDeBoleta ModeloPF4(const DatosDeBoleta &d, const ContextoDeBoletas &contexto)
{
    ModeloDeBoleta b;
    b.datos = d;
    // detalle and montos are read side by side once joined, so a line added to one needs its
    // partner added to the other at the same point. The first three lines print even at 0; the
    // later ones only when there is an amount.
    QStringList detalle{QStringLiteral("Saldo anterior"), QStringLiteral("Expensas del período"),
                        QStringLiteral("Intereses acumulados")};
    QStringList montos{TextoNumero(d.saldoAnte), TextoNumero(d.totalExpe), TextoNumero(d.intereses)};
    if (d.gastosExt != 0) {
        detalle << QStringLiteral("Gastos particulares");
        montos << TextoNumero(d.gastosExt);
    }
    if (contexto.cuenta == 0)
        for (const SaldoDeOtraCuenta &s : d.otrasCuentas)
            if (s.total != 0) {
                detalle << s.descripcion;
                montos << TextoNumero(s.total);
            }
    b.sumas = SumarConSaldos(d, contexto);
    b.total = b.sumas.total;
    b.negativo = b.total < 0;
    if (!b.negativo) {
        b.comision1 = Comision(b.total, contexto);
        if (b.comision1 > 0) {
            detalle << QStringLiteral("Gastos de cobranza");
            montos << TextoNumero(b.comision1);
        }
    }
    // The surcharge starts from the total without commission; each due amount then bears a
    // commission worked out on itself.
    const SegundoVencimiento segundo = RecargoPF4(b.sumas, b.total, d.legalesSaldo, contexto);
    b.comision2 = Comision(segundo.importe, contexto);
    b.vencimiento1 = contexto.vence;
    b.vencimiento2 = segundo.fecha;
    const double a1 = b.total + b.comision1;
    const double a2 = segundo.importe + b.comision2;
    QMap<QString, QString> &t = b.textos;
    t[QStringLiteral("QRMemoDetalle")] = detalle.join(QLatin1Char('\n'));
    t[QStringLiteral("QRMemoMontos")] = montos.join(QLatin1Char('\n'));
    if (contexto.redondeo.redondear) {
        // With rounding, the exact first amount, commission included, prints apart from the
        // rounded one; without it this text stays empty.
        t[QStringLiteral("QRLabelTotal0")] = TextoNumero(a1);
        b.textoImporte1 = TextoNumero(RedondearImporte(a1, contexto.redondeo));
        b.textoImporte2 = TextoNumero(RedondearImporte(a2, contexto.redondeo));
    } else {
        t[QStringLiteral("QRLabelTotal0")] = QString();
        b.textoImporte1 = TextoNumero(a1);
        b.textoImporte2 = TextoNumero(a2);
    }
    if (b.negativo) {
        b.textoImporte1 = b.textoImporte2 = QString::fromLatin1(kAsteriscosImporte);
    } else {
        // The code carries the amounts as the slip prints them.
        b.importe1 = TextoAImporte(b.textoImporte1);
        b.importe2 = TextoAImporte(b.textoImporte2);
        // The row's own subtotal decides, not the total: a subtotal of 0 with 500.00 owed in other
        // accounts prints both amounts but carries no code.
        if (d.subtotal > 0)
            b.codigo = CodigoPar(CodigoPagoFacil(ConvenioEntero(contexto), d.edificio, d.numero, b.importe1,
                                                 b.vencimiento1, b.importe2, b.vencimiento2));
    }
    for (const char *nombre : {"QRLabelTotal1", "QRLabelTotal3", "QRLabelTotal5"})
        t[QString::fromLatin1(nombre)] = b.textoImporte1;
    for (const char *nombre : {"QRLabelTotal2", "QRLabelTotal4", "QRLabelTotal6"})
        t[QString::fromLatin1(nombre)] = b.textoImporte2;
    t[QStringLiteral("QRCodeBar")] = b.codigo;
    return b;
}
