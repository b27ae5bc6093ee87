// A RIPSA collection file of 50,000 payments (OficinaDeCobranzas.h) read into the import list and
// applied as "Aceptar" applies it: planned, then written in one transaction through the data
// module's tables; then the next month's file over the folder that holds the first, and over one
// whose first month an earlier version booked (with no record of the entries each payment wrote);
// and, measured first in a process of its own, the same file applied through the desk's window
// (AplicacionEnLaVentana.h). Prints "name: value" lines:
//   lines          payments in the file
//   read_s         seconds to read the file into the list
//   apply_s        seconds to apply the whole list as "Aceptar" does (our goal: under 2): read
//                  which payments earlier runs booked, plan, write
//   booked_s       of which reading which payments earlier runs booked
//   plan_s         of which planning (our goal: under 0.5)
//   movements      ledger movements written
//   second_month_apply_s      seconds to apply the next month's file of every owner, charged
//                             again, over the folder holding the first month
//   unrecorded_month_apply_s  the same over a folder whose first month has no record of the
//                             entries each payment wrote
//   small_file_apply_s        a file of 10 of those owners over that folder
//   second_month_ratio        second_month_apply_s / apply_s (our goal: at most 1.5)
//   unrecorded_month_ratio    unrecorded_month_apply_s / apply_s (our goal: at most 1.5)
//   peak_rss_mb    peak resident memory of the process
//   window_...     the window's figures
//   window_apply_ratio  window_apply_s / apply_s (our goal: at most 1.5)
//   window_peak_ratio   window_peak_rss_mb / peak_rss_mb (our goal: at most 1)
// With --ventana, only the window's figures.

#include "AplicacionEnLaVentana.h"
#include "OficinaDeCobranzas.h"

#include "bench/support/CarpetaDeMedicion.h"
#include "quor/collections/importacion/ArchivoDeCobranza.h"
#include "quor/collections/importacion/ConsultasDeTablas.h"
#include "quor/foundation/datos/TDM1.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QPair>
#include <QProcess>

#include <cstdio>
#include <cstring>

namespace {

struct Figuras {
    double lectura = 0, aplicacion = 0, aplicadas = 0, planificacion = 0, memoria = 0;
    double segundoMes = 0, mesSinRegistros = 0, archivoChico = 0;
    int lineas = 0, movimientos = 0;
};

Figuras MedirAplicacion()
{
    Figuras f;
    {
        CarpetaDeMedicion carpeta(LlenarOficina);
        ConsultasDeTablas consultas(carpeta.dm());
        QElapsedTimer reloj;
        reloj.start();
        const ListaDeCobranza lista = LeerArchivoDeCobranza(3, ArchivoDeLaOficina(), QStringLiteral("RI260314.txt"), consultas);
        f.lectura = reloj.nsecsElapsed() / 1e9;
        require(lista.aceptable && lista.filas.size() == PagosDeLaOficina, "read the file");

        const AplicacionDelMes primerMes = AplicarElMes(carpeta.dm(), "20260314", "RI260314.txt");
        f.aplicacion = primerMes.segundos;
        f.aplicadas = primerMes.aplicadas;
        f.planificacion = primerMes.planificacion;
        f.lineas = int(lista.filas.size());
        f.movimientos = carpeta.dm().Movimientos->recordCount();
        f.memoria = peakMegabytes();

        LiquidarOtroMes(carpeta.dm());
        f.segundoMes = AplicarElMes(carpeta.dm(), "20260414", "RI260414.txt").segundos;
    }
    {
        CarpetaDeMedicion carpeta(LlenarOficina);
        AplicarElMes(carpeta.dm(), "20260314", "RI260314.txt");
        OlvidarEntradasDeLosPagos(carpeta.dm());
        LiquidarOtroMes(carpeta.dm());
        f.archivoChico = AplicarElMes(carpeta.dm(), "20260410", "RI260410.txt", 10).segundos;
        f.mesSinRegistros = AplicarElMes(carpeta.dm(), "20260414", "RI260414.txt").segundos;
    }
    return f;
}

// The window's figures, measured by this program in a process of its own: its lines as printed,
// and each figure by name. Measured before anything else here, while this process is small: the
// new process starts as a copy of it, and the peak memory the system tells it counts that copy.
QPair<QByteArray, QHash<QString, double>> MedirVentana(const char *programa)
{
    QProcess medicion;
    medicion.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    medicion.start(QString::fromLocal8Bit(programa), {QStringLiteral("--ventana")});
    require(medicion.waitForFinished(-1) && medicion.exitCode() == 0, "measure the window");
    const QByteArray lineas = medicion.readAllStandardOutput();
    QHash<QString, double> figuras;
    for (const QByteArray &linea : lineas.split('\n'))
        if (const qsizetype dos = linea.indexOf(": "); dos > 0)
            figuras.insert(QString::fromLatin1(linea.left(dos)), linea.mid(dos + 2).toDouble());
    return {lineas, figuras};
}

} // namespace

int main(int argc, char **argv)
{
    runHeadless();
    QApplication app(argc, argv);
    if (argc == 2 && std::strcmp(argv[1], "--ventana") == 0)
        return MedirAplicacionEnLaVentana();
    const auto [lineasDeLaVentana, ventana] = MedirVentana(argv[0]);
    const Figuras f = MedirAplicacion();
    std::printf("lines: %d\n", f.lineas);
    std::printf("read_s: %.3f\n", f.lectura);
    std::printf("apply_s: %.3f\n", f.aplicacion);
    std::printf("booked_s: %.3f\n", f.aplicadas);
    std::printf("plan_s: %.3f\n", f.planificacion);
    std::printf("movements: %d\n", f.movimientos);
    std::printf("second_month_apply_s: %.3f\n", f.segundoMes);
    std::printf("unrecorded_month_apply_s: %.3f\n", f.mesSinRegistros);
    std::printf("small_file_apply_s: %.3f\n", f.archivoChico);
    std::printf("second_month_ratio: %.2f\n", f.segundoMes / f.aplicacion);
    std::printf("unrecorded_month_ratio: %.2f\n", f.mesSinRegistros / f.aplicacion);
    std::printf("peak_rss_mb: %.1f\n", f.memoria);
    std::printf("%s", lineasDeLaVentana.constData());
    require(int(ventana.value(QStringLiteral("window_movements"))) == f.movimientos, "the window booked as the list");
    std::printf("window_apply_ratio: %.2f\n", ventana.value(QStringLiteral("window_apply_s")) / f.aplicacion);
    std::printf("window_peak_ratio: %.2f\n", ventana.value(QStringLiteral("window_peak_rss_mb")) / f.memoria);
    return 0;
}
