#pragma once

#include "quor/registers/impositiva/HojasInformadas.h"

#include <QStringList>

#include <optional>

class TDM1;

// The unit records of a building for the tax agency: one line per unit in view of the data
// module's `Propietarios` whose covered surface is above 100 m2 and whose expenses due from
// `desde` to `hasta` (every account's liquidation rows, summed in ten-thousandths) are above $2000,
// with the alternative address falling back to the property's. Only checked ordinary sheets
// (account 0) ask for the records, and each unit is written once however many of them are checked.
struct RegistrosImpositivos {
    QStringList lineas;
    // Set when a unit's record could not be built: the lines before it stand. Set too when the
    // units or their expenses could not all be read: then no line stands (`leidos` false), as a
    // file of part of the units would pass for the building's.
    std::optional<QString> error;
    bool leidos = true;
};
RegistrosImpositivos RegistrosRG3465(TDM1 &dm, int edificio, const QList<HojaInformada> &marcadas,
                                     const QDate &desde, const QDate &hasta, const QString &dirDatos);

// The information after the unit-record export of `lineas` lines.
QString AvisoDeRegistros(int lineas);

// The spreadsheet of the checked sheets: "Código", "Unidad", "Nombre" and one column of expenses
// per sheet (titled with its period); one line per unit, matched by owner code across sheets, in
// the order the units first appear; a unit missing from a sheet has an empty cell there. Amounts
// as their plain text with "," for decimals. The first line holds the titles. A sheet whose rows
// could not all be read throws FallaDePlanilla: no sheet of part of the columns is written.
QStringList HojaDeExpensas(TDM1 &dm, int edificio, const QList<HojaInformada> &marcadas);
