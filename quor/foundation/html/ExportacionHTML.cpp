/*
 * Names a building's page file and writes its sections, gathering every line in memory before the
 * page is opened.
 */
#include "ExportacionHTML.h"

#include "PaginaHTML.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include <QDir>

QString CarpetaExportHTML()
{
    const QString carpeta = DirAplicacion + QStringLiteral("Export");
    return QDir().mkpath(carpeta) ? carpeta + QLatin1Char('/') : DirAplicacion;
}

QString ArchivoPaginaHTML(const QString &edificio, const QString &sufijo)
{
    // The cut to four characters comes before the replacement, so the replacement sees just those
    // four.
    return CarpetaExportHTML() + ReemplazarCaracteresArchivo(edificio.left(4)) + sufijo;
}

void EscribirPaginaHTML(const QString &archivo, const QList<SeccionHTML> &secciones)
{
    QList<QStringList> lineas;
    try {
        // Each section gets its own new list, and its lines keep the order of secciones. A
        // FallaDePlanilla leaves here as ErrorArchivo, so both kinds of failure reach the caller
        // as one type.
        for (const SeccionHTML &seccion : secciones)
            seccion(lineas.emplace_back());
    } catch (const FallaDePlanilla &falla) {
        throw ErrorArchivo(falla.mensaje + QStringLiteral("\rNo se escribió la página %1.").arg(archivo));
    }
    PaginaHTML pagina(archivo);
    for (const QStringList &seccion : std::as_const(lineas))
        pagina.escribir(seccion);
}
