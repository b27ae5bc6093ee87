#include "platform/sys/SingleInstance.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/registers/consejo/VentanasConsejo.h"
#include "quor/registers/encargados/VentanasEncargados.h"
#include "quor/registers/juicios/VentanasJuicios.h"

#include <QApplication>
#include <QTimer>

namespace {

// QUOR_SCREENSHOT=<file.png>: once the main window is up, save a picture of it and end.
void TomarCapturaSiSePide()
{
    const QString archivo = qEnvironmentVariable("QUOR_SCREENSHOT");
    if (archivo.isEmpty())
        return;
    QTimer::singleShot(1000, FormMain, [archivo] {
        const bool guardada = FormMain->grab().save(archivo);
        if (!guardada)
            qCritical("No se pudo guardar la captura en %s", qPrintable(archivo));
        QCoreApplication::exit(guardada ? 0 : 1);
    });
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    app.setApplicationVersion(QStringLiteral(QUOR_VERSION));
    sys::SingleInstance guardia(ProgramaDeLaInstancia());
    RegistrarVentanasJuicios();
    RegistrarVentanasConsejo();
    RegistrarVentanasEncargados();
    if (!Arrancar(guardia))
        return guardia.lastError().isEmpty() ? 0 : 1;
    TomarCapturaSiSePide();
    const int resultado = app.exec();
    delete FormMain;
    return resultado;
}
