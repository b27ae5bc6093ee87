/*
 * Writes and reads one computer's sticky notes through cursors separate from the caller's table
 * object. Both directions use the same PC filter, which is what confines the deletion and the
 * reading to that computer's rows.
 */
#include "quor/foundation/principal/NotasDelEquipo.h"

#include "platform/db/Table.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"

namespace {

// The filter of one computer's rows; a quote in the name is doubled so the name stays a text.
QString FiltroPC(const QString &pc)
{
    // For example O'HARA gives PC='O''HARA'. The copy is needed because replace() changes the
    // string it is called on.
    return QStringLiteral("PC='") + QString(pc).replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
}

void Poner(db::Table &t, const char *campo, const QVariant &valor)
{
    t.fieldByName(QString::fromLatin1(campo))->setValue(valor);
}

} // namespace

bool GuardarNotas(db::Table &notitas, const QList<NotaGuardada> &notas, const QString &pc, const QString &usuario,
                  const QDateTime &ahora, bool reemplazar, db::Error &error)
{
    return EscribirEnCursorPropio(notitas, FiltroPC(pc), [&](db::Table &t) {
        // `escrito` carries the outcome through the whole block: a failed deletion makes the loop
        // skip every note, a failed append leaves it, and a failed post stops the notes after it.
        // The false returned at the end reports the failure to EscribirEnCursorPropio.
        bool escrito = !reemplazar || BorrarTodas(t);
        for (const NotaGuardada &nota : notas) {
            if (!escrito || nota.texto.isEmpty())
                continue;
            escrito = t.append();
            if (!escrito)
                break;
            Poner(t, "TEXTO", nota.texto);
            Poner(t, "FECHA", ahora.date());
            Poner(t, "HORA", ahora.time());
            Poner(t, "X", nota.x);
            Poner(t, "Y", nota.y);
            Poner(t, "COLOR", nota.color);
            Poner(t, "PC", pc);
            Poner(t, "USUARIO", usuario);
            escrito = t.post();
        }
        return escrito;
    }, error);
}

std::optional<QList<NotaGuardada>> LeerNotas(db::Table &notitas, const QString &pc)
{
    QList<NotaGuardada> notas;
    CursorPropio propias(notitas.database(), notitas.tableName(), FiltroPC(pc));
    const bool leidas = RecorrerFilasOAvisar(propias, QStringLiteral("las notas guardadas"), [&](db::Table &t) {
        notas << NotaGuardada{t.fieldByName(QStringLiteral("TEXTO"))->asString(),
                              int(t.fieldByName(QStringLiteral("X"))->asInteger()),
                              int(t.fieldByName(QStringLiteral("Y"))->asInteger()),
                              int(t.fieldByName(QStringLiteral("COLOR"))->asInteger())};
    });
    // Rows gathered before a failure are dropped, so a partial list cannot pass for the full one;
    // a computer without notes gives an empty list instead.
    return leidas ? std::optional(notas) : std::nullopt;
}
