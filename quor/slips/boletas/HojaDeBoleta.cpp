#include "quor/slips/boletas/HojaDeBoleta.h"

#include "quor/slips/boletas/PiezasDeBoleta.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"

namespace {

QString q(const char *texto) { return QString::fromUtf8(texto); }

} // namespace

void HojaDeBoleta::rotulo(const char *texto, double left, double top, double ancho, double tamano, bool negrita)
{
    band_.elements.push_back(Rotulo(QString(), q(texto), left, top, ancho, tamano, negrita));
}

report::Element &HojaDeBoleta::dato(const char *nombre, double left, double top, double ancho, double tamano,
                                    bool negrita, report::Alignment alineacion)
{
    band_.elements.push_back(Rotulo(q(nombre), QString(), left, top, ancho, tamano, negrita, alineacion));
    return band_.elements.back();
}

report::Element &HojaDeBoleta::importe(const char *nombre, double top, bool negrita)
{
    return dato(nombre, kColumnaDebe, top, kAnchoImporte, 8, negrita, report::Alignment::Right);
}

report::Element &HojaDeBoleta::memo(const char *nombre, double left, double top, double ancho, double alto,
                                    report::Alignment alineacion)
{
    report::Element &e = dato(nombre, left, top, ancho, 8, false, alineacion);
    e.wordWrap = true;
    e.height = alto;
    return e;
}

void HojaDeBoleta::parte(const char *numero, const char *titulo, double left, double top, double ancho)
{
    rotulo(numero, left, top, 6, 12, true);
    rotulo(titulo, left + 6, top + 1, ancho, 8, true);
}

void HojaDeBoleta::linea(double top, double left, double ancho)
{
    band_.elements.push_back(LineaHorizontal(QString(), left, top, ancho));
}

void HojaDeBoleta::recuadro(double left, double top, double ancho, double alto)
{
    band_.elements.push_back(Recuadro(QString(), left, top, ancho, alto));
}
