// The liquidation of a building of 1,000 units with ten columns and balances, run and accepted
// through the data module (`Liquidar`, `AceptarLiquidacion`), against a plain SQL program doing
// the same reads and writes in one transaction. Prints "name: value" lines:
//   liquidate_accept_s  seconds of the run plus the acceptance (best of 5, each on a fresh copy)
//   liquidate_s         of which the run
//   ratio_to_raw        liquidate_accept_s / the plain SQL program's seconds (best of 5)

#include "Crudo.h"
#include "EdificioGrande.h"

#include "bench/support/Medicion.h"
#include "platform/sys/IniFile.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/liquidacion/AceptacionDeLiquidacion.h"
#include "quor/liquidation/liquidacion/LiquidacionDePlanilla.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/support/VentanaRegistrada.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <memory>

namespace {

constexpr int Repeticiones = 5;

// A program folder whose data folder "Tablas" holds one database file.
class Carpeta
{
public:
    Carpeta()
    {
        require(dir_.isValid(), "temporary folder");
        const QString programa = dir_.path() + QLatin1Char('/');
        qputenv("QUOR_HOME", programa.toUtf8());
        qputenv("QUOR_ENGINE_CONFIG", (programa + QStringLiteral("engine.cfg")).toUtf8());
        DirAplicacion = programa;
        sys::IniFile ini(programa + QStringLiteral("Quor.ini"));
        ini.writeString(QStringLiteral("Origen de datos"), QStringLiteral("DataPath"), datos());
        ini.save();
    }
    QString datos() const { return dir_.path() + QStringLiteral("/Tablas"); }
    QString base() const { return datos() + QStringLiteral("/quor.sqlite"); }
    QString copia() const { return dir_.path() + QStringLiteral("/limpia.sqlite"); }

    // The data module opened on the folder.
    std::unique_ptr<TDM1> abrir()
    {
        auto dm = std::make_unique<TDM1>(ventana_);
        DM1 = dm.get();
        dm->DataModuleCreate();
        require(DatosOK, "open the data folder");
        return dm;
    }

    void restaurar(const QString &destino) const
    {
        for (const char *resto : {"", "-wal", "-shm", "-journal"})
            QFile::remove(destino + QLatin1String(resto));
        require(QFile::copy(copia(), destino), "copy the database");
    }

private:
    QTemporaryDir dir_;
    VentanaRegistrada ventana_;
};

struct Tiempos {
    double liquidar = 0, total = 0;
};

Tiempos Medir(Carpeta &carpeta)
{
    carpeta.restaurar(carpeta.base());
    std::unique_ptr<TDM1> dm = carpeta.abrir();
    require(dm->Edificios->findKey({Edificio}), "building");
    require(dm->CtaEdificio->locate(QStringLiteral("EDIFICIO;CUENTA;PLANILLA"), {Edificio, 0, 1}), "sheet");
    Tiempos t;
    QElapsedTimer reloj;
    reloj.start();
    try {
        Liquidar(*dm, ColumnasDelEdificio(*dm));
        t.liquidar = reloj.nsecsElapsed() / 1e9;
        AceptarLiquidacion(*dm, {false, QStringLiteral("Enero 2026")});
    } catch (const FallaDePlanilla &falla) {
        std::fprintf(stderr, "liquidation failed: %s\n", qPrintable(falla.mensaje));
        std::exit(1);
    }
    t.total = reloj.nsecsElapsed() / 1e9;
    dm->CerrarTablas();
    DM1 = nullptr;
    return t;
}

} // namespace

int main(int argc, char **argv)
{
    runHeadless();
    QApplication app(argc, argv);
    const ui::ScriptedAnswers respuestas;
    Carpeta carpeta;
    {
        std::unique_ptr<TDM1> dm = carpeta.abrir();
        try {
            LlenarEdificioGrande(*dm);
        } catch (const FallaDePlanilla &falla) {
            std::fprintf(stderr, "building failed: %s\n", qPrintable(falla.mensaje));
            return 1;
        }
        dm->CerrarTablas();
        DM1 = nullptr;
    }
    require(QFile::copy(carpeta.base(), carpeta.copia()), "keep a clean copy");

    Tiempos mejor{1e9, 1e9};
    double crudo = 1e9;
    for (int i = 0; i < Repeticiones; ++i) {
        const Tiempos t = Medir(carpeta);
        std::fprintf(stderr, "layer: run %.3f s, run + acceptance %.3f s\n", t.liquidar, t.total);
        if (t.total < mejor.total)
            mejor = t;
        const QString archivo = carpeta.datos() + QStringLiteral("/crudo.sqlite");
        carpeta.restaurar(archivo);
        const double c = LiquidarCrudo(archivo);
        std::fprintf(stderr, "raw: %.3f s\n", c);
        crudo = std::min(crudo, c);
    }
    std::printf("liquidate_accept_s: %.3f\n", mejor.total);
    std::printf("liquidate_s: %.3f\n", mejor.liquidar);
    std::printf("ratio_to_raw: %.2f\n", mejor.total / crudo);
    return 0;
}
