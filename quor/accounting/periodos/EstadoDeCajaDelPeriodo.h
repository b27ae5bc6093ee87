#pragma once

#include <QString>

class TDM1;
namespace db { struct Error; }

// Puts `Caja_Ed` on the cash statement of building `edificio`'s period `periodo`, which the
// table's filter must let through. The first time, the row is made with its opening date on the
// first day and its expenses date on the last day of the period described `descripcion`. False,
// with `error` filled and nothing written, when the row cannot be read or posted.
bool UbicarEstadoDeCaja(TDM1 &dm, int edificio, int periodo, const QString &descripcion, db::Error &error);
