#pragma once

#include <functional>

class TFormABM;

// The program as it starts over a test folder: its data module and windows made, the main
// window shown (which opens the tables); all freed at the end.
struct ProgramaDeReclamos {
    ProgramaDeReclamos();
    ~ProgramaDeReclamos();
};

// The claim editor opened on claim `numero` of the main grid as a person does it, `accion` done
// in it, then closed with "Cancelar".
void EnElEditor(int numero, const std::function<void(TFormABM &)> &accion);
