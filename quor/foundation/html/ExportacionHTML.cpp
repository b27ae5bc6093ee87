#include "ExportacionHTML.h"

#include "PaginaHTML.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include <QDir>

QString CarpetaExportHTML()
{
    const QString carpeta = DirAplicacion + QStringLiteral("Export");
    return QDir().mkpath(carpeta) ? carpeta + QLatin1Char('/') : DirAplicacion;
}

QString ArchivoPaginaHTML(const QString &edificio, const QString &sufijo)
{
    return CarpetaExportHTML() + ReemplazarCaracteresArchivo(edificio.left(4)) + sufijo;
}

void EscribirPaginaHTML(const QString &archivo, const QList<SeccionHTML> &secciones)
{
    PaginaHTML pagina(archivo);
    for (const SeccionHTML &seccion : secciones) {
        QStringList lineas;
        seccion(lineas);
        pagina.escribir(lineas);
    }
}
