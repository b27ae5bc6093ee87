// quor_carpeta_muestra <carpeta>: makes <carpeta> a program folder for Quor ("Quor.ini" naming its
// data folder "Tablas", an engine configuration "engine.cfg") with the sample data, for pictures
// of the windows. Refuses a folder that exists and is not empty, so it never writes into a user's
// folder.
#include "platform/sys/IniFile.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/datos/VentanaDeDatos.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/muestra/CarpetaDeMuestra.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <stdexcept>

namespace {

class SinVentana : public VentanaDeDatos
{
public:
    void setPanelErrorVisible(bool) override {}
    void setTextoEstadoDatos(const QString &) override {}
    void setTitulo(const QString &) override {}
    void terminarAplicacion() override {}
    void finalizarProceso() override {}
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Uso: quor_carpeta_muestra <carpeta nueva o vacía>\n");
        return 2;
    }
    const QDir carpeta(QString::fromLocal8Bit(argv[1]));
    if (carpeta.exists() && !carpeta.isEmpty()) {
        std::fprintf(stderr, "La carpeta %s no está vacía.\n", argv[1]);
        return 2;
    }
    if (!QDir().mkpath(carpeta.absolutePath()))
        return 1;
    const QString programa = carpeta.absolutePath() + QLatin1Char('/');
    qputenv("QUOR_HOME", programa.toUtf8());
    qputenv("QUOR_ENGINE_CONFIG", (programa + QStringLiteral("engine.cfg")).toUtf8());
    DirAplicacion = programa;
    sys::IniFile ini(programa + QStringLiteral("Quor.ini"));
    ini.writeString(QStringLiteral("Origen de datos"), QStringLiteral("DataPath"), programa + QStringLiteral("Tablas"));
    ini.save();

    const ui::ScriptedAnswers respuestas;
    SinVentana ventana;
    TDM1 dm(ventana);
    DM1 = &dm;
    dm.DataModuleCreate();
    if (!DatosOK) {
        std::fprintf(stderr, "La carpeta de datos de muestra no se pudo abrir.\n");
        return 1;
    }
    try {
        LlenarCarpetaDeMuestra(dm);
        AgregarRubrosDeMuestra(dm);
        AgregarValoresDeMuestra(dm);
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    dm.CerrarTablas();
    DM1 = nullptr;
    return 0;
}
