#include "tests/support/TextoDeVistaPrevia.h"

#include "platform/report/preview/PreviewWindow.h"
#include "platform/sys/Windows1252.h"
#include "tests/support/AlAbrirse.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The preview's pages as the text export writes them; the preview is closed.
QString LeerYCerrar(report::PreviewWindow &vista)
{
    QString texto;
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("vista.txt"));
    if (vista.exportTo(report::ExportFormat::Text, archivo)) {
        QFile leido(archivo);
        if (leido.open(QIODevice::ReadOnly))
            texto = sys::fromWindows1252(leido.readAll());
    }
    vista.close();
    return texto;
}

} // namespace

QString TextoDeVistaPrevia(const std::function<void()> &abrir)
{
    QString texto;
    bool cerrada = false;
    AlAbrirse<report::PreviewWindow>([&](report::PreviewWindow &vista) {
        texto = LeerYCerrar(vista);
        cerrada = true;
    });
    abrir();
    // A preview that is not modal lets `abrir` return while it is still open.
    if (!QTest::qWaitFor([&] { return cerrada; }, 60000))
        ADD_FAILURE() << "La vista previa no se cerró en un minuto.";
    return texto;
}

QStringList TextosDeVistasAbiertas()
{
    QStringList textos;
    for (QWidget *ventana : QApplication::topLevelWidgets())
        if (auto *vista = qobject_cast<report::PreviewWindow *>(ventana); vista && vista->isVisible())
            textos << LeerYCerrar(*vista);
    return textos;
}
