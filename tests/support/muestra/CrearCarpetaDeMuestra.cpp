// quor_carpeta_muestra <carpeta>: makes <carpeta> a program folder for Quor ("Quor.ini" naming its
// data folder "Tablas", an engine configuration "engine.cfg") with the sample data, and the claims
// program's sample beside it (photos in "Fotos"), for pictures of the windows. Refuses a folder that exists and is not empty, so it never writes into a user's
// folder.
#include "tests/support/muestra/CarpetaDeMuestra.h"
#include "tests/support/muestra/ProgramaNuevo.h"
#include "tests/support/muestra/ReclamosDeMuestra.h"

#include <QApplication>
#include <QDir>

#include <cstdio>
#include <stdexcept>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Uso: quor_carpeta_muestra <carpeta nueva o vacía>\n");
        return 2;
    }
    ProgramaNuevo programa(QString::fromLocal8Bit(argv[1]));
    if (!programa.error().isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(programa.error()));
        return 2;
    }
    try {
        LlenarCarpetaDeMuestra(programa.dm());
        AgregarRubrosDeMuestra(programa.dm());
        AgregarValoresDeMuestra(programa.dm());
        const QDir carpeta(QString::fromLocal8Bit(argv[1]));
        LlenarReclamosDeMuestra(carpeta.absoluteFilePath(QStringLiteral("Tablas")), carpeta.absoluteFilePath(QStringLiteral("Fotos")));
    } catch (const std::exception &e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
