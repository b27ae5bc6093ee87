#include "PantallaConGestor.h"
#include "TestEngine.h"

#include "platform/ui/Application.h"
#include "platform/ui/ComboFit.h"
#include "platform/ui/ScopeCheck.h"
#include "platform/ui/StoredValueTeller.h"

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

int runTests(int argc, char **argv)
{
    // The offscreen screen is that of the office's computers, 1366x768, so windows are tested at
    // the size they are used at (the platform's own default is 800x600).
    QTemporaryDir screenDir;
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen") {
        const QString config = screenDir.filePath(QStringLiteral("pantalla.json"));
        QFile file(config);
        if (file.open(QIODevice::WriteOnly)
            && file.write(R"({"screens": [{"name": "oficina", "x": 0, "y": 0, "width": 1366, "height": 768}]})") > 0) {
            file.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + config.toLocal8Bit());
        } else {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
    }
    // Qt keeps its own settings (the file dialogs' last folder and history) in the user's
    // configuration folder: each test program keeps its own, so tests running side by side do not
    // open their file dialogs in one another's folders nor wait on one another's settings file.
    if (screenDir.isValid())
        qputenv("XDG_CONFIG_HOME", screenDir.filePath(QStringLiteral("config")).toLocal8Bit());
    ui::Application app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    // A box or a modal window that waits for the user while an operation's scope holds the
    // office's write lock fails the test that showed it, scripted answers included.
    ui::setScopeBreachHandler([](const QString &what) {
        ADD_FAILURE() << "Espera al usuario con una operación abierta: " << what.toStdString();
    });
    ui::checkModalWindows(app);
    ui::tellStoredValuesOutOfRange();
    ui::fitComboBoxesToTheirItems();
    TestEngine::install();
    const int result = RUN_ALL_TESTS();
    TestEngine::dropDatabases();
    return result;
}

} // namespace

// Every test program gets one QApplication on the offscreen platform, so window tests can
// create and drive real widgets. "--motor=postgres" runs it on the test server; it is said in the
// environment, so the programs a test starts open the same databases.
//
// "--pantalla=gestor" runs it on a screen of its own with a window manager (PantallaConGestor),
// which is ended after the QApplication, so that the program never sees its screen go.
int main(int argc, char **argv)
{
    bool conGestor = false;
    for (int i = 1; i < argc; ++i) {
        if (qstrcmp(argv[i], "--motor=postgres") == 0)
            qputenv("QUOR_TEST_ENGINE", "postgres");
        conGestor = conGestor || qstrcmp(argv[i], "--pantalla=gestor") == 0;
    }
    if (conGestor)
        PantallaConGestor::iniciar();
    const int result = runTests(argc, argv);
    PantallaConGestor::terminar();
    return result;
}
