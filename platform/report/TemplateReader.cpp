/*
 * Turns the text of a template into a Report, one line at a time. Each line is sorted by its
 * indentation and form, then handed to the preamble, property or header step. A header appends an
 * object to the model and marks its block as open; the properties that follow go to the object
 * appended last, so line order decides what belongs to what. Comment lines wait in a pending list
 * until a header or property shows where they go. The first error ends the loop, and the
 * half-built model is dropped.
 */
#include "platform/report/TemplateFile.h"

#include "platform/report/data/Expression.h"
#include "platform/report/TemplateComments.h"
#include "platform/report/TemplatePlaces.h"
#include "platform/report/TemplateProperties.h"

#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace report {

QString TemplateError::text() const
{
    if (line <= 0)
        return message;
    // The message is filled in last, so a "%1" quoted in it from the file is not taken for a
    // placeholder.
    return QStringLiteral("Error en archivo de informe! Línea %1, columna %2: %3").arg(line).arg(column).arg(message);
}

namespace {

// Reads a template line by line. Each line is a comment ("#"), a block header ("band Detail
// Detalle") or a property ("height = 12"); two spaces of indentation per level say which block
// a line belongs to.
class Reader
{
public:
    // Either pointer may be null; places or comments are then not collected.
    Reader(TemplatePlaces *places, TemplateComments *comments) : m_places(places), m_comments(comments) {}

    // Nothing is reset here, so a Reader serves a single read. `error` is written on failure only
    // and may be null.
    std::optional<Report> read(const QString &text, TemplateError *error)
    {
        const QStringList lines = text.split(u'\n');
        // Line numbers count from 1, and the error message doubles as the stop flag: once it is
        // set, no further line is read.
        for (m_line = 1; m_line <= lines.size() && m_error.message.isEmpty(); ++m_line) {
            QString line = lines[m_line - 1];
            // Files with CRLF line ends leave a "\r" after the split; left in place, "unit mm\r"
            // would not match "unit mm".
            if (line.endsWith(u'\r'))
                line.chop(1);
            readLine(line);
        }
        // Comments after the last header or property have no block to come before, so they are
        // filed under an empty key.
        keepComments(QString(), false);
        if (m_error.message.isEmpty() && m_stage < Stage::Blocks)
            fail(1, QStringLiteral("El archivo no es una plantilla de informe (falta \"QR2 %1\" y \"unit mm\")").arg(kTemplateVersion), int(lines.size()));
        if (!m_error.message.isEmpty()) {
            if (error)
                *error = m_error;
            return std::nullopt;
        }
        return m_report;
    }

private:
    // read() compares stages with "<", so the order of these values matters and Blocks must stay
    // last.
    enum class Stage { Version, Unit, Blocks };
    enum class Block { None, Report, Page, Table, Query, Band, Lookup, Element };

    // Keeps the first error and ignores later ones, so callers may fail again on the way out
    // without hiding the real cause. A `line` of 0 stands for the current line.
    void fail(int column, const QString &message, int line = 0)
    {
        if (m_error.message.isEmpty())
            m_error = {message, line > 0 ? line : m_line, column};
    }

    // The order of the checks matters: comments and blank lines leave before the indentation is
    // judged, so they may stand at any depth, while a tab in the indentation is refused even
    // there.
    void readLine(const QString &line)
    {
        int indent = 0;
        while (indent < line.size() && line[indent] == u' ')
            ++indent;
        if (indent < line.size() && line[indent] == u'\t')
            return fail(indent + 1, QStringLiteral("Use espacios, no tabulaciones, para la sangría"));
        const QString content = line.mid(indent);
        // The whole line is kept, indentation included, so it can be written back as it stood.
        if (content.startsWith(u'#'))
            return m_pendingComments.push_back(line);
        if (content.trimmed().isEmpty())
            return;
        if (content.endsWith(u' '))
            return fail(int(line.size()), QStringLiteral("Espacios de más al final de la línea"));
        // A line may go at most one level deeper than the block opened last. After a band header
        // m_depth is 1, so 0 or 2 spaces pass and 4 fail; after an element header 4 pass too.
        if (indent % 2 != 0 || indent / 2 > m_depth)
            return fail(indent + 1, QStringLiteral("Sangría inválida"));
        const int depth = indent / 2;
        if (m_stage != Stage::Blocks)
            return readPreamble(content, indent);
        const qsizetype equals = content.indexOf(QStringLiteral(" = "));
        // A key has no spaces, which tells a property from a header whose quoted name holds " = ",
        // such as: table "a = b". Trailing spaces were refused above, so a character always
        // follows the " = " and at(equals + 3) stays in range.
        if (equals > 0 && !content.left(equals).contains(u' ') && !content.startsWith(u'"')) {
            // Numbers would read past a second space; every value is held to one form.
            if (content.at(equals + 3) == u' ')
                return fail(indent + int(equals) + 4, QStringLiteral("Espacios de más después de \"=\""));
            return readProperty(depth, content.left(equals), content.mid(equals + 3), indent);
        }
        readHeader(depth, content, indent);
    }

