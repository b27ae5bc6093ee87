#pragma once

#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/FallaDePlanilla.h"

#include <QString>

#include <functional>

// What an operation told of its failure: what it threw, or else the last message shown.
inline QString LoQueDijo(const std::function<void()> &operacion, const ui::ScriptedAnswers &respuestas)
{
    try {
        operacion();
    } catch (const FallaDePlanilla &falla) {
        return falla.mensaje;
    }
    return respuestas.messages().isEmpty() ? QString() : respuestas.last().text;
}
