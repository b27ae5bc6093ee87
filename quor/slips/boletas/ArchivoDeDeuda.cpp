/*
 * Produces the debt file for electronic payment: it turns a slip into a tab-separated line,
 * derives the file's relative path from the sheet, and writes the collected lines to disk. The
 * steps are separate, so the caller gathers the lines and passes the path on.
 */
#include "quor/slips/boletas/ArchivoDeDeuda.h"

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/boletas/ModeloDeBoleta.h"

#include "platform/sys/Windows1252.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <stdexcept>

namespace {

QString CarpetaDeDeuda()
{
    // Joined without a separator, so DirAplicacion has to end in one.
    return DirAplicacion + QStringLiteral("QuorBanelco");
}

// A due amount as the file carries it: the printed text without the currency sign and blank.
QString ImporteDeLinea(const QString &impreso)
{
    // Drops exactly the two characters that Impreso tests for, so it may only run on texts that
    // passed that test.
    return impreso.mid(2);
}

bool Impreso(const QString &texto)
{
    return texto.startsWith(QLatin1String("$ "));
}

} // namespace

QString LineaDeDeuda(const ContextoDeBoletas &c, const ModeloDeBoleta &b)
{
    // The second amount must be printed even when there is no second due date. The writer does not
    // filter, so an empty result added to its list would become a blank line.
    if (b.codigo.isEmpty() || b.negativo || !Impreso(b.textoImporte1) || !Impreso(b.textoImporte2))
        return {};
    // A missing second due date leaves its field empty but keeps the tab, so the later columns do
    // not move.
    return QStringList{QStringLiteral("FAC ") + c.descripcion,
                       QString::number(c.cuenta),
                       QString::number(c.planilla),
                       QString::number(b.datos.propietario),
                       FechaCorta(c.vence),
                       ImporteDeLinea(b.textoImporte1),
                       c.vence2.isValid() ? FechaCorta(c.vence2) : QString(),
                       ImporteDeLinea(b.textoImporte2),
                       b.codigo}
        .join(QLatin1Char('\t'));
}

QString ArchivoDeDeudaDeHoja(const ContextoDeBoletas &c)
{
    const QString mes = MesAnioTexto(c.vence);
    QString nombre = ReemplazarCaracteresArchivo(c.nombreEdificio) + QLatin1Char(' ') + mes;
    if (c.cuenta > 0)
        nombre += QLatin1Char(' ') + ReemplazarCaracteresArchivo(c.nombreHoja) + QLatin1Char(' ');
    // The slash after the month separates folder from file name.
    return mes + QLatin1Char('/') + nombre + QStringLiteral(".dat");
}

void EscribirArchivoDeDeuda(const QString &archivo, const QStringList &lineas)
{
    const QString ruta = CarpetaDeDeuda() + QLatin1Char('/') + archivo;
    const auto falla = [&ruta] {
        return std::runtime_error(
            QStringLiteral("No se pudo escribir el archivo de deuda: %1").arg(QDir::toNativeSeparators(ruta)).toStdString());
    };
    // QSaveFile does not create folders, so the path must exist before it opens.
    if (!QDir().mkpath(QFileInfo(ruta).absolutePath()))
        throw falla();
    QSaveFile salida(ruta);
    if (!salida.open(QIODevice::WriteOnly))
        throw falla();
    for (const QString &linea : lineas)
        salida.write(sys::toWindows1252(linea + QStringLiteral("\r\n")));
    // The lines go to a temporary file that replaces the old one only here, so a failure leaves
    // the previous file intact. Earlier write errors also make commit fail, which is why the
    // single writes need no check.
    if (!salida.commit())
        throw falla();
}
