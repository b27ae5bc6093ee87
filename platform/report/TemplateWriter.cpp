#include "platform/report/TemplateFile.h"

#include "platform/report/TemplateProperties.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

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

} // namespace

QString writeTemplate(const Report &report)
{
    QString out = QStringLiteral("QR2 %1\nunit mm\n").arg(kTemplateVersion);
    if (const QString p = properties(reportProperties(), report, 1); !p.isEmpty())
        out += header(QStringLiteral("report"), {}, {}, 0) + p;
    if (const QString p = properties(pageProperties(), report.page, 1); !p.isEmpty())
        out += header(QStringLiteral("page"), {}, {}, 0) + p;
    for (const TableDef &table : report.tables) {
        out += header(QStringLiteral("table"), {}, table.name, 0) + properties(tableProperties(), table, 1);
        for (const LookupField &lookup : table.lookups)
            out += header(QStringLiteral("lookup"), {}, lookup.name, 1) + properties(lookupProperties(), lookup, 2);
    }
    if (!(report.query == QueryDef()))
        out += header(QStringLiteral("query"), {}, report.query.name, 0) + properties(queryProperties(), report.query, 1);
    for (const Band &band : report.bands) {
        out += header(QStringLiteral("band"), enumName(band.kind), band.name, 0) + properties(bandProperties(), band, 1);
        for (const Element &element : band.elements)
            out += header(QStringLiteral("element"), enumName(element.kind), element.name, 1)
                 + properties(elementProperties(), element, 2);
    }
    return out;
}

bool saveTemplate(const Report &report, const QString &path, QString *error)
{
    QSaveFile file(path);
    const QByteArray bytes = writeTemplate(report).toUtf8();
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("Error escribiendo %1!").arg(QFileInfo(path).absoluteFilePath());
    return false;
}

} // namespace report
