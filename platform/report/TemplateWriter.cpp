#include "platform/report/TemplateFile.h"

#include "platform/report/TemplateComments.h"
#include "platform/report/TemplateProperties.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <set>

namespace report {

namespace {

QString nameToken(const QString &name)
{
    static const QRegularExpression bare(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    return bare.match(name).hasMatch() ? name : templatevalue::encode(name);
}

QString header(const QString &word, const QString &kind, const QString &name, int depth)
{
    QString line = QString(depth * 2, u' ') + word;
    if (!kind.isEmpty())
        line += u' ' + kind;
    if (!name.isEmpty())
        line += u' ' + nameToken(name);
    return line + u'\n';
}

template <class T> QString properties(const PropertyList<T> &list, const T &object, int depth)
{
    QString out;
    for (const auto &property : list)
        if (const std::optional<QString> value = property.write(object))
            out += QString(depth * 2, u' ') + property.key + QStringLiteral(" = ") + *value + u'\n';
    return out;
}

// Writes the blocks in file order, each with the comment lines the file held before and inside it.
class Writer
{
public:
    explicit Writer(const TemplateComments *comments) : m_comments(comments) {}

    // A block: its comments, its header and properties, its inner blocks. A block without
    // properties and inner blocks is written only when `always` (tables, bands and the like,
    // which are there by their header); its comments are kept either way.
    void block(const QString &key, const QString &headerLine, const QString &propertyLines, bool always = true)
    {
        m_written.insert(key);
        if (m_comments)
            for (const QString &line : m_comments->before(key))
                m_out += line + u'\n';
        if (always || !propertyLines.isEmpty())
            m_out += headerLine;
        if (m_comments)
            for (const QString &line : m_comments->inside(key))
                m_out += line + u'\n';
        m_out += propertyLines;
    }

    QString finish()
    {
        if (m_comments)
            for (const QString &line : m_comments->rest(m_written))
                m_out += line + u'\n';
        return m_out;
    }

private:
    const TemplateComments *m_comments;
    std::set<QString> m_written;
    QString m_out = QStringLiteral("QR2 %1\nunit mm\n").arg(kTemplateVersion);
};

// The first property of `object` whose value the loader would refuse, as "key: why"; a value
// the model should never hold (a size set in code past what a template admits).
template <class T> std::optional<QString> unreadable(const PropertyList<T> &list, const T &object)
{
    for (const auto &property : list)
        if (const std::optional<QString> value = property.write(object)) {
            T scratch{};
            if (const std::optional<QString> error = property.read(scratch, *value))
                return property.key + QStringLiteral(": ") + *error;
        }
    return std::nullopt;
}

// Where in `report` a value stands that the loader would refuse, and why; nothing when every
// value reads back.
std::optional<QString> unreadable(const Report &report)
{
    if (auto error = unreadable(reportProperties(), report))
        return QStringLiteral("informe, ") + *error;
    if (auto error = unreadable(pageProperties(), report.page))
        return QStringLiteral("página, ") + *error;
    for (const Band &band : report.bands) {
        if (auto error = unreadable(bandProperties(), band))
            return QStringLiteral("banda %1, %2").arg(band.name, *error);
        for (const Element &element : band.elements)
            if (auto error = unreadable(elementProperties(), element))
                return QStringLiteral("banda %1, elemento %2, %3").arg(band.name, element.name, *error);
    }
    return std::nullopt;
}

} // namespace

QString writeTemplate(const Report &report, const TemplateComments *comments)
{
    using Key = TemplateComments;
    Writer out(comments);
    out.block(QStringLiteral("report"), header(QStringLiteral("report"), {}, {}, 0), properties(reportProperties(), report, 1), false);
    out.block(QStringLiteral("page"), header(QStringLiteral("page"), {}, {}, 0), properties(pageProperties(), report.page, 1), false);
    for (const TableDef &table : report.tables) {
        const QString key = Key::blockKey(QStringLiteral("table"), table.name);
        out.block(key, header(QStringLiteral("table"), {}, table.name, 0), properties(tableProperties(), table, 1));
        for (const LookupField &lookup : table.lookups)
            out.block(Key::blockKey(QStringLiteral("lookup"), lookup.name, key), header(QStringLiteral("lookup"), {}, lookup.name, 1),
                      properties(lookupProperties(), lookup, 2));
    }
    if (!(report.query == QueryDef()))
        out.block(QStringLiteral("query"), header(QStringLiteral("query"), {}, report.query.name, 0),
                  properties(queryProperties(), report.query, 1));
    for (const Band &band : report.bands) {
        const QString key = Key::blockKey(QStringLiteral("band"), band.name);
        out.block(key, header(QStringLiteral("band"), enumName(band.kind), band.name, 0), properties(bandProperties(), band, 1));
        for (const Element &element : band.elements)
            out.block(Key::blockKey(QStringLiteral("element"), element.name, key),
                      header(QStringLiteral("element"), enumName(element.kind), element.name, 1),
                      properties(elementProperties(), element, 2));
    }
    return out.finish();
}

bool saveTemplate(const Report &report, const QString &path, QString *error, const TemplateComments *comments)
{
    // A file the loader would refuse is not written: the template on disk stays as it was.
    if (const std::optional<QString> fault = unreadable(report)) {
        if (error)
            *error = QStringLiteral("Error escribiendo %1! En %2").arg(QFileInfo(path).absoluteFilePath(), *fault);
        return false;
    }
    QSaveFile file(path);
    const QByteArray bytes = writeTemplate(report, comments).toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("Error escribiendo %1!").arg(QFileInfo(path).absoluteFilePath());
    return false;
}

} // namespace report
