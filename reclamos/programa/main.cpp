#include "reclamos/Formularios.h"
#include "reclamos/TFormMain.h"
#include "reclamos/VentanasPorNombre.h"

#include "platform/db/EngineAlias.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboFit.h"
#include "platform/ui/ServerWaitIndicator.h"
#include "platform/ui/SpanishLanguage.h"
#include "platform/ui/StoredValueTeller.h"

#include <QApplication>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

bool Capturar(QWidget *widget, const QString &archivo)
{
    const bool guardada = widget && widget->grab().save(archivo);
    if (!guardada)
        qCritical("No se pudo guardar la captura en %s", qPrintable(archivo));
    return guardada;
}

// QUOR_SCREENSHOT=<file.png>: once the main window is up, save a picture of it and end. With
// QUOR_VENTANA=<window>, the window is opened first by its command and the picture is of it,
// taken from inside its own loop, which it then leaves.
void TomarCapturaSiSePide()
{
    const QString archivo = qEnvironmentVariable("QUOR_SCREENSHOT");
    if (archivo.isEmpty())
        return;
    const QString ventana = qEnvironmentVariable("QUOR_VENTANA");
    QTimer::singleShot(1000, FormMain, [archivo, ventana] {
        if (ventana.isEmpty()) {
            QCoreApplication::exit(Capturar(FormMain, archivo) ? 0 : 1);
            return;
        }
        const std::function<void()> comando = ComandoDeVentana(ventana);
        if (!comando) {
            qCritical("La ventana %s no se puede abrir", qPrintable(ventana));
            QCoreApplication::exit(1);
            return;
        }
        // The picture is of the window on top once it is up; then it and the windows it was
        // opened from close, one a second.
        std::optional<bool> tomada;
        QTimer mirada;
        mirada.setInterval(1000);
        QObject::connect(&mirada, &QTimer::timeout, FormMain, [&archivo, &tomada] {
            QWidget *abierta = QApplication::activeModalWidget();
            if (!abierta)
                return;
            if (!tomada)
                tomada = Capturar(abierta, archivo);
            abierta->close();
        });
        mirada.start();
        comando();
        QCoreApplication::exit(tomada.value_or(false) ? 0 : 1);
    });
}

} // namespace

int main(int argc, char **argv)
{
    ui::Application app(argc, argv);
    app.setApplicationName(QStringLiteral("Reclamos"));
    const ui::SpanishLanguage spanish(app);
    ui::ServerWaitIndicator::install();
    ui::tellStoredValuesOutOfRange();
    ui::fitComboBoxesToTheirItems();
    // Quor's tables are where Quor keeps them: the alias's folder, or the server it names.
    db::followAlias(QStringLiteral("Quor"));
    CrearFormularios();
    FormMain->showMaximized();
    TomarCapturaSiSePide();
    const int salida = app.exec();
    LiberarFormularios();
    return salida;
}
