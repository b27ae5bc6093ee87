/*
 * Turns a builder's text into what a template element shows, and works out the network commission
 * for the codes that carry it. PonerI25 is the gate for the Interleaved 2 of 5 codes: a text that
 * is not all digits becomes empty there, so the caption and the returned digits go empty together.
 * CodigoConDeuda stores that result in the band before it offers the debt. ConComisionDeRed
 * likewise has to set the commission before it adds up the totals.
 */
#include "quor/slips/plantillas/codigos/DibujoDeCodigos.h"

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/banda/ElementosDePlantilla.h"
#include "quor/slips/plantillas/banda/ImportesDePlantilla.h"
#include "quor/slips/plantillas/banda/TextosDePlantilla.h"

#include "platform/report/model/Element.h"
#include "quor/foundation/utiles/UtilesTextos.h"
#include "quor/slips/DigitosVerificadores.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"

#include <algorithm>
#include <cmath>

bool CodigoDibujable(const QString &codigo)
{
    // Compared with the characters 0 to 9 because QChar::isDigit also accepts the digits of other
    // scripts.
    return !codigo.isEmpty()
           && std::all_of(codigo.begin(), codigo.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

bool ImportesCobrables(double importe1, double importe2)
{
    // Zero passes, so a slip with no second total can be coded; isfinite keeps out infinity, which
    // the comparisons alone would let by.
    return std::isfinite(importe1) && std::isfinite(importe2) && importe1 >= 0 && importe2 >= 0;
}

QString PonerI25(const ElementosDePlantilla &elementos, const char *nombre, const QString &codigo, double puntos)
{
    const QString digitos = CodigoDibujable(codigo) ? CodigoPar(codigo) : QString();
    elementos.fuenteI25(nombre, puntos);
    elementos.poner(nombre, TextoI25(digitos));
    return digitos;
}

QString PonerCode128(const ElementosDePlantilla &elementos, const char *nombre, const QString &codigo)
{
    const QString digitos = CodigoDibujable(codigo) ? codigo : QString();
    elementos.poner(nombre, TextoCode128(digitos));
    return digitos;
}

void CopiarI25(const ElementosDePlantilla &elementos, const char *origen, const char *copia, double puntos)
{
    if (!elementos.fuenteI25(copia, puntos))
        return;
    // The caption is already the font's text, so it is copied without encoding it again; `origen`
    // must exist.
    elementos.poner(copia, elementos.buscar(origen)->text);
}

void CodigoConDeuda(BandaDeBoleta &b, const char *nombre, const QString &codigo, double puntos, double importe1,
                    double importe2, qint64 tercerCampo, const QString &codigoElectronico)
{
    b.CodigoBarras = PonerI25(b.elementos, nombre, codigo, puntos);
    b.ofrecerDeuda(importe1, importe2, tercerCampo, codigoElectronico);
}

QString Ceros(qint64 numero, int ancho)
{
    return CompletarCeros(QString::number(numero), ancho);
}

QString ConDigitoBapro(const QString &codigo)
{
    return codigo.isEmpty() ? codigo : codigo + DigitoBapro(codigo);
}

namespace {

double ComisionRed(double total, const ImportesDeBanda &v)
{
    // With a rate of 2, a minimum amount of 500 and a minimum commission of 15, a total of 400
    // pays 15 and one of 1000 pays 20.
    if (v.TasaComision == 0 || v.MontoMinimo > total)
        return v.ComisionMinima;
    if (v.TasaComision > 0)
        return Porcentaje(total, v.TasaComision);
    return 0;
}

} // namespace

void CalcularComisionRed(ImportesDeBanda &v)
{
    v.ComisionRed1 = ComisionRed(v.Total1, v);
    v.ComisionRed2 = ComisionRed(v.Total2, v);
}

void PonerTotalesConComision(const ElementosDePlantilla &e, const ImportesDeBanda &v, const char *nombre1,
                             const char *nombre2)
{
    const QString asteriscos = QString::fromLatin1(kCincoAsteriscos);
    e.poner(nombre1, v.Total1 > 0 ? TextoMoneda(v.Total1 + v.ComisionRed1) : asteriscos);
    e.poner(nombre2, v.Total2 > 0 ? TextoMoneda(v.Total2 + v.ComisionRed2) : asteriscos);
}

TotalesConComision ConComisionDeRed(BandaDeBoleta &b)
{
    ImportesDeBanda &v = b.v;
    CalcularComisionRed(v);
    TotalesConComision t;
    t.importe1 = v.Total1 + v.ComisionRed1;
    t.importe2 = v.Total2 + v.ComisionRed2;
    // Total1 is tested without the commission, because a total of 0 plus a minimum of 15 would
    // look chargeable.
    t.cobrable = v.Total1 > 0 && ImportesCobrables(t.importe1, t.importe2) && !b.legalesCompartido();
    return t;
}
