#pragma once

#include "platform/ui/DBGrid.h"

// The columns in which the windows show the lines of a pay slip.
QList<ui::DBGrid::Column> ColumnasDeLineas();
