#include "reclamos/Formularios.h"
#include "reclamos/TFormABM.h"
#include "reclamos/TFormMain.h"

#include "platform/db/EngineAlias.h"
#include "platform/ui/ComboFit.h"
#include "platform/ui/ServerWaitIndicator.h"
#include "platform/ui/SpanishLanguage.h"
#include "platform/ui/StoredValueTeller.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QTimer>

#include <functional>
#include <optional>

namespace {

// What opens each window, as a person opens it from the main window; nothing for a name it does
// not know.
std::function<void()> Comando(const QString &ventana)
{
    if (ventana == u"TFormFoto")
        // The photo viewer opens by "Maximizar imagen" in the claim editor of a claim with a
        // photo: the first one the state "Fotos" lists.
        return [] {
            const int fotos = FormMain->CBReclamos->findText(QStringLiteral("Fotos"));
            FormMain->CBReclamos->setCurrentIndex(fotos);
            emit FormMain->CBReclamos->activated(fotos);
            QTimer::singleShot(0, FormABM, [] { FormABM->BtnMaximizar->click(); });
            FormMain->BtnModificar->click();
        };
    const std::pair<const char *, QObject *> comandos[] = {
        {"TFormEdificios", FormMain->Consorcios},     {"TFormPropietarios", FormMain->Propietarios},
        {"TFormProveedores", FormMain->Proveedores}, {"TFormABMSector", FormMain->SectoresComunes},
        {"TFormABMRef", FormMain->Reglamentos},      {"TFormProblemas", FormMain->Problemas},
        {"TFormParametros", FormMain->OrigenDeDatos}, {"TFormAdmin", FormMain->Personalizar},
        {"TFormAntecedentes", FormMain->BtnAntecedentes}, {"TFormABM", FormMain->NuevoReclamo},
        {"TAboutBox", FormMain->Acerca},             {"TFormReporteReclamos", FormMain->Imprimir},
        {"TFormConsulta", FormMain->Consultas},
    };
    for (const auto &[nombre, comando] : comandos)
        if (ventana == QLatin1String(nombre)) {
            if (auto *accion = qobject_cast<QAction *>(comando))
                return [accion] { accion->trigger(); };
            return [boton = static_cast<QAbstractButton *>(comando)] { boton->click(); };
        }
    return {};
}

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
        const std::function<void()> comando = Comando(ventana);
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
    QApplication app(argc, argv);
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
