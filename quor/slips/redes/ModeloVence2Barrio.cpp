/*
 * Builds the statement that shows a first amount and a surcharged second one, with no commission
 * and no payment code. The sums with the other accounts give the total, which is rounded before
 * the words and the surcharge are derived from it. The second amount is then rounded by the same
 * building setting. The remaining texts are captions, periods and receipt numbers repeated on the
 * parts of the sheet.
 */
#include "quor/slips/redes/ModeloVence2Barrio.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/redes/ReglasBanelco.h"

#include "quor/foundation/datos/Redondeo.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include <cmath>

ModeloDeBoleta ModeloVence2Barrio(const DatosDeBoleta &d, const ContextoDeBoletas &contexto)
{
    ModeloDeBoleta b;
    b.datos = d;
    b.sumas = SumarConSaldos(d, contexto);
    b.total = b.sumas.total;
    // Rounding touches only positive totals, and the caption appears only if the difference is not
    // 0.
    if (contexto.redondeo.redondear && b.total > 0) {
        const Redondeo r = RedondeoDeEdificio(b.total, contexto);
        b.redondeo = r.diferencia;
        b.total = r.total;
        b.conRedondeo = b.redondeo != 0;
    }
    b.negativo = b.total < 0;
    b.letras = LetrasDeBoletaSinAcentosEnMayuscula(b.total, !b.negativo);
    // The surcharge multiplies unrounded capital, so the second amount can carry cents again and
    // needs its own rounding below.
    SegundoVencimiento segundo = RecargoSobreCapital(b.sumas, b.total, contexto);
    if (contexto.redondeo.redondear)
        segundo.importe = RedondearImporte(segundo.importe, contexto.redondeo);
    b.importe1 = b.total;
    b.importe2 = segundo.importe;
    b.vencimiento1 = contexto.vence;
    b.vencimiento2 = segundo.fecha;
    // A total of 0 or below shows asterisks as the first amount, while QRLabelTotal still prints
    // its figure without the sign.
    b.textoImporte1 = b.total > 0 ? TextoMoneda(b.total) : QString::fromLatin1(kAsteriscosLetras);
    b.textoImporte2 = TextoMoneda(segundo.importe);

    QMap<QString, QString> &t = b.textos;
    t[QStringLiteral("QRLabel21")] = contexto.nombreHoja;
    t[QStringLiteral("QRLabelTotal")] = TextoMoneda(std::fabs(b.total));
    t[QStringLiteral("QRLabelTotal1")] = t[QStringLiteral("QRLabelTotal2")] = b.textoImporte1;
    t[QStringLiteral("QRLabelTotal3")] = b.textoImporte2;
    t[QStringLiteral("LabelMonto1")] = b.letras;
    t[QStringLiteral("QRLabelRedondeoTitle")] = b.conRedondeo ? QStringLiteral("Redondeo") : QString();
    t[QStringLiteral("QRLabelRedondeo")] = b.conRedondeo ? TextoNumero(b.redondeo) : QString();
    t[QStringLiteral("QRLabelPeriodo")] = EtiquetaPeriodo(d, contexto);
    // More than 1.00 of previous balance marks the payment as on account: 1.50 prints "(Pago a
    // cuenta)", while 0.80 or a credit prints the period's description.
    const QString aCuenta = d.saldoAnte > 1 ? QStringLiteral("(Pago a cuenta)") : contexto.descripcion;
    t[QStringLiteral("QRLabelPeriodo2")] = t[QStringLiteral("QRLabelPeriodo3")] = aCuenta;
    const QString recibo = CompletarCeros(QString::number(d.reciboNro), 8);
    for (const char *nombre : {"QRLabelRecibo1", "QRLabelRecibo2", "QRLabelRecibo3"})
        t[QString::fromLatin1(nombre)] = recibo;
    // The titles depend on the list having rows, not on their amounts, so accounts that all stand
    // at 0 still get them.
    const bool titulos = contexto.cuenta == 0 && !d.otrasCuentas.isEmpty();
    t[QStringLiteral("QRLabelTitle1")] = titulos ? QStringLiteral("Otras cuentas") : QString();
    t[QStringLiteral("QRLabelTitle2")] = titulos ? QStringLiteral("Saldo") : QString();
    t[QStringLiteral("QRLabelTitle3")] = titulos ? QStringLiteral("Intereses ac.") : QString();
    t[QStringLiteral("QRLabelTitle4")] = titulos ? QStringLiteral("Gastos") : QString();
    return b;
}