    // Takes the two opening lines in order, the version and then the unit. Each good line moves
    // m_stage one step on; blocks are read only after both.
    void readPreamble(const QString &content, int indent)
    {
        if (indent != 0)
            return fail(indent + 1, QStringLiteral("Sangría inválida"));
        if (m_stage == Stage::Version) {
            const QStringList words = content.split(u' ');
            bool ok = false;
            // value(1) gives an empty string when there is no second word, so a lone "QR2" ends up
            // as a failed number and not as an index out of range.
            const int version = words.value(1).toInt(&ok);
            if (words.size() != 2 || words[0] != u"QR2" || !ok)
                return fail(1, QStringLiteral("El archivo no es una plantilla de informe (se espera \"QR2 %1\")").arg(kTemplateVersion));
            // Column 5 is where the number starts, after "QR2 ".
            if (version < 1 || version > kTemplateVersion)
                return fail(5, QStringLiteral("Versión de plantilla %1 no soportada (hasta %2)").arg(version).arg(kTemplateVersion));
            m_stage = Stage::Unit;
        } else if (content != u"unit mm") {
            fail(1, QStringLiteral("Se espera \"unit mm\": las medidas de la plantilla van en milímetros"));
        } else {
            m_stage = Stage::Blocks;
        }
    }

    // Splits "word [Kind] [name]" after the word; the name may be quoted.
    bool headerParts(const QString &rest, int column, QString &kind, QString &name, bool withKind)
    {
        QString tail = rest;
        if (withKind) {
            const qsizetype space = tail.indexOf(u' ');
            kind = space < 0 ? tail : tail.left(space);
            tail = space < 0 ? QString() : tail.mid(space + 1);
            // Moves the column from the kind to the name for error messages. In: band Detail "Mi
            // banda" the kind starts at column 6, and 6 + 6 + 1 = 13 is the opening quote.
            column += int(kind.size()) + 1;
        }
        // A quoted name must fill the rest of the line, since decode refuses text after the
        // closing quote.
        if (tail.startsWith(u'"')) {
            if (auto problem = templatevalue::decode(tail, name)) {
                fail(column, *problem);
                return false;
            }
        } else if (tail.contains(u' ') || tail.contains(u'"')) {
            fail(column, QStringLiteral("Nombre inválido \"%1\"; use comillas").arg(tail));
            return false;
        } else {
            // An empty tail gets here too, so a header without a name gives an empty name.
            name = tail;
        }
        return true;
    }

    // The type of `out` selects the enum whose names are accepted. On false the error is already
    // recorded, so the caller just leaves.
    template <class E> bool kindOf(const QString &text, int column, E &out)
    {
        if (auto problem = templatevalue::decode(text, out)) {
            fail(column, *problem);
            return false;
        }
        return true;
    }

    // Makes a block the target of the properties that follow. Opening an outer block closes the
    // inner one, and clearing m_keys limits the check for repeated keys to one block.
    void open(Block block, int depth)
    {
        (depth == 0 ? m_outer : m_inner) = block;
        if (depth == 0)
            m_inner = Block::None;
        m_depth = depth + 1;
        m_keys.clear();
    }

