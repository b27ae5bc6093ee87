#pragma once

#include "platform/db/storage/Error.h"

#include <QString>

class TDM1;

// The account code a building's account is given first: "0" + two digits of the building + the
// account digit. The two digits are the code for codes up to 99 and the code - 100 from 100 on,
// "0"-padded to two (longer numbers stay whole); the text is cut to the four characters the field
// holds. (5, 1) gives "0051", (105, 0) "0050", (205, 1) "0105": such a code may be another
// building's, and CompletarAltaDeEdificio then gives the account another.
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
