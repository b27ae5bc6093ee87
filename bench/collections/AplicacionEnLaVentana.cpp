#include "AplicacionEnLaVentana.h"

#include "OficinaDeCobranzas.h"

#include "bench/support/CarpetaDeMedicion.h"
#include "quor/collections/caja/TFormCobranzas.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <cstdio>

int MedirAplicacionEnLaVentana()
{
    CarpetaDeMedicion carpeta(LlenarOficina);
    QTemporaryDir programa;
    require(programa.isValid(), "program folder");
    DirAplicacion = programa.path() + QLatin1Char('/');
    const QString archivo = programa.filePath(QStringLiteral("RI260314.txt"));
    {
        QFile f(archivo);
        require(f.open(QIODevice::WriteOnly) && f.write(ArchivoDeLaOficina()) > 0, "write the file");
    }

    const ui::ScriptedAnswers respuestas;
    TFormCobranzas ventana;
    ventana.show();
    QApplication::processEvents();
    constexpr int ModoRipsa = 3;
    ventana.CBTipo->setCurrentIndex(ModoRipsa);
    ventana.CBTipoChange();
    QApplication::processEvents();

    QElapsedTimer reloj;
    reloj.start();
    ventana.ArchivoElegido(archivo);
    QApplication::processEvents();
    const double lectura = reloj.nsecsElapsed() / 1e9;
    const double memoriaAlLeer = peakMegabytes();
    require(ventana.BitBtn1->isEnabled(), "read the file into the list");

    reloj.restart();
    ventana.BitBtn1->click();
    const double aplicacion = reloj.nsecsElapsed() / 1e9;
    QApplication::processEvents();
    const double hastaQuieta = reloj.nsecsElapsed() / 1e9;
    require(!respuestas.messages().isEmpty() && respuestas.last().text.startsWith(QStringLiteral("Terminado.")),
            "apply the list");

    std::printf("window_read_s: %.3f\n", lectura);
    std::printf("window_read_peak_rss_mb: %.1f\n", memoriaAlLeer);
    std::printf("window_apply_s: %.3f\n", aplicacion);
    std::printf("window_idle_s: %.3f\n", hastaQuieta);
    std::printf("window_movements: %d\n", carpeta.dm().Movimientos->recordCount());
    std::printf("window_peak_rss_mb: %.1f\n", peakMegabytes());
    return 0;
}
