#pragma once

#include "quor/slips/boletas/ReglasDeBoleta.h"

#include <QString>

#include <array>

struct ContextoDeBoletas;

// The figures that set the network slips (Pago Fácil, RIPSA, Rapipago, BAPRO) apart from the
// rules all slips share. Pure functions, so a test checks a slip's figures without printing.

// The commission of the pre-printed RIPSA stationery: as Comision, but a positive rate at or
// above the minimum amount is charged on the amount and once more on itself,
// x × c × (c / 100 + 1) / 100 (2 % of 1,000.00 is 20.40).
double ComisionCompuesta(double importe, const ContextoDeBoletas &contexto);

// The second due amount of the Pago Fácil slip with the other accounts in a memo: the capital
// raised at one and a half times the building's rate for the days between the due dates, plus
// interest and charges; the total itself, without a later second date or for a unit under legal
// action. The date is the second due date whenever it is later, even under legal action.
SegundoVencimiento RecargoPF4(const SumasDeBoleta &sumas, double total, bool enJuicio,
                              const ContextoDeBoletas &contexto);

// The legal text of a unit that the RIPSA slips leave without code: its first two letters,
// upper-cased, are "JU".
bool SinCodigoPorJuicio(const QString &textoLegal);
// The legal text that prints "UNIDAD EN JUICIO": the word JUICIO in any mix of cases.
bool UnidadEnJuicio(const QString &textoLegal);

// The number format of the slips, two decimals with thousands separators, after rounding to
// `digitos` significant digits.
QString NumeroSignificativo(double valor, int digitos);

// The coefficients line of the RIPSA slip: for column 1, and for columns 2 to 4 whose sheet
// total is not 0, the owner's coefficient × 100 with five significant digits, "% ($ ", the
// column total and ") ". Coefficient 0.025 over 10,000.00: "2.50% ($ 10,000.00) ".
QString TextoCoeficientes(const std::array<double, 4> &coeficientes, const std::array<double, 4> &totales);

// The agreement number of the slip type as the codes take it; 0 when it is no whole number (the
// dispatch refuses such a type before any slip is made).
qint64 ConvenioEntero(const ContextoDeBoletas &contexto);
