// quor_carpeta_muestra <carpeta>: makes <carpeta> a program folder for Quor ("Quor.ini" naming its
// data folder "Tablas", an engine configuration "engine.cfg") with the sample data, three months of
// an office's work, the payment networks' files of the day, the country list the program ships
// ("Paises.dat") and the claims program's sample beside it (photos in "Fotos"), for pictures of
// the windows. Refuses a folder that exists and is not
// empty, so it never writes into a user's folder.
// quor_carpeta_muestra --vacia <carpeta>: the same program folder with its tables made and empty,
// as a new office starts.
#include "tests/support/muestra/ArchivosDeCobranzaDeMuestra.h"
#include "tests/support/muestra/CarpetaDeMuestra.h"
#include "tests/support/muestra/ProgramaNuevo.h"
#include "tests/support/muestra/ReclamosDeMuestra.h"
#include "tests/support/muestra/TrabajoDeMuestra.h"

#include "platform/sys/Clock.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <stdexcept>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const bool vacia = argc == 3 && qstrcmp(argv[1], "--vacia") == 0;
    if (argc != 2 && !vacia) {
        std::fprintf(stderr, "Uso: quor_carpeta_muestra [--vacia] <carpeta nueva o vacía>\n");
        return 2;
    }
    ProgramaNuevo programa(QString::fromLocal8Bit(argv[argc - 1]));
    if (!programa.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(programa.error()));
        return 2;
    }
    if (vacia)
        return 0;
    const sys::Clock::Override dia(DiaDeLaMuestra);
    try {
        TrabajarEnLaMuestra(programa.dm());
        if (!EscribirArchivosDeCobranza(programa.dm(), QString::fromLocal8Bit(argv[1])))
            throw std::runtime_error("No se pudieron escribir los archivos de cobranza de muestra.");
        LlenarCarpetaDeMuestra(programa.dm());
        AgregarValoresDeMuestra(programa.dm());
        const QDir carpeta(QString::fromLocal8Bit(argv[1]));
        if (!QFile::copy(QStringLiteral(QUOR_PAISES), carpeta.absoluteFilePath(QStringLiteral("Paises.dat"))))
            throw std::runtime_error("No se pudo copiar la lista de países.");
        LlenarReclamosDeMuestra(carpeta.absoluteFilePath(QStringLiteral("Tablas")), carpeta.absoluteFilePath(QStringLiteral("Fotos")));
    } catch (const FallaDePlanilla &falla) {
        std::fprintf(stderr, "%s\n", qPrintable(falla.mensaje));
        return 1;
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
