/*
 * Times the import window as a user would drive it: a file is written and chosen, its list is
 * shown, and the accept button is clicked. A helper owns the window and the scripted answers, and
 * elegir has to come before aceptar, because the click applies the list elegir loaded. Two filled
 * offices are used in turn: the first takes two consecutive months through the window, while the
 * second has its first month booked directly and only the next one applied through the window.
 */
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

namespace {

// The desk's window over the folder open now, shown, its import panel in mode RIPSA.
class VentanaDeMedicion
{
public:
    explicit VentanaDeMedicion(const QTemporaryDir &programa) : programa_(programa)
    {
        ventana_.show();
        QApplication::processEvents();
        constexpr int ModoRipsa = 3;
        ventana_.CBTipo->setCurrentIndex(ModoRipsa);
        // Called once the combo already holds index 3, so the change handler finds the new mode
        // selected.
        ventana_.CBTipoChange();
        QApplication::processEvents();
    }

    // The office's file of `dia` (yyyymmdd) written in the program folder as `nombre`, chosen, and
    // its list shown: the seconds from the choice to the list shown.
    double elegir(const char *dia, const char *nombre)
    {
        const QString archivo = programa_.filePath(QString::fromLatin1(nombre));
        {
            // The inner scope destroys the QFile, which flushes and closes it, before the window
            // opens the same path; the writing also stays outside the clock.
            QFile f(archivo);
            require(f.open(QIODevice::WriteOnly) && f.write(ArchivoDeLaOficina(dia)) > 0, "write the file");
        }
        QElapsedTimer reloj;
        reloj.start();
        ventana_.ArchivoElegido(archivo);
        QApplication::processEvents();
        const double segundos = reloj.nsecsElapsed() / 1e9;
        require(ventana_.BitBtn1->isEnabled(), "read the file into the list");
        return segundos;
    }

    // "Aceptar" clicked up to its closing "Terminado.": its seconds, and those up to the window
    // idle again, its events handled.
    std::pair<double, double> aceptar()
    {
        QElapsedTimer reloj;
        reloj.start();
        ventana_.BitBtn1->click();
        const double aplicacion = reloj.nsecsElapsed() / 1e9;
        QApplication::processEvents();
        const double hastaQuieta = reloj.nsecsElapsed() / 1e9;
        // Checked after both times are taken. The isEmpty test comes first because last() needs at
        // least one message.
        require(!respuestas_.messages().isEmpty() && respuestas_.last().text.startsWith(QStringLiteral("Terminado.")),
                "apply the list");
        return {aplicacion, hastaQuieta};
    }

private:
    const QTemporaryDir &programa_;
    // Declared before the window, so the answers are in place while the window is constructed and
    // outlive its destruction.
    const ui::ScriptedAnswers respuestas_;
    TFormCobranzas ventana_;
};

} // namespace

int MedirAplicacionEnLaVentana()
{
    QTemporaryDir programa;
    require(programa.isValid(), "program folder");
    // Set before either window is built; path() carries no trailing slash, so one is added.
    DirAplicacion = programa.path() + QLatin1Char('/');
    {
        CarpetaDeMedicion carpeta(LlenarOficina);
        VentanaDeMedicion ventana(programa);
        const double lectura = ventana.elegir("20260314", "RI260314.txt");
        // A peak never goes down, so it has to be read before the click for the reading step to
        // have a figure of its own.
        const double memoriaAlLeer = peakMegabytes();
        const auto [aplicacion, hastaQuieta] = ventana.aceptar();
        std::printf("window_read_s: %.3f\n", lectura);
        std::printf("window_read_peak_rss_mb: %.1f\n", memoriaAlLeer);
        std::printf("window_apply_s: %.3f\n", aplicacion);
        std::printf("window_idle_s: %.3f\n", hastaQuieta);
        // Counted before the second month adds its own rows, since main.cpp compares it with the
        // first month booked without a window.
        std::printf("window_movements: %d\n", carpeta.dm().Movimientos->recordCount());
        std::printf("window_peak_rss_mb: %.1f\n", peakMegabytes());

        LiquidarOtroMes(carpeta.dm());
        ventana.elegir("20260414", "RI260414.txt");
        std::printf("window_second_month_apply_s: %.3f\n", ventana.aceptar().first);
    }
    CarpetaDeMedicion carpeta(LlenarOficina);
    AplicarElMes(carpeta.dm(), "20260314", "RI260314.txt");
    OlvidarEntradasDeLosPagos(carpeta.dm());
    LiquidarOtroMes(carpeta.dm());
    VentanaDeMedicion ventana(programa);
    ventana.elegir("20260414", "RI260414.txt");
    std::printf("window_unrecorded_month_apply_s: %.3f\n", ventana.aceptar().first);
    return 0;
}
