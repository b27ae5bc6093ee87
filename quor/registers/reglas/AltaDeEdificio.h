#pragma once

#include "platform/db/storage/Error.h"

#include <QString>

class TDM1;

// The account code of a building's account: the building's hundreds, its last two digits and the
// account digit, cut to the four characters the field holds. Buildings up to 100 keep the codes
// stored folders know them by, "0" for the hundreds ((5, 1) gives "0051", (100, 0) "0000"); from 101
// on the hundreds are a letter, so no code is another building's ((101, 0) gives "A010", (205, 1)
// "B051", (2699, 1) "Z991"). Empty from building 2700 on, which has no code of its own.
QString CodigoDeCuenta(int edificio, int cuenta);

// What accepting a building created besides its row.
struct AltaDeEdificio {
    bool periodoCreado = false;
    QString periodo; // the new period's description ("Marzo 2026") when one was created
};

// What an accepted building needs besides its row, which is the current row of `dm.Edificios`,
// already posted (in the caller's transaction, which this one joins): for a real building (code not 0) its accounts 0 "Expensas ordinarias" and 1
// "Expensas extraordinarias" where they are missing, each under its CodigoDeCuenta, or, when another
// account carries that one, under the first code of two letters, a digit and the account digit
// ("AA00", "AA10"...) no account carries (a code names one
// account of the office: "No queda un código de cuenta libre para el consorcio N." when none is left); for any building without a current period,
// period 1 named after today's month and year, made its current period, unless a period 1 of the
// building already exists (then the building keeps no period). All of it is one transaction: true
// when written (or nothing was missing); false with `error`, nothing written, otherwise.
bool CompletarAltaDeEdificio(TDM1 &dm, AltaDeEdificio &alta, db::Error &error);
