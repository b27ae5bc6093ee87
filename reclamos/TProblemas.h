#pragma once

#include <QString>

// One problem type of the in-memory list: a problem (Padre 0) or a sub-problem of the problem
// whose Codigo is its Padre. The main window's tree and the claim editor's combos point at them.
struct TProblemas {
    int Codigo = 0;
    int Padre = 0;
    QString Descripcion;
};
