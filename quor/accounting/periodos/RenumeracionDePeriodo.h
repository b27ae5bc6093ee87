#pragma once

class TDM1;
namespace db { struct Error; }

// Posts the period row `Periodos` is editing and moves building `edificio`'s movements of period
// `anterior` to period `nuevo`, as one transaction: on failure (`error` filled) neither is
// written, and the row stays in edit with what the user typed.
bool RenumerarPeriodo(TDM1 &dm, int edificio, int anterior, int nuevo, db::Error &error);
