// Applies a collection file to a data folder as "Aceptar" does, and stands still at its Nth post
// after printing "a mitad", for the test to kill it there.
// Arguments: data folder, collection file, mode, N.

#include "platform/ui/ScriptedAnswers.h"
#include "quor/collections/cobranza/RubrosDeLaCaja.h"
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "quor/collections/importacion/AsientoDeAplicacion.h"
#include "quor/collections/importacion/ConsultasDeTablas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/TestEngine.h"
#include "tests/support/VentanaRegistrada.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList argumentos = app.arguments();
    if (argumentos.size() != 5) {
        std::puts("uso: carpeta archivo modo N");
        return 2;
    }
    // On the test server, the folder is the same database as the test's own.
    TestEngine::install();
    const ui::ScriptedAnswers respuestas;
    DirDatos = argumentos.at(1);
    VentanaRegistrada ventana;
    TDM1 dm(ventana);
    DM1 = &dm;
    dm.AbrirTablas();
    QFile archivo(argumentos.at(2));
    if (!DatosOK || !archivo.open(QIODevice::ReadOnly)) {
        std::puts("sin datos");
        return 1;
    }
    ConsultasDeTablas consultas(dm);
    const int modo = argumentos.at(3).toInt();
    const ListaDeCobranza lista = LeerArchivoDeCobranza(modo, archivo.readAll(), archivo.fileName(), consultas);
    OpcionesDeAplicacion opciones;
    opciones.modo = opciones.columna = modo;
    opciones.archivo = QFileInfo(archivo.fileName()).fileName();
    opciones.rubros = LeerRubrosDeLaCaja(*dm.Rubros);
    dm.Database1->setFailureHook([parada = argumentos.at(4).toInt(), posts = 0](db::Database::FailurePoint punto) mutable {
        if (punto == db::Database::FailurePoint::Post && ++posts == parada) {
            std::puts("a mitad");
            std::fflush(stdout);
            for (;;)
                QThread::sleep(60);
        }
        return false;
    });
    try {
        const PlanDeAplicacion plan =
            PlanificarAplicacion(lista.filas, opciones, LeerLineasAplicadas(dm, lista), consultas, DialogoDeAplicacion{});
        AsentarAplicacion(dm, plan, lista);
    } catch (const FallaDePlanilla &falla) {
        std::puts(falla.mensaje.toUtf8().constData());
        return 1;
    }
    std::puts("terminado");
    return 0;
}
