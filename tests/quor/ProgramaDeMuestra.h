#pragma once

#include "platform/sys/SingleInstance.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/principal/TFormMain.h"

#include <QSet>
#include <QTemporaryDir>

#include <functional>
#include <memory>

class QWidget;

// The whole program started over a copy of the sample folder that the window pictures use, its
// message boxes answered by `respuestas`, its main window up; the main window goes at the end.
class ProgramaDeMuestra
{
public:
    ProgramaDeMuestra();
    ~ProgramaDeMuestra();
    ProgramaDeMuestra(const ProgramaDeMuestra &) = delete;
    ProgramaDeMuestra &operator=(const ProgramaDeMuestra &) = delete;

    bool arrancado() const { return arrancado_; }

    // The classes of the windows that show while the command of `ventana` runs, as the picture
    // tool opens it: a modal window is closed as soon as it is seen (and so are those it was
    // opened from), a modeless one once the command has returned. Message boxes are no window of
    // the command. `alVerla`, when given, sees each window just before it is closed.
    QStringList abrirPorSuNombre(const QString &ventana, const std::function<void(QWidget &)> &alVerla = {});

    ui::ScriptedAnswers respuestas;

private:
    QTemporaryDir dir_;
    std::unique_ptr<sys::SingleInstance> guardia_;
    QSet<QWidget *> antes_; // the windows up once the program started
    bool arrancado_ = false;
};
