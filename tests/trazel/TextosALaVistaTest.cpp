#include "trazel/TReportEditor.h"

#include "platform/ui/ScriptedAnswers.h"
#include "tests/RutasDePrueba.h"
#include "tests/support/RecorridoDeVentanas.h"
#include "tests/support/TextosCortadosEnVentana.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The designer's commands that open a window: its options, the report's options and data bases,
// the preview and the about box.
const char *const Comandos[] = {"OptionsSpeedButton", "Options2", "Databases1", "PreviewMI", "MenuItem19"};

} // namespace

// The designer, over the sample folder, with each shipped template open: its own window and every
// window its commands open show each text of their lists, grids and combo boxes whole, and so does
// the template's preview.
TEST(TextosALaVista, NingunaVentanaDelDisenadorCortaUnTexto)
{
    QTemporaryDir dir;
    const QString programa = dir.filePath(QStringLiteral("quor")) + u'/';
    ASSERT_EQ(QProcess::execute(QStringLiteral(QUOR_CARPETA_MUESTRA), {programa}), 0);
    const QByteArray motorAnterior = qgetenv("QUOR_ENGINE_CONFIG");
    qputenv("QUOR_ENGINE_CONFIG", (programa + QStringLiteral("engine.cfg")).toUtf8());
    const ui::ScriptedAnswers respuestas;
    QStringList cortados;
    const QStringList plantillas = QDir(CarpetaDeReportes()).entryList({QStringLiteral("*.QR2")}, QDir::Files, QDir::Name);
    ASSERT_FALSE(plantillas.isEmpty());
    for (const QString &plantilla : plantillas) {
        TReportEditor disenador(programa);
        disenador.chooseOpenFile = [&plantilla] { return CarpetaDeReportes() + u'/' + plantilla; };
        disenador.show();
        disenador.findChild<QAction *>(QStringLiteral("LoadMI"))->trigger();
        QStringList deLaVentana;
        if (!QTest::qWaitFor([&] { return (deLaVentana = TextosCortadosEnVentana(disenador)).isEmpty(); }, 5000))
            cortados << plantilla + QStringLiteral(": ") + deLaVentana.join(QStringLiteral("\n"));
        QSet<QWidget *> antes;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                antes << w;
        for (const char *comando : Comandos) {
            QAction *accion = disenador.findChild<QAction *>(QString::fromLatin1(comando));
            ASSERT_NE(accion, nullptr) << comando;
            const QStringList vistas = RecorrerVentanas([accion] { accion->trigger(); return true; }, antes, [&](QWidget &w) {
                for (const QString &texto : TextosCortadosEnVentana(w))
                    cortados << plantilla + QStringLiteral(": ") + texto;
            });
            EXPECT_FALSE(vistas.isEmpty()) << plantilla.toStdString() << ' ' << comando;
        }
        disenador.endProgram = [] {};
        disenador.hide();
    }
    qputenv("QUOR_ENGINE_CONFIG", motorAnterior);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
}
