/*
 * Lets a test check a print preview as text: the preview is exported to a file, read back, and the
 * expected strings are looked for in order.
 */
#include "tests/reclamos/VistaPreviaLeida.h"

#include "platform/report/preview/PreviewWindow.h"
#include "platform/sys/Windows1252.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

QByteArray Exportado(report::PreviewWindow &vista, report::ExportFormat formato, const QString &archivo)
{
    QString error;
    EXPECT_TRUE(vista.exportTo(formato, archivo, &error)) << qPrintable(error);
    QFile leido(archivo);
    return leido.open(QIODevice::ReadOnly) ? leido.readAll() : QByteArray();
}

QString TextoDeVista(report::PreviewWindow &vista)
{
    const QTemporaryDir carpeta;
    return sys::fromWindows1252(Exportado(vista, report::ExportFormat::Text, carpeta.filePath(QStringLiteral("vista.txt"))))
        .simplified();
}

void EnOrden(const QString &texto, const QStringList &esperados)
{
    qsizetype desde = 0;
    for (const QString &esperado : esperados) {
        // The search starts at the previous hit, not after it, so overlapping strings also pass. A
        // miss gives -1, and std::max then keeps `desde` where it was for the next string.
        const qsizetype hallado = texto.indexOf(esperado, desde);
        EXPECT_GE(hallado, 0) << qPrintable(esperado) << " en: " << qPrintable(texto);
        desde = std::max(desde, hallado);
    }
}
