/*
 * Builds the texts and amounts of the detailed statement for one unit. Lines are gathered in a
 * LineasDeCuenta, which yields three parallel columns (descriptions, debits, credits) and keeps a
 * running total. Lines are passed in the order they print, and the total is read after the row's
 * subtotal has been added and before rounding. The texts depend on that final total, so they are
 * filled last.
 */
#include "quor/slips/redes/ModeloDetalladas.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/redes/LineasDeCuenta.h"
#include "quor/slips/redes/ReglasBanelco.h"

#include "common/Dinero.h"
#include "quor/foundation/datos/Redondeo.h"

#include <cmath>

ModeloDeBoleta ModeloDetalladas(const DatosDeBoleta &d, const ContextoDeBoletas &contexto)
{
    ModeloDeBoleta b;
    b.datos = d;
    LineasDeCuenta lineas;
    for (std::size_t n = 0; n < d.totalCol.size(); ++n)
        if (d.totalCol[n] != 0)
            lineas.agregarDebito(TextoColumnaDetallada(contexto.colDesc[n], contexto.colFijo[n], d.coef[n],
                                                       contexto.prorratear[n]),
                                 d.totalCol[n], false);
    // Only account 0 lists the other accounts, and these lines leave out the closing false, so
    // their totals do enter the sum.
    if (contexto.cuenta == 0)
        for (const SaldoDeOtraCuenta &s : d.otrasCuentas)
            lineas.agregarPorSigno(s.descripcion, s.total);
    if (d.saldoAnte != 0)
        lineas.agregarPorSigno(QStringLiteral("Saldo expensas anteriores"), d.saldoAnte, false);
    if (d.intereses != 0)
        lineas.agregarDebito(QStringLiteral("Intereses acumulados"), d.intereses, false);
    if (d.gastosExt != 0)
        lineas.agregarPorSigno(QStringLiteral("Gastos particulares"), d.gastosExt, false);
    // Column, balance, interest and charge lines were passed with false because this subtotal
    // stands for them; summing them as well would count them twice.
    lineas.sumar(d.subtotal);
    b.total = lineas.total();
    if (contexto.redondeo.redondear && b.total > 0) {
        const double redondeado = RedondearImporte(b.total, contexto.redondeo);
        // A total that rounds to 0 keeps its cents, and one already round gets no "Redondeo" line.
        if (redondeado != 0 && redondeado != b.total) {
            b.redondeo = Dinero::RedondearCentavos(redondeado - b.total);
            b.conRedondeo = true;
            // Listed without being summed, since the total is replaced directly on the next line.
            lineas.agregarPorSigno(QStringLiteral("Redondeo"), b.redondeo, false);
            b.total = redondeado;
        }
    }
    b.sumas.total = b.total;
    b.negativo = b.total < 0;
    b.letras = LetrasDeBoletaSinAcentosEnMayuscula(b.total, !b.negativo);
    b.vencimiento1 = d.vence;
    b.importe1 = b.total;
    b.textoImporte1 = TextoMoneda(b.total);
    QMap<QString, QString> &t = b.textos;
    t[QStringLiteral("QRMemoDetalles")] = lineas.textos();
    t[QStringLiteral("QRMemoImportes")] = lineas.debitos();
    t[QStringLiteral("QRMemoCreditos")] = lineas.creditos();
    t[QStringLiteral("QRLabelTotal")] = TextoMoneda(std::fabs(b.total));
    t[QStringLiteral("QRLabelTotal2")] = b.total > 0 ? TextoMoneda(b.total) : QString::fromLatin1(kAsteriscosLetras);
    t[QStringLiteral("LabelMonto1")] = b.letras;
    const QString recibo = NumeroDeRecibo(contexto.edificio, d.reciboNro);
    for (const char *nombre : {"QRLabelReciboNro1", "QRLabelReciboNro2", "QRLabelReciboNro3", "QRLabelReciboNro4"})
        t[QString::fromLatin1(nombre)] = recibo;
    return b;
}
