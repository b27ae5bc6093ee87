#include "platform/sys/ProgramFolder.h"
#include "trazel/TReportEditor.h"

#include "platform/ui/Application.h"
#include "platform/ui/ServerWaitIndicator.h"
#include "platform/ui/ComboFit.h"
#include "platform/ui/StoredValueTeller.h"
#include "platform/ui/SpanishLanguage.h"

#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

// QUOR_SCREENSHOT=<file.png>: once the window is up, open the first recent file from the
// "&Archivo" menu as a user would, save a picture of the window and end.
void takeScreenshotIfAsked(TReportEditor &editor)
{
    const QString file = qEnvironmentVariable("QUOR_SCREENSHOT");
    if (file.isEmpty())
        return;
    QTimer::singleShot(1000, &editor, [&editor, file] {
        if (QAction *recent = editor.findChild<QAction *>(QStringLiteral("History1")))
            recent->trigger();
        QTimer::singleShot(500, &editor, [&editor, file] {
            const bool saved = editor.grab().save(file);
            if (!saved)
                qCritical("No se pudo guardar la captura en %s", qPrintable(file));
            QCoreApplication::exit(saved ? 0 : 1);
        });
    });
}

} // namespace

int main(int argc, char **argv)
{
    ui::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("Quor Trazel"));
    const ui::SpanishLanguage spanish(app);
    ui::ServerWaitIndicator::install();
    ui::tellStoredValuesOutOfRange();
    ui::fitComboBoxesToTheirItems();
    TReportEditor editor(sys::programFolder());
    editor.show();
    takeScreenshotIfAsked(editor);
    return app.exec();
}
