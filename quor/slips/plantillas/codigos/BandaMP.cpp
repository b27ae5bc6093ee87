#include "quor/slips/plantillas/codigos/CodigosDePlantilla.h"

#include "quor/slips/plantillas/codigos/ArchivoLink.h"
#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/banda/DeudaDePlantilla.h"
#include "quor/slips/plantillas/codigos/DibujoDeCodigos.h"
#include "quor/slips/plantillas/banda/NumeroDePlantilla.h"
#include "quor/slips/plantillas/banda/TextosDePlantilla.h"
#include "quor/slips/plantillas/banda/ImportesDePlantilla.h"

#include "common/Dinero.h"
#include "platform/db/sql/Query.h"
#include "platform/db/Table.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesTextos.h"
#include "quor/slips/CodigosDePago.h"

#include <stdexcept>

namespace {

// The sums over the owner's accounts, in whole ten-thousandths.
struct SumasMP {
    qint64 expensas = 0, deuda = 0, intereses = 0, gastos = 0, redondeo = 0;
};

qint64 Diez(double importe)
{
    return Dinero::ADiezmilesimos(importe);
}

double Importe(qint64 diezmilesimos)
{
    return Dinero::DeDiezmilesimos(diezmilesimos);
}

// The owner's liquidation rows due on the sheet's first date, by account, each with its account's
// name; a row whose account the building lacks is left out. Read on a query of its own, so that
// the shared liquidation table keeps its filter, index and row.
SumasMP DetalleMP(BandaDeBoleta &b)
{
    const ElementosDePlantilla &e = b.elementos;
    const bool detalle = e.lineas("MemoDetalleMP", {});
    const bool montos = e.lineas("MemoMontosMP", {});
    SumasMP s;
    if (!detalle || !montos)
        return s;
    const ContextoDeBoletas &c = b.contexto;
    if (b.tablas.CtaEdificio)
        b.tablas.CtaEdificio->findKey({c.edificio, c.planilla, c.cuenta});
    db::Query consulta(b.dm.Database1);
    consulta.setSql(QStringLiteral(
        "SELECT L.TOTAL_EXPE, L.SALDO_ANTE, L.INTERESES, L.GASTOS_EXT, L.REDONDEO, L.SUBTOTAL, A.NOMBRE AS NOMBRECUENTA"
        " FROM Liquidacion L JOIN Accounts A ON A.EDIFICIO = L.EDIFICIO AND A.NUMERO = L.TIPOCUENTA"
        " WHERE L.PROPIETARI = ? AND L.VENCE = ? ORDER BY L.TIPOCUENTA, L.NUMERO"));
    consulta.addBindValue(double(b.propietario()));
    consulta.addBindValue(b.vence1());
    QStringList textos, importes;
    const auto linea = [&](const QString &texto, qint64 importe) {
        if (importe == 0)
            return;
        textos << texto;
        importes << NumeroDePlantilla(Importe(importe));
    };
    const bool redondea = c.redondeo.redondear;
    // Accounts that could not all be read print no band: its totals would be of part of them.
    const bool leidas = consulta.open() && consulta.forEachRow([&] {
        const QString nombre = consulta.value(QStringLiteral("NOMBRECUENTA")).toString();
        const qint64 te = Diez(consulta.value(QStringLiteral("TOTAL_EXPE")).toDouble());
        const qint64 sa = Diez(consulta.value(QStringLiteral("SALDO_ANTE")).toDouble());
        const qint64 in = Diez(consulta.value(QStringLiteral("INTERESES")).toDouble());
        const qint64 ge = Diez(consulta.value(QStringLiteral("GASTOS_EXT")).toDouble());
        // The rounding of each account is kept in single precision, as the liquidation keeps it.
        const float r = redondea ? float(consulta.value(QStringLiteral("REDONDEO")).toDouble()
                                         - consulta.value(QStringLiteral("SUBTOTAL")).toDouble())
                                 : 0.0f;
        linea(nombre + QLatin1Char(' ') + c.descripcion, te);
        linea(QStringLiteral("Deuda ") + nombre, sa);
        linea(QStringLiteral("Intereses ") + nombre, in);
        linea(QStringLiteral("Gastos part. ") + nombre, ge);
        s.expensas += te;
        s.deuda += sa;
        s.intereses += in;
        s.gastos += ge;
        s.redondeo += Diez(r);
    });
    if (!leidas)
        throw std::runtime_error(consulta.lastError().message.toStdString());
    if (redondea) {
        textos << QStringLiteral("Redondeo");
        importes << NumeroDePlantilla(Importe(s.redondeo));
    }
    e.lineas("MemoDetalleMP", textos);
    e.lineas("MemoMontosMP", importes);
    return s;
}

// The BAPRO code of a pair of totals with its check digit; empty unless the first is positive.
QString DigitosBaproMP(const BandaDeBoleta &b, double importe1, double importe2)
{
    if (!(importe1 > 0) || !ImportesCobrables(importe1, importe2))
        return {};
    const QString digitos = ConDigitoBapro(CodigoBAPRO(b.convenio(), b.propietario(), b.entero("NUMERO"), importe1,
                                                       b.vence1(), importe2, b.vence2()));
    return CodigoDibujable(digitos) ? digitos : QString();
}

QString NumeroOAsteriscos(double importe)
{
    return importe > 0 ? NumeroDePlantilla(importe) : QString::fromLatin1(kCincoAsteriscos);
}

// Appends the owner's line to the run's Link file and writes the file again; the list starts
// afresh at unit 1. A file that cannot be written is said once and the run keeps no more lines.
void GuardarLink(BandaDeBoleta &b, const LineaLink &linea)
{
    QStringList *lineas = b.deuda ? b.deuda->lineasLink() : nullptr;
    if (!lineas)
        return;
    if (b.v.Unidad == 1)
        lineas->clear();
    const QString texto = TextoLineaLink(b.contexto, linea);
    // A band filled again for the print of the same preview brings the same line.
    if (!lineas->contains(texto))
        lineas->append(texto);
    try {
        EscribirArchivoLink(b.contexto, *lineas);
    } catch (const std::exception &error) {
        b.deuda->dejarLink();
        MensajeError(QString::fromStdString(error.what()));
    }
}

} // namespace