    // Tries each header form at the depth where it is allowed. When headerParts fails inside a
    // condition, control falls through to the last fail(), which changes nothing because the first
    // error is kept.
    void readHeader(int depth, const QString &content, int indent)
    {
        const qsizetype space = content.indexOf(u' ');
        const QString word = space < 0 ? content : content.left(space);
        const QString rest = space < 0 ? QString() : content.mid(space + 1);
        const int column = indent + int(word.size()) + 2;
        QString kind, name;
        if (depth == 0 && (word == u"report" || word == u"page") && rest.isEmpty()) {
            const Block block = word == u"report" ? Block::Report : Block::Page;
            // report, page and query may each appear once; m_seen holds those already met.
            if (m_seen.contains(word))
                return fail(indent + 1, QStringLiteral("El bloque \"%1\" está repetido").arg(word));
            m_seen.insert(word);
            opened(word, 0);
            return open(block, 0);
        }
        if (depth == 0 && word == u"table" && headerParts(rest, column, kind, name, false)) {
            m_report.tables.push_back(TableDef{name, {}, {}, {}, {}, {}, {}, {}});
            opened(TemplateComments::blockKey(word, name), 0);
            return open(Block::Table, 0);
        }
        if (depth == 0 && word == u"query" && headerParts(rest, column, kind, name, false)) {
            if (m_seen.contains(word))
                return fail(indent + 1, QStringLiteral("Una plantilla tiene una sola consulta"));
            m_seen.insert(word);
            m_report.query.name = name;
            opened(word, 0);
            return open(Block::Query, 0);
        }
        if (depth == 0 && word == u"band" && headerParts(rest, column, kind, name, true)) {
            Band band;
            band.name = name;
            // The band joins the model only when its kind is known, so no band with a default kind
            // is left by a bad header.
            if (kindOf(kind, column, band.kind)) {
                m_report.bands.push_back(band);
                opened(TemplateComments::blockKey(word, name), 0);
                open(Block::Band, 0);
            }
            return;
        }
        // An outer block of Table means that a table header was read, so tables.back() exists and
        // is the table this lookup belongs to. The element branch relies on bands.back() in the
        // same way.
        if (depth == 1 && m_outer == Block::Table && word == u"lookup" && headerParts(rest, column, kind, name, false)) {
            m_report.tables.back().lookups.push_back(LookupField{name, {}, {}, {}, {}});
            // m_blockKeys[0] still holds the key of the enclosing table, set when its header was
            // read.
            opened(TemplateComments::blockKey(word, name, m_blockKeys[0]), 1);
            return open(Block::Lookup, 1);
        }
        if (depth == 1 && m_outer == Block::Band && word == u"element" && headerParts(rest, column, kind, name, true)) {
            Element element;
            element.name = name;
            if (kindOf(kind, column, element.kind)) {
                m_report.bands.back().elements.push_back(element);
                opened(TemplateComments::blockKey(word, name, m_blockKeys[0]), 1);
                open(Block::Element, 1);
            }
            return;
        }
        fail(indent + 1, QStringLiteral("Línea no reconocida \"%1\"").arg(content));
    }

    // Finds the key in the block's list and lets that entry decode the value into the object.
    // Unknown and repeated keys are reported at the key, a bad value where the value starts: in "
    // height = 12" the key is at column 3 and the value at 3 + 6 + 3 = 12.
    template <class T> void apply(const PropertyList<T> &list, T &object, const QString &key, const QString &value, int column)
    {
        const auto it = std::find_if(list.begin(), list.end(), [&](const auto &p) { return p.key == key; });
        if (it == list.end())
            return fail(column, QStringLiteral("Propiedad desconocida \"%1\"").arg(key));
        if (m_keys.contains(key))
            return fail(column, QStringLiteral("La propiedad \"%1\" está repetida").arg(key));
        m_keys.insert(key);
        if (auto problem = it->read(object, value))
            fail(column + int(key.size()) + 3, *problem);
    }

    // Expressions are checked here, so a broken one is reported where it stands in the file.
    void checkExpression(const QString &text, int column)
    {
        ExpressionError problem;
        // `column` is that of the opening quote, so 1 is added to reach the first character of the
        // expression; a negative position counts as 0.
        if (!Expression::parse(text, &problem).isValid())
            fail(column + 1 + qMax(0, problem.position), problem.message);
    }

