/*
 * Scans a SQL text once from left to right and copies it to the output, changing only quoted table
 * files and named parameters. Each branch consumes a whole token (a quoted run, a parameter or a
 * word), so nothing inside quotes is taken for a parameter or a table. Along the way it lists the
 * parameters in placeholder order and the tables named, which the caller uses to bind values and
 * to look up layouts.
 */
#include "platform/db/sql/LocalSqlText.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/SqliteError.h"

namespace db {

namespace {

bool isWordChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

// The end of a quoted run that starts at `start` (a doubled quote stays inside); -1 when open.
qsizetype closingQuote(const QString &text, qsizetype start)
{
    // In 'it''s' the first inner quote is followed by another, so both are skipped and the run
    // ends at the last one.
    const QChar quote = text.at(start);
    for (qsizetype i = start + 1; i < text.size(); ++i) {
        if (text.at(i) != quote)
            continue;
        if (i + 1 < text.size() && text.at(i + 1) == quote)
            ++i;
        else
            return i;
    }
    return -1;
}

// A quoted name that is a file ("ctacte.db", "C:\Datos\CtaCte.DB") rather than a column.
bool isTableFile(const QString &name)
{
    return name.contains(u'/') || name.contains(u'\\') || name.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive);
}

} // namespace

std::optional<LocalSqlText> LocalSqlText::read(Database &database, const QString &text, Error *error)
{
    LocalSqlText result;
    // The names are fetched once for the whole text. The lookup ignores case but returns the
    // stored spelling, or an empty string when no table matches.
    const QStringList tableNames = database.tableNames();
    const auto table = [&](const QString &name) {
        for (const QString &t : tableNames)
            if (t.compare(name, Qt::CaseInsensitive) == 0)
                return t;
        return QString();
    };
    const auto note = [&](const QString &name) {
        if (!result.tables.contains(name))
            result.tables << name;
    };
    qsizetype i = 0;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'\'' || c == u'"') {
            const qsizetype end = closingQuote(text, i);
            if (end < 0) { // left for SQLite to report
                result.sql += text.mid(i);
                break;
            }
            const QString quoted = text.mid(i, end - i + 1);
            const QString inner = quoted.mid(1, quoted.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
            // Only double quotes can name a table; a run in single quotes is a value and is copied
            // as it stands. A double-quoted name that matches no table is an error only when it
            // looks like a file, since otherwise it may be a column or an alias.
            const QString found = c == u'"' ? table(Database::tableNameOf(inner)) : QString();
            if (c == u'"' && found.isEmpty() && isTableFile(inner)) {
                if (error) {
                    // The list of tables comes back empty from a server that does not answer: a
                    // question of its own tells a missing table from a database not reached.
                    Error asked;
                    database.scalar(QStringLiteral("SELECT 1"), {}, &asked);
                    *error = asked.isError() ? asked : missingTableError(inner);
                }
                return std::nullopt;
            }
            // A plain quoted name counts as a table only in its exact stored spelling, whereas a
            // file name counts in any case.
            if (!found.isEmpty() && (isTableFile(inner) || found == inner))
                note(found);
            result.sql += found.isEmpty() || !isTableFile(inner) ? quoted : Database::quoted(found);
            i = end + 1;
        } else if (c == u':' && i + 1 < text.size() && (text.at(i + 1).isLetter() || text.at(i + 1) == u'_')
                   && (i == 0 || !isWordChar(text.at(i - 1)))) {
            // The colon must be followed by a letter or underscore and not preceded by a word
            // character, so 12:30 is left alone. A name used twice gives two placeholders and two
            // entries, one for each place to bind.
            qsizetype end = i + 1;
            while (end < text.size() && isWordChar(text.at(end)))
                ++end;
            result.parameters << text.mid(i + 1, end - i - 1);
            result.sql += u'?';
            i = end;
        } else if (c == u'?') {
            // The empty name tells the caller to take the next value given by position.
            result.parameters << QString();
            result.sql += c;
            ++i;
        } else if (isWordChar(c)) {
            // The whole word is taken before the lookup, so a table CtaCte is not found inside
            // CtaCteMov. The word itself is copied unchanged.
            qsizetype end = i;
            while (end < text.size() && isWordChar(text.at(end)))
                ++end;
            const QString word = text.mid(i, end - i);
            const QString found = table(word);
            if (!found.isEmpty())
                note(found);
            result.sql += word;
            i = end;
        } else {
            result.sql += c;
            ++i;
        }
    }
    return result;
}

} // namespace db
