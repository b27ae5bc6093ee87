#pragma once

#include "platform/sys/ServerAddress.h"
#include "platform/sys/SingleInstance.h"

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>

class QWidget;

// Quor started over a fresh copy of the sample folder, as the picture tool starts it: the
// folder made by the sample program, the program folder and the engine configuration in it.
// With `Carpeta::Vacia` the folder is a new office's: its tables made and empty.
// The main window goes with it.
class QuorSobreLaMuestra
{
public:
    enum class Carpeta { DeMuestra, Vacia };
    explicit QuorSobreLaMuestra(Carpeta carpeta = Carpeta::DeMuestra);
    ~QuorSobreLaMuestra();
    QuorSobreLaMuestra(const QuorSobreLaMuestra &) = delete;
    QuorSobreLaMuestra &operator=(const QuorSobreLaMuestra &) = delete;

    // Makes the folder and starts the program up to its message loop; false when either failed.
    // With `servidor`, the folder's tables are kept on that database instead of the sample's
    // file: the program starts there as on a new office's server, its tables made empty.
    bool arrancar(const std::optional<sys::ServerAddress> &servidor = std::nullopt);
    // The same on `servidor` with the sample's rows: its tables are copied there before the program
    // starts, as an office moved onto a server.
    bool arrancarConSusFilasEn(const sys::ServerAddress &servidor);
    // The top-level windows shown once the program started (the main window among them).
    const QSet<QWidget *> &antes() const { return antes_; }

private:
    QTemporaryDir dir_;
    Carpeta datos_;
    QString carpeta_;
    bool conSusFilas_ = false;
    std::unique_ptr<sys::SingleInstance> guardia_;
    QSet<QWidget *> antes_;
};

// The windows that show while the command of `ventana` runs, as the picture tool opens it: a
// modal window is closed as soon as it is seen (and so are those it was opened from), a
// modeless one once the command has returned. Message boxes are no window of the command. Each
// window seen that does not fit its screen is added to `fuera`. Empty when the command did not run.
QStringList AbrirPorSuNombre(const QString &ventana, const QSet<QWidget *> &antes, QStringList &fuera);

// As AbrirPorSuNombre, and each window seen is handed to `visita` while it is still open (a modal
// one from inside its own loop) before it is closed. Message boxes are answered by whoever answers
// them in the test (ui::ScriptedAnswers) and are no window of the command.
QStringList RecorrerPorSuNombre(const QString &ventana, const QSet<QWidget *> &antes,
                                const std::function<void(QWidget &)> &visita);

// The names of the windows the program opens by name (those the window bars and the picture tool
// open), in the order the program makes them; the main window is not among them.
QStringList VentanasPorSuNombre();
