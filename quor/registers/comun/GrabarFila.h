#pragma once

namespace db { class Table; }

// Posts the row being edited or inserted; when the post is refused, cancels it and throws
// ErrorRegistros with the engine's message.
void GrabarFila(db::Table &tabla);
