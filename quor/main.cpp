#include "platform/sys/SingleInstance.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboFit.h"
#include "platform/ui/ServerWaitIndicator.h"
#include "platform/ui/StoredValueTeller.h"
#include "platform/ui/SpanishLanguage.h"
#include "quor/InstalacionDeQuor.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/TFormMain.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include <memory>
#include <optional>

namespace {

// QUOR_SCREENSHOT=<file.png>: once the main window is up, save a picture of it and end. With
// QUOR_VENTANA=<window>, the window is opened first by its command, as a user would, and the picture
// is of that window.
void TomarCapturaSiSePide()
{
    const QString archivo = qEnvironmentVariable("QUOR_SCREENSHOT");
    if (archivo.isEmpty())
        return;
    const QString ventana = qEnvironmentVariable("QUOR_VENTANA");
    const auto capturar = [archivo](QWidget *widget) {
        const bool guardada = widget && widget->grab().save(archivo);
        if (!guardada)
            qCritical("No se pudo guardar la captura en %s", qPrintable(archivo));
        return guardada;
    };
    if (ventana.isEmpty()) {
        QTimer::singleShot(1000, FormMain, [capturar] { QCoreApplication::exit(capturar(FormMain) ? 0 : 1); });
        return;
    }
    QTimer::singleShot(1000, FormMain, [ventana, capturar] {
        // A modal window runs its own loop: the picture is taken from inside it, which it then
        // leaves. A message box it shows as it opens (a missing rubro, a question) is answered
        // with its escape button, so the picture is of the window. A modeless window is pictured
        // once its command has shown it.
        auto tomada = std::make_shared<std::optional<bool>>();
        auto *mirada = new QTimer(FormMain);
        mirada->setInterval(1000);
        QObject::connect(mirada, &QTimer::timeout, FormMain, [capturar, tomada] {
            QWidget *abierta = QApplication::activeModalWidget();
            if (!abierta)
                return;
            // Once pictured, the windows it was opened from close as well.
            if (!tomada->has_value() && !qobject_cast<QMessageBox *>(abierta))
                *tomada = capturar(abierta);
            abierta->close();
        });
        mirada->start();
        const bool ejecutada = Comandos::instancia().ejecutar(ventana);
        mirada->stop();
        if (!ejecutada) {
            qCritical("La ventana %s no se puede abrir", qPrintable(ventana));
            QCoreApplication::exit(1);
            return;
        }
        if (tomada->has_value()) {
            QCoreApplication::exit(**tomada ? 0 : 1);
            return;
        }
        QTimer::singleShot(1500, FormMain, [ventana, capturar] {
            QWidget *mostrada = nullptr;
            for (QWidget *w : QApplication::topLevelWidgets())
                if (w->isVisible() && QLatin1String(w->metaObject()->className()) == ventana)
                    mostrada = w;
            QCoreApplication::exit(capturar(mostrada) ? 0 : 1);
        });
    });
}

} // namespace

int main(int argc, char **argv)
{
    ui::Application app(argc, argv);
    app.setApplicationVersion(QStringLiteral(QUOR_VERSION));
    const ui::SpanishLanguage espanol(app);
    ui::ServerWaitIndicator::install();
    ui::tellStoredValuesOutOfRange();
    ui::fitComboBoxesToTheirItems();
    InstalarQuor();
    sys::SingleInstance guardia(ProgramaDeLaInstancia());
    if (!Arrancar(guardia))
        return guardia.lastError().isEmpty() ? 0 : 1;
    TomarCapturaSiSePide();
    const int resultado = app.exec();
    delete FormMain;
    return resultado;
}
