/*
 * Builds the Link file's path and its tab-separated lines, and writes the whole file.
 * TextoLineaLink turns one owner's figures into a line, the caller keeps the list, and
 * EscribirArchivoLink replaces the file with that list.
 */
#include "quor/slips/plantillas/codigos/ArchivoLink.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"

#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesTextos.h"
#include "quor/registers/comun/ArchivoDeTexto.h"

#include <QDir>

#include <stdexcept>

namespace {

QString CarpetaLink()
{
    // No separator is added here, so DirAplicacion has to end with its own.
    return DirAplicacion + QuitarCaracteresRuta(QStringLiteral("Link"));
}

} // namespace

QString ArchivoLinkDeHoja(const ContextoDeBoletas &c)
{
    return CarpetaLink() + QLatin1Char('/')
           + QuitarCaracteresArchivo(c.nombreEdificio + QLatin1Char('-') + c.descripcion + QStringLiteral(".dat"));
}

QString NumeroLink(double importe)
{
    // Eight significant digits count both sides of the point: 1234567.89 becomes "1234567.9".
    return QString::number(importe, 'g', 8);
}

QString TextoLineaLink(const ContextoDeBoletas &c, const LineaLink &l)
{
    // An empty code still takes its column, so the field count stays at twelve.
    return QStringList{QStringLiteral("FAC ") + c.descripcion,
                       QString::number(c.cuenta),
                       QString::number(c.planilla),
                       QString::number(l.propietario),
                       NumeroLink(l.expensa1),
                       NumeroLink(l.expensa2),
                       NumeroLink(l.deuda1),
                       NumeroLink(l.deuda2),
                       FechaCorta(l.vence1),
                       FechaCorta(l.vence2),
                       l.codigoExpensa,
                       l.codigoDeuda}
        .join(QLatin1Char('\t'));
}

void EscribirArchivoLink(const ContextoDeBoletas &contexto, const QStringList &lineas)
{
    const QString archivo = ArchivoLinkDeHoja(contexto);
    // mkpath also succeeds when the folder already exists, so only a real failure throws. It must
    // come before the write, which needs the folder.
    if (!QDir().mkpath(CarpetaLink()))
        throw std::runtime_error(
            QStringLiteral("No se pudo crear la carpeta %1").arg(QDir::toNativeSeparators(CarpetaLink())).toStdString());
    EscribirLineas(archivo, lineas);
}