void LlenarBandaMP(BandaDeBoleta &b)
{
    const ElementosDePlantilla &e = b.elementos;
    ImportesDeBanda &v = b.v;
    const ContextoDeBoletas &c = b.contexto;
    v.Unidad = b.propietario() - b.entero("EDIFICIO") * 1000;
    const SumasMP s = DetalleMP(b);
    e.poner("CPELINK", CompletarCeros(QString::number(b.convenio()).left(4), 4) + Ceros(c.edificio, 4)
                           + Ceros(v.Unidad, 4));

    const int dias = int(b.vence1().daysTo(b.vence2()));
    const double tasa = Dinero::RedondearDiezmilesimos(c.intxexp);
    const qint64 base = s.expensas + s.redondeo;
    const qint64 resto = s.intereses + s.gastos + s.redondeo;
    double a1 = Importe(base);
    double a2 = Recargo(Importe(s.expensas), dias, tasa) + Importe(s.redondeo);
    double d1 = Importe(base + s.deuda + s.intereses + s.gastos);
    double d2 = Recargo(Importe(s.expensas + s.deuda), dias, tasa) + Importe(resto);
    if (c.redondeo.redondear)
        for (double *importe : {&a1, &a2, &d1, &d2})
            *importe = RedondearImporte(*importe, c.redondeo);

    const QString expensas = DigitosBaproMP(b, a1, a2);
    PonerCode128(e, "BarCodeBAPRO", expensas);
    e.poner("BarCodeNumberBAPRO", expensas);
    e.poner("LabelTotal3", NumeroDePlantilla(a1));
    e.poner("LabelTotal4", NumeroDePlantilla(a2));

    const QString deuda = DigitosBaproMP(b, d1, d2);
    PonerCode128(e, "BarCodeBAPRO2", deuda);
    e.poner("BarCodeNumberBAPRO2", deuda);
    if (e.existe("BarCodeROELA2")) {
        QString roela;
        if (d1 > 0 && ImportesCobrables(d1, d2) && !b.legalesDePlantilla())
            roela = CodigoRoela(b.convenio(), b.compartidoEntero("EDIFICIO"), v.Unidad, c.titular, d1, b.vence1(), d2,
                                b.vence2());
        PonerI25(e, "BarCodeROELA2", roela, kPuntosI25Grande);
    }

    e.poner("LabelTotal1", NumeroDePlantilla(a1));
    e.poner("LabelTotal2", NumeroOAsteriscos(a2));
    e.poner("DeudaTotal1", NumeroDePlantilla(d1));
    e.poner("DeudaTotal2", NumeroOAsteriscos(d2));

    GuardarLink(b, {b.propietario(), a1, a2, d1, d2, b.vence1(), b.vence2(), expensas, deuda});
}
