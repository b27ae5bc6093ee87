#pragma once

#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/support/VentanaRegistrada.h"

#include <QString>

#include <memory>

// A new program folder for Quor that a tool fills: "Quor.ini" naming its data folder "Tablas", an
// engine configuration "engine.cfg", and the data module open on the new, empty data folder, its
// messages answered by themselves. A folder that exists and is not empty is refused, so a tool
// never writes into a user's folder. Make the application object first.
class ProgramaNuevo
{
public:
    explicit ProgramaNuevo(const QString &carpeta);
    ~ProgramaNuevo();
    ProgramaNuevo(const ProgramaNuevo &) = delete;
    ProgramaNuevo &operator=(const ProgramaNuevo &) = delete;

    // Why the folder could not be made or opened; empty when the data module is open.
    const QString &error() const { return error_; }
    TDM1 &dm() { return *dm_; }

private:
    const ui::ScriptedAnswers respuestas_;
    VentanaRegistrada ventana_;
    std::unique_ptr<TDM1> dm_;
    QString error_;
};
