/*
 * Turns a print preview into text by exporting it to a temporary PDF and running pdftotext on it.
 * The handler is registered before `abrir` runs, and the function then waits for it to close the
 * preview.
 */
#include "tests/quor/collections/morosos/PaginasDeVistaPrevia.h"

#include "platform/report/preview/PreviewWindow.h"
#include "tests/support/AlAbrirse.h"

#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

QStringList PaginasDeVistaPrevia(const std::function<void()> &abrir)
{
    QString texto;
    bool cerrada = false;
    QTemporaryDir carpeta;
    AlAbrirse<report::PreviewWindow>([&](report::PreviewWindow &vista) {
        const QString pdf = carpeta.filePath(QStringLiteral("vista.pdf"));
        if (vista.exportTo(report::ExportFormat::Pdf, pdf)) {
            QProcess pdftotext;
            pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            pdftotext.waitForFinished(60000);
            texto = QString::fromUtf8(pdftotext.readAllStandardOutput());
        }
        vista.close();
        cerrada = true;
    });
    abrir();
    if (!QTest::qWaitFor([&] { return cerrada; }, 60000))
        ADD_FAILURE() << "La vista previa no se cerró en un minuto.";
    // pdftotext ends each page with a form feed, so the last piece is blank and is dropped; an
    // empty text likewise leaves an empty list.
    QStringList paginas = texto.split(QLatin1Char('\f'));
    if (!paginas.isEmpty() && paginas.last().trimmed().isEmpty())
        paginas.removeLast();
    return paginas;
}
