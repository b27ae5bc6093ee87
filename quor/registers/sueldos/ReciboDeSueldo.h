#pragma once

#include "quor/registers/sueldos/TTipoSueldosD.h"

#include <QDate>
#include <QString>

#include <optional>

class TDM1;

// The rules of the caretakers' pay slips, on the data module's shared objects: `Sueldos` filtered
// to one caretaker, `SueldosD` following its current slip, `SueldosConceptos` the catalogue and
// `Encargados` standing on the caretaker. Each operation that writes is one transaction; a refusal
// or a write the data folder refused throws ErrorRegistro with the Spanish message and leaves
// nothing half-written.

// The concept code of a number: four digits with leading zeros (10 -> "0010", 1234 -> "1234").
QString CodigoConcepto(int numero);

// "" for no line, "Total: 1 concepto." for one, "Total: <n> conceptos." for more.
QString TextoCantidadConceptos(int lineas);

// Filters the slips to the caretaker `encargado` and stands on the last one.
void FiltrarSueldos(TDM1 &dm, int encargado);

// The number of the next slip: the current (last) slip's number + 1; nothing when the caretaker
// has no slip or the last one has no number (the user is then asked for one).
std::optional<int> NumeroReciboSiguiente(TDM1 &dm);

// Why `texto`, typed as a slip's number, cannot be one: "Debe ingresarse un número de recibo." when
// empty, "Debe ingresarse un número de recibo válido." when it is no whole number, or what the
// number's column refuses (a number below zero); empty when it can.
QString RechazoDeNumeroDeRecibo(TDM1 &dm, const QString &texto);

// The period a new slip proposes: the month's name, a blank and the year of `hoy`.
QString PeriodoPropuesto(const QDate &hoy);

// Makes the caretaker's new slip from the current (last) one: its payment data, its totals and
// its lines, the place and date of payment after the administrator's address, the deposit month
// of the previous period and the deposit date 30 days after the previous one (after `hoy` when it
// has none). The slips are filtered again and the new slip is current. `encargado` is the current
// row of `Encargados`.
void CrearRecibo(TDM1 &dm, int numero, const QString &periodo, const QDate &hoy);

// The totals of a recomputed slip.
struct TotalesRecibo {
    double conRetenciones = 0;
    double exentas = 0;     // the rounding included
    double descuentos = 0;
    double neto = 0;
    int lineas = 0;
};

// Recomputes the current slip: every percentage deduction as its units' percent of the
// remunerations subject to withholding (four decimals, half to even), the totals, the
// "REDONDEO" line that lifts the net to the next whole peso, the slip's totals and the
// caretaker's gross and net pay.
TotalesRecibo RecalcularRecibo(TDM1 &dm);

// The concept chosen for a line, with what the line gets.
struct LineaElegida {
    int concepto = 0;    // `ID` of the concept
    double unidades = 0; // stored only when above 0
    double importe = 0;  // into the column of the concept's kind
};

// Adds a line to the current slip and recomputes; refused with "Ya existe el código " + the
// four-digit code when the slip has that concept already.
void AgregarLineaRecibo(TDM1 &dm, const LineaElegida &linea);
// Writes the line of that concept (added when the slip lacks it) and recomputes.
void ModificarLineaRecibo(TDM1 &dm, const LineaElegida &linea);
// Deletes the current line, when the slip has lines, and recomputes.
void BorrarLineaRecibo(TDM1 &dm);

// The lines of the current slip; a read of them that fails throws ErrorRegistro.
ListaSueldosD LineasDelRecibo(TDM1 &dm);
// Adds to the current slip each line whose concept it lacks (units and amounts only when not
// zero); returns how many were added. The totals are not recomputed.
int PegarLineas(TDM1 &dm, const ListaSueldosD &lineas);

// Deletes the current slip with its lines and filters the caretaker's slips again.
void BorrarRecibo(TDM1 &dm);
