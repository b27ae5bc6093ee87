#pragma once

#include <QString>

class TDM1;

// The catalogue of pay concepts ("Conceptos.DB") and the amount a line of a concept proposes.

// What the concept dialog edits.
struct DatosConcepto {
    int numero = 0;  // 1 to 9999; `ID`, and `CODIGO` with four digits
    QString concepto;
    double unidades = 0;
    double valor = 0;
    int tipo = 1;    // 0 "Título", 1 with withholdings, 2 exempt, 3 deduction
    bool fijo = false;
    bool porcentual = false;
};

// The concept numbered `numero`; refused with "Ya existe un concepto con ese código" when that
// number exists.
void AgregarConcepto(TDM1 &dm, const DatosConcepto &datos);
// Writes the current concept. Its number may change only to a free one and only while no slip
// line uses the old number, so the lines keep finding their concept.
void ModificarConcepto(TDM1 &dm, const DatosConcepto &datos);
// The current concept as the dialog shows it.
DatosConcepto ConceptoActual(TDM1 &dm);

// True for the concept whose amount is the caretaker's gross pay ("SUELDO BASICO" in any case).
bool EsSueldoBasico(const QString &concepto);

// The amount a line proposes when its units change: for the basic pay, units x gross / 30 (the
// gross itself without units); otherwise units x value, or the value alone for a fixed concept.
double ImportePorUnidades(const DatosConcepto &concepto, double unidades, double bruto);
