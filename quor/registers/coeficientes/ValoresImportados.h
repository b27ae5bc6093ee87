#pragma once

#include <QString>

#include <optional>

// What a roster cell writes into an owner's numeric fields. Both throw ErrorRegistros
// "\"<celda>\" no es un importe válido." for a text that cannot be read as an amount.

// A coefficient: nothing for an empty cell. In a column of fixed amounts the decimal separator is
// normalised first ("1.234,50" -> 1234.5) and the value rounded to four decimals; a proration
// coefficient is read as written, a "%" dividing by 100 ("3.5%" -> 0.035).
std::optional<double> CoeficienteImportado(const QString &celda, bool fijo);
// A surface: thousands separators and # $ % dropped, a "%" divides by 100, empty gives 0.
double SuperficieImportada(const QString &celda);
// A debt: the decimal separator normalised, rounded to four decimals; 0 when it cannot be read.
double DeudaImportada(const QString &celda);
