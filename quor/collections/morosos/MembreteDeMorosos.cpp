/*
 * Lays out a letterhead on a report band, an optional logo with four lines of text beside it, and
 * returns the height it takes so that the caller can place what follows.
 */
#include "quor/collections/morosos/MembreteDeMorosos.h"

#include "quor/registers/Impresion.h"
#include "quor/registers/reglas/Membrete.h"

#include <QImage>

#include <algorithm>

namespace {

const double AnchoLogo = 30, AltoLogo = 20;

} // namespace

double AgregarMembrete(report::Band &banda, const Membrete &membrete, double sinLogo)
{
    double izquierda = sinLogo;
    double alto = 0;
    // The image is loaded just to test it: a path that gives no picture counts as no logo, and the
    // text starts at `sinLogo`.
    if (!membrete.logo.isEmpty() && !QImage(membrete.logo).isNull()) {
        report::Element logo = Etiqueta(QStringLiteral("QRImageLogo"), membrete.logo, 0, 0, AnchoLogo);
        logo.kind = report::ElementKind::Image;
        logo.height = AltoLogo;
        banda.elements.push_back(logo);
        izquierda = AnchoLogo + 8 * UnidadDeMembrete;
        alto = AltoLogo;
    }
    const QString lineas[] = {membrete.nombre, membrete.direccion, membrete.telefono, membrete.comentario};
    double arriba = 0;
    for (int i = 0; i < 4; ++i) {
        const double puntos = i == 0 ? 11 : 8;
        banda.elements.push_back(Etiqueta(QStringLiteral("QRLabelAdmin%1").arg(i + 1), lineas[i], izquierda, arriba, 110,
                                          puntos, i == 0));
        arriba += puntos * 0.5 + 0.5;
    }
    // The lines advance 6 + 3 x 4.5 = 19.5, so the logo's 20 decides when there is one.
    return std::max(alto, arriba);
}
