#pragma once

#include "quor/collections/importacion/ListaDeCobranza.h"

#include <gtest/gtest.h>

// The panel's labels as the clerk reads them: file date, count, total, commission and net.
QStringList Etiquetas(const ListaDeCobranza &lista);

// The reading stopped at `linea` on `texto`, naming that line, and the list cannot be applied.
::testing::AssertionResult SeDetuvo(const ListaDeCobranza &lista, int linea, const QString &texto);
