#pragma once

#include <QString>

// The filter condition that finds the claims whose column `columna` keeps a copy of `nombre` (a
// building's or a supplier's name). A claim keeps the name whole, as wide as Quor keeps it; claims
// written before the copies took their originals' widths kept its first 30 characters, so a longer
// name is also looked for as they kept it: "((Edificio = '<name>') or (Edificio = '<first 30>'))".
QString CondicionDeNombreCopiado(const QString &columna, const QString &nombre);
