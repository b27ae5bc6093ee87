/*
 * Turns SQLite's SQL into PostgreSQL's in one pass from left to right, without building a syntax
 * tree, and tells from the words of a statement whether it writes. The pass copies the text piece
 * by piece and looks ahead a word or two only after IS, OR and REINDEX. Quoted runs and line
 * comments are taken whole, so that a ? or a keyword inside them is not rewritten. No state
 * outlives a call: the numbers of the parameters start again at $1 in each, and the values must be
 * bound in the order of the text.
 */
#include "platform/db/storage/PostgresSql.h"

#include <QStringList>

namespace db::PostgresSql {

namespace {

bool isWordChar(QChar c)
{
    return c.isLetterOrNumber() || c == u'_' || c == u'$';
}

// The end (one past) of the quoted run, comment or word that starts at `at`.
qsizetype endOfQuoted(const QString &sql, qsizetype at)
{
    const QChar quote = sql.at(at);
    qsizetype i = at + 1;
    while (i < sql.size()) {
        if (sql.at(i) == quote) {
            // A doubled quote is a quote inside the run: 'it''s' is one run of seven characters,
            // not two texts.
            if (i + 1 < sql.size() && sql.at(i + 1) == quote) {
                i += 2;
                continue;
            }
            return i + 1;
        }
        ++i;
    }
    // A run that is never closed reaches to the end of the text.
    return i;
}

qsizetype endOfWord(const QString &sql, qsizetype at)
{
    while (at < sql.size() && isWordChar(sql.at(at)))
        ++at;
    return at;
}

qsizetype skipSpace(const QString &sql, qsizetype at)
{
    while (at < sql.size() && sql.at(at).isSpace())
        ++at;
    return at;
}

// The word at `at` in upper case; empty when none starts there.
QString wordAt(const QString &sql, qsizetype at)
{
    return at < sql.size() && isWordChar(sql.at(at)) ? sql.mid(at, endOfWord(sql, at) - at).toUpper() : QString();
}

// After IS these words keep SQLite's form, which PostgreSQL reads too; DISTINCT is among them so
// that IS DISTINCT FROM is not rewritten again.
bool isComparedValue(const QString &word)
{
    static const QStringList keywords = {QStringLiteral("NULL"), QStringLiteral("TRUE"), QStringLiteral("FALSE"),
                                         QStringLiteral("UNKNOWN"), QStringLiteral("DISTINCT"), QStringLiteral("NOT")};
    return !keywords.contains(word);
}

} // namespace

QString translate(const QString &sql)
{
    QString out;
    out.reserve(sql.size() + 16);
    int parameter = 0;
    QString previousWord;
    qsizetype i = 0;
    while (i < sql.size()) {
        const QChar c = sql.at(i);
        if (c == u'\'') {
            const qsizetype end = endOfQuoted(sql, i);
            out += QStringView(sql).mid(i, end - i);
            i = end;
        } else if (c == u'"') {
            const qsizetype end = endOfQuoted(sql, i);
            out += sql.mid(i, end - i).toLower();
            i = end;
            previousWord.clear();
        } else if (c == u'-' && i + 1 < sql.size() && sql.at(i + 1) == u'-') {
            // The line break stays for the next turn of the loop, so that the comment still ends
            // there.
            const qsizetype end = sql.indexOf(u'\n', i);
            out += QStringView(sql).mid(i, end < 0 ? -1 : end - i);
            i = end < 0 ? sql.size() : end;
        } else if (c == u'?') {
            out += u'$' + QString::number(++parameter);
            ++i;
            previousWord.clear();
        } else if (isWordChar(c) && !c.isDigit()) {
            const qsizetype end = endOfWord(sql, i);
            const QString word = sql.mid(i, end - i);
            const QString upper = word.toUpper();
            out += word;
            i = end;
            if (upper == QLatin1String("IS")) {
                qsizetype next = skipSpace(sql, i);
                const bool negated = wordAt(sql, next) == QLatin1String("NOT");
                if (negated)
                    next = skipSpace(sql, endOfWord(sql, next));
                // A bracket after IS leaves the text as it is.
                const bool value = next < sql.size() && (!isWordChar(sql.at(next)) || isComparedValue(wordAt(sql, next)))
                                   && sql.at(next) != u'(' && sql.at(next) != u')';
                if (value) {
                    // The IS is already written: "a IS NOT ?" becomes "a IS DISTINCT FROM $1", the
                    // ? being numbered by the next turn.
                    out += negated ? QStringLiteral(" DISTINCT FROM ") : QStringLiteral(" NOT DISTINCT FROM ");
                    i = next;
                }
            } else if (upper == QLatin1String("OR") && previousWord == QLatin1String("UPDATE")
                       && wordAt(sql, skipSpace(sql, i)) == QLatin1String("IGNORE")) {
                // "UPDATE OR IGNORE t" loses the OR just written and the spaces before it; the
                // reading goes on after IGNORE, which gives "UPDATE t". After INSERT the words
                // stay.
                out.chop(word.size());
                i = endOfWord(sql, skipSpace(sql, i));
                while (out.endsWith(u' '))
                    out.chop(1);
            } else if (upper == QLatin1String("REINDEX") && wordAt(sql, skipSpace(sql, i)) != QLatin1String("TABLE")) {
                out += QStringLiteral(" TABLE");
            }
            previousWord = upper;
        } else {
            out += c;
            ++i;
            // Spaces keep the previous word, so UPDATE and OR may stand any distance apart.
            if (!c.isSpace())
                previousWord.clear();
        }
    }
    return out;
}

bool isReadOnly(const QString &sql)
{
    const QString first = wordAt(sql, skipSpace(sql, 0));
    static const QStringList reading = {QStringLiteral("SELECT"),  QStringLiteral("VALUES"),   QStringLiteral("SHOW"),
                                        QStringLiteral("EXPLAIN"), QStringLiteral("BEGIN"),    QStringLiteral("COMMIT"),
                                        QStringLiteral("ROLLBACK"), QStringLiteral("SAVEPOINT"), QStringLiteral("RELEASE"),
                                        QStringLiteral("END")};
    if (first == QLatin1String("WITH")) {
        // The whole text is searched, quoted texts too: a query with 'delete ' in a text counts as
        // writing.
        const QString upper = sql.toUpper();
        return !upper.contains(QLatin1String("INSERT ")) && !upper.contains(QLatin1String("UPDATE "))
            && !upper.contains(QLatin1String("DELETE "));
    }
    // A text that starts with no word, such as one opening with a comment or a bracket, counts as
    // writing.
    return reading.contains(first);
}

} // namespace db::PostgresSql
