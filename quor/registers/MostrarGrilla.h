#pragma once

namespace db { class Table; }
namespace ui { class DBGrid; }

// Shows `tabla` in `grilla`: binds them the first time (the registers' windows are made before the
// data module and its tables) and sizes the columns to what they show.
void MostrarGrilla(ui::DBGrid *grilla, db::Table *tabla);
