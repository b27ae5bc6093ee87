#pragma once

#include <QString>

class TDM1;

// The smaller operations of the expense-sheet window on the current sheet (`CtaEdificio`) and its
// lines (`Planillas`). Each that writes is one operation: all or nothing (FallaDePlanilla).

// The building's fixed rows of the sheet's account become the sheet's fixed lines (none when the
// sheet has none).
void CopiarConceptosFijos(TDM1 &dm);

// The subtotal of the current line's rubro (item 99999, "Subtotal:"), unless it has one. True
// when one was added. The caller runs the totals routine afterwards.
bool InsertarSubtotal(TDM1 &dm);

// A line after the current one, in its rubro, numbered between it and the next line. Nothing on
// a subtotal or on the sheet's last line. True when one was added; it is then current.
bool InsertarLinea(TDM1 &dm);

// The lines after the current one get control numbers following the current line's: titles and
// subtotals none. False (nothing done) when the current line has no number to start from.
bool GenerarNumerosDeControl(TDM1 &dm);

// LIQUIDADA of the current sheet := `liquidada`, posted.
void MarcarLiquidada(TDM1 &dm, bool liquidada);

// The accounting period the user typed for the current sheet, as PERIODO_ID. Returns false for an
// answer that is not a whole number above 0 (nothing written); an unchanged number writes nothing.
bool AsignarPeriodo(TDM1 &dm, const QString &respuesta);
