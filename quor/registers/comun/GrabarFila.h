#pragma once

class QString;
class QVariant;

namespace db { class Table; }

// Posts the row being edited or inserted; when the post is refused, cancels it and throws
// ErrorRegistros with the engine's message.
void GrabarFila(db::Table &tabla);

// Writes `valor` into field `campo` of the row being edited or inserted; when the field refuses it,
// cancels the row and throws ErrorRegistros with the field's words, so no caller goes on as if it
// were written.
void PonerCampo(db::Table &tabla, const QString &campo, const QVariant &valor);
