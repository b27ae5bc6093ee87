#include "tests/support/TextoDeVistaPrevia.h"

#include "platform/report/preview/PreviewWindow.h"
#include "platform/sys/Windows1252.h"
#include "tests/support/AlAbrirse.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

QString TextoDeVistaPrevia(const std::function<void()> &abrir)
{
    QString texto;
    bool cerrada = false;
    AlAbrirse<report::PreviewWindow>([&](report::PreviewWindow &vista) {
        QTemporaryDir carpeta;
        const QString archivo = carpeta.filePath(QStringLiteral("vista.txt"));
        if (vista.exportTo(report::ExportFormat::Text, archivo)) {
            QFile leido(archivo);
            if (leido.open(QIODevice::ReadOnly))
                texto = sys::fromWindows1252(leido.readAll());
        }
        vista.close();
        cerrada = true;
    });
    abrir();
    // A preview that is not modal lets `abrir` return while it is still open.
    if (!QTest::qWaitFor([&] { return cerrada; }, 5000))
        ADD_FAILURE() << "La vista previa no se cerró en cinco segundos.";
    return texto;
}
