#pragma once

#include <QString>

#include <functional>

// Runs an operation a window asked for. A FallaDePlanilla it throws is shown as an error (its own
// text, or `siNoDiceMotivo` when it carries none because a table rule has already spoken; nothing
// then when that is empty too) and gives false. With `conEspera` the hourglass shows while it runs.
bool EjecutarOperacion(const std::function<void()> &operacion, const QString &siNoDiceMotivo = {},
                       bool conEspera = false);
