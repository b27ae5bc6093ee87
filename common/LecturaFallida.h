#pragma once

#include <QString>

// The text of a read that failed, told as such and never as something missing ("no existe",
// "falta", "no se encontró"): "No se pudo leer <que>: <motivo>", and that no data changed. `que`
// names one thing ("la tabla de rubros", "el propietario 1008").
QString NoSePudoLeer(const QString &que, const QString &motivo);
