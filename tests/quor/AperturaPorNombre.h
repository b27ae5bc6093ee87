#pragma once

#include "platform/sys/ServerAddress.h"
#include "platform/sys/SingleInstance.h"

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <optional>

class QWidget;

// Quor started over a fresh copy of the sample folder, as the picture tool starts it: the
// folder made by the sample program, the program folder and the engine configuration in it.
// The main window goes with it.
class QuorSobreLaMuestra
{
public:
    QuorSobreLaMuestra();
    ~QuorSobreLaMuestra();
    QuorSobreLaMuestra(const QuorSobreLaMuestra &) = delete;
    QuorSobreLaMuestra &operator=(const QuorSobreLaMuestra &) = delete;

    // Makes the folder and starts the program up to its message loop; false when either failed.
    // With `servidor`, the folder's tables are kept on that database instead of the sample's
    // file: the program starts there as on a new office's server, its tables made empty.
    bool arrancar(const std::optional<sys::ServerAddress> &servidor = std::nullopt);
    // The top-level windows shown once the program started (the main window among them).
    const QSet<QWidget *> &antes() const { return antes_; }

private:
    QTemporaryDir dir_;
    QString carpeta_;
    std::unique_ptr<sys::SingleInstance> guardia_;
    QSet<QWidget *> antes_;
};

// The windows that show while the command of `ventana` runs, as the picture tool opens it: a
// modal window is closed as soon as it is seen (and so are those it was opened from), a
// modeless one once the command has returned. Message boxes are no window of the command. Each
// window seen that does not fit its screen is added to `fuera`. Empty when the command did not run.
QStringList AbrirPorSuNombre(const QString &ventana, const QSet<QWidget *> &antes, QStringList &fuera);
