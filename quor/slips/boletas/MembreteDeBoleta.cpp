/*
 * Places the administrator's letterhead in a band, with the logo's measured width deciding where
 * the texts begin. The texts are fixed here from the context, not filled slip by slip.
 */
#include "quor/slips/boletas/MembreteDeBoleta.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/PiezasDeBoleta.h"

#include <QImageReader>

#include <algorithm>

namespace {

constexpr double kMargenTexto = 2.1;
constexpr double kAltoLogo = 16;

// The logo's width at the letterhead's height, 0 when there is no picture to show.
double AnchoDelLogo(const QString &archivo)
{
    if (archivo.isEmpty())
        return 0;
    QImageReader lector(archivo);
    // Reads the dimensions without decoding the picture; a format that can't tell its size counts
    // as no logo. The emptiness check also keeps the division below from a zero height.
    const QSize tamano = lector.size();
    if (!lector.canRead() || tamano.isEmpty())
        return 0;
    // 400 x 200 pixels give 32 mm; 600 x 200 would give 48 and are held to 45.
    return std::min(45.0, kAltoLogo * tamano.width() / tamano.height());
}

} // namespace

QString DireccionDelAdministrador(const ContextoDeBoletas &c)
{
    return c.adminDireccion + QStringLiteral(" - ") + c.adminLocalidad;
}

double AgregarMembrete(report::Band &band, const ContextoDeBoletas &c, double top, const QString &sufijo)
{
    const double ancho = AnchoDelLogo(c.adminLogo);
    if (ancho > 0) {
        report::Element logo = Imagen(QStringLiteral("QRImage") + sufijo, kMargenTexto, top, ancho, kAltoLogo);
        logo.text = c.adminLogo;
        band.elements.push_back(logo);
    }
    // A 32 mm logo puts the texts at 36.2 mm.
    const double left = ancho > 0 ? kMargenTexto + ancho + kMargenTexto : kMargenTexto;
    const QString s = sufijo;
    band.elements.push_back(Rotulo(QStringLiteral("MembreteNombre") + s, c.adminNombre, left, top, 90, 11, true));
    band.elements.push_back(Rotulo(QStringLiteral("QRLabelDir") + s, DireccionDelAdministrador(c), left, top + 5.5, 90, 8));
    band.elements.push_back(Rotulo(QStringLiteral("MembreteTelefono") + s, c.adminTelefono, left, top + 9.2, 90, 8));
    band.elements.push_back(Rotulo(QStringLiteral("MembreteComentario") + s, c.adminComentario, left, top + 12.9, 90, 8));
    return left;
}
