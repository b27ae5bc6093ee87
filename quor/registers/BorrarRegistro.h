#pragma once

#include <QString>

namespace db { class Table; }

// Asks "¿Está seguro de querer borrar este registro?", two line breaks and the current row's
// `campo`; on Yes deletes the current row when the view has one. A delete the data folder refuses
// is told as "No se pudo borrar " + `queCosa` + ":" and the reason.
void BorrarRegistroConfirmado(db::Table &tabla, const QString &campo, const QString &queCosa);
