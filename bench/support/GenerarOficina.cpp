// generar_oficina [--edificios N] [--unidades N] [--anios N] <carpeta>: makes <carpeta> a program
// folder for Quor whose data folder holds an office of that size, worked month by month since
// January 2016 (50 buildings, 2,500 units and 10 years unless told), and prints what it made.
// Refuses a folder that exists and is not empty.
#include "bench/support/GeneradorDeOficina.h"

#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/support/muestra/ProgramaNuevo.h"

#include <QApplication>
#include <QDirIterator>
#include <QElapsedTimer>

#include <cstdio>
#include <cstring>
#include <optional>

namespace {

// Reads the arguments in any order; a repeated option keeps its last value. The result is empty
// for an unknown option, a missing or non-numeric value, a second folder or no folder, and main
// then prints the usage.
std::optional<std::pair<TamanoDeOficina, QString>> Argumentos(int argc, char **argv)
{
    TamanoDeOficina tamano;
    // The option counts years while the size holds months, so the years wait here and become
    // months once the loop is done.
    int anios = tamano.meses / 12;
    QString carpeta;
    for (int i = 1; i < argc; ++i) {
        int *valor = std::strcmp(argv[i], "--edificios") == 0 ? &tamano.edificios
                     : std::strcmp(argv[i], "--unidades") == 0 ? &tamano.unidades
                     : std::strcmp(argv[i], "--anios") == 0   ? &anios
                                                              : nullptr;
        // A second bare word does not enter here, since `carpeta` is already set, and falls
        // through to the refusal below.
        if (!valor && carpeta.isEmpty() && argv[i][0] != '-') {
            carpeta = QString::fromLocal8Bit(argv[i]);
            continue;
        }
        bool numero = false;
        // The order matters: `++i` steps to the value and is compared with argc before argv[i] is
        // read, then the comma stores the number and tests whether it parsed. "--anios 0" parses
        // but is refused for being below 1.
        if (!valor || ++i == argc || (*valor = QByteArray(argv[i]).toInt(&numero), !numero) || *valor < 1)
            return std::nullopt;
    }
    // With 50 buildings, from 50 to 15,000 units are accepted.
    if (carpeta.isEmpty() || tamano.unidades < tamano.edificios || tamano.unidades > tamano.edificios * 300)
        return std::nullopt;
    tamano.meses = anios * 12;
    return std::pair{tamano, carpeta};
}

// Adds up file lengths through all subfolders, not the disk blocks they take; hidden files are not
// counted.
qint64 BytesDe(const QString &carpeta)
{
    qint64 bytes = 0;
    for (QDirIterator it(carpeta, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        bytes += it.nextFileInfo().size();
    return bytes;
}

} // namespace

int main(int argc, char **argv)
{
    // Made before the arguments are read because Qt takes its own options, such as -platform, out
    // of argc and argv.
    QApplication app(argc, argv);
    const auto argumentos = Argumentos(argc, argv);
    if (!argumentos) {
        std::fprintf(stderr, "Uso: generar_oficina [--edificios N] [--unidades N] [--anios N] <carpeta nueva o vacía>\n"
                             "(entre 1 y 300 unidades por edificio)\n");
        return 2;
    }
    const auto &[tamano, carpeta] = *argumentos;
    ProgramaNuevo programa(carpeta);
    if (!programa.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(programa.error()));
        return 2;
    }
    QElapsedTimer reloj;
    reloj.start();
    ResumenDeOficina r;
    try {
        // Progress goes to stderr, which leaves stdout with just the final figures.
        r = GenerarOficina(programa.dm(), tamano, [&reloj](const QString &linea) {
            std::fprintf(stderr, "%s (%.0f s)\n", qPrintable(linea), reloj.elapsed() / 1000.0);
        });
    } catch (const FallaDePlanilla &falla) {
        std::fprintf(stderr, "%s\n", qPrintable(falla.mensaje));
        return 1;
    }
    std::printf("edificios=%d propietarios=%d proveedores=%d\n", r.edificios, r.propietarios, r.proveedores);
    std::printf("planillas=%d liquidaciones=%d comprobantes=%d\n", r.planillas, r.liquidaciones, r.comprobantes);
    std::printf("entradas_ctacte=%d recibos=%d movimientos=%d periodos_cerrados=%d\n", r.entradas, r.recibos,
                r.movimientos, r.periodosCerrados);
    std::printf("segundos=%.0f megabytes=%.0f\n", reloj.elapsed() / 1000.0, BytesDe(carpeta) / 1048576.0);
    return 0;
}
