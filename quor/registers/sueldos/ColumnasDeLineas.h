#pragma once

#include "quor/registers/GrillaDeTabla.h"

// The columns in which the windows show the lines of a pay slip.
QList<GrillaDeTabla::Columna> ColumnasDeLineas();
