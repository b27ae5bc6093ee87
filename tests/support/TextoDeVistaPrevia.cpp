#include "tests/support/TextoDeVistaPrevia.h"

#include "platform/report/preview/PreviewWindow.h"
#include "platform/sys/Windows1252.h"
#include "tests/support/AlAbrirse.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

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
    QTest::qWaitFor([&] { return cerrada; }, 5000);
    return texto;
}
