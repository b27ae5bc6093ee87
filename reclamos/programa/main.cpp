#include "reclamos/Formularios.h"
#include "reclamos/TFormMain.h"

#include "platform/db/EngineAlias.h"
#include "platform/ui/SpanishLanguage.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QTimer>

namespace {

// The command that opens each window, as a person opens it from the main window.
QObject *Comando(const QString &ventana)
{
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
        if (ventana == QLatin1String(nombre))
            return comando;
    return nullptr;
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
        QObject *comando = Comando(ventana);
        if (!comando) {
            qCritical("La ventana %s no se puede abrir", qPrintable(ventana));
            QCoreApplication::exit(1);
            return;
        }
        bool tomada = false;
        QTimer::singleShot(1000, FormMain, [archivo, &tomada] {
            if (QWidget *abierta = QApplication::activeModalWidget()) {
                tomada = Capturar(abierta, archivo);
                abierta->close();
            }
        });
        if (auto *accion = qobject_cast<QAction *>(comando))
            accion->trigger();
        else
            static_cast<QAbstractButton *>(comando)->click();
        QCoreApplication::exit(tomada ? 0 : 1);
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Reclamos"));
    const ui::SpanishLanguage spanish(app);
    // Quor's tables are where Quor keeps them: the alias's folder, or the server it names.
    db::followAlias(QStringLiteral("Quor"));
    CrearFormularios();
    FormMain->showMaximized();
    TomarCapturaSiSePide();
    const int salida = app.exec();
    LiberarFormularios();
    return salida;
}