    // Bands and elements name tables, fields and other bands that exist only once the tables
    // are open; their places are kept for that check.
    void remember(Block block, const QString &key, int column)
    {
        if (!m_places || (block != Block::Band && block != Block::Element))
            return;
        const Band &band = m_report.bands.back();
        // An index of -1 marks a property of the band itself. Otherwise it is the element appended
        // last, which is the one being read.
        const int element = block == Block::Element ? int(band.elements.size()) - 1 : -1;
        m_places->add(int(m_report.bands.size()) - 1, element, key, {m_line, column + int(key.size()) + 3});
    }

    void readProperty(int depth, const QString &key, const QString &value, int indent)
    {
        const int column = indent + 1;
        const Block block = depth == 1 ? m_outer : depth == 2 ? m_inner : Block::None;
        // Properties are taken at the depth of the innermost open block only. Once a band's first
        // element is open, m_depth is 2, and a property of the band at depth 1 is refused.
        if (depth != m_depth || block == Block::None)
            return fail(column, QStringLiteral("Propiedad fuera de lugar: las de un bloque van antes de sus bloques internos"));
        remember(block, key, column);
        // The depth is 1 or 2 here, so the index is 0 for the outer block or 1 for the inner one.
        keepComments(m_blockKeys[depth - 1], true);
        switch (block) {
        case Block::Report: return apply(reportProperties(), m_report, key, value, column);
        case Block::Page: return apply(pageProperties(), m_report.page, key, value, column);
        case Block::Table: return apply(tableProperties(), m_report.tables.back(), key, value, column);
        case Block::Query: return apply(queryProperties(), m_report.query, key, value, column);
        case Block::Lookup: return apply(lookupProperties(), m_report.tables.back().lookups.back(), key, value, column);
        case Block::Band: {
            Band &band = m_report.bands.back();
            apply(bandProperties(), band, key, value, column);
            // The kind comes from the header, so it is known before any property. The error test
            // skips the check when apply() failed, as the member may then not hold the value from
            // this line.
            if (key == u"expression" && band.kind == BandKind::GroupHeader && m_error.message.isEmpty())
                checkExpression(band.expression, column + int(key.size()) + 3);
            return;
        }
        case Block::Element: {
            Element &element = m_report.bands.back().elements.back();
            apply(elementProperties(), element, key, value, column);
            // In elements of other kinds the text is not parsed as an expression.
            if (key == u"text" && element.kind == ElementKind::Expression && m_error.message.isEmpty())
                checkExpression(element.text, column + int(key.size()) + 3);
            return;
        }
        case Block::None: break;
        }
    }

    // The comment lines read since the last header or property go with the block they come before
    // or stand in.
    void keepComments(const QString &key, bool inside)
    {
        if (m_comments)
            for (const QString &line : std::as_const(m_pendingComments))
                m_comments->add(key, inside, line);
        // The list is emptied even when no comments are collected, so lines never carry over to a
        // later block.
        m_pendingComments.clear();
    }

    // Must run for the outer block before its inner blocks are read, because their keys are built
    // from the one stored here.
    void opened(const QString &key, int depth)
    {
        m_blockKeys[depth] = key;
        keepComments(key, false);
    }

    TemplatePlaces *m_places;
    TemplateComments *m_comments;
    QStringList m_pendingComments;
    QString m_blockKeys[2]; // of the outer block and of its inner block
    Report m_report;
    // An empty message means that nothing has failed so far.
    TemplateError m_error;
    Stage m_stage = Stage::Version;
    Block m_outer = Block::None;
    Block m_inner = Block::None;
    int m_depth = 0; // deepest indentation level allowed on the next line
    int m_line = 0;
    QSet<QString> m_seen;
    // Keys already read in the open block; open() empties it.
    QSet<QString> m_keys;
};

} // namespace

// Each call makes a new Reader, so nothing is shared between two templates.
std::optional<Report> readTemplate(const QString &text, TemplateError *error, TemplatePlaces *places, TemplateComments *comments)
{
    return Reader(places, comments).read(text, error);
}

std::optional<Report> loadTemplate(const QString &path, TemplateError *error, TemplatePlaces *places, TemplateComments *comments)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (error)
            *error = {QStringLiteral("Archivo de informe %1 no encontrado!").arg(QFileInfo(path).absoluteFilePath()), 0, 0};
        return std::nullopt;
    }
    return readTemplate(QString::fromUtf8(file.readAll()), error, places, comments);
}

} // namespace report
