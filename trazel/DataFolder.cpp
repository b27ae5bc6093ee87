/*
 * Reads table names, field names and query columns through a database opened once, in the
 * constructor. When the path is empty or has no store, m_database stays null and the lookups
 * answer with empty lists.
 */
#include "trazel/DataFolder.h"

#include "platform/db/EngineAlias.h"
#include "platform/db/storage/Database.h"
#include "platform/report/TemplateTables.h"
#include "platform/report/data/ReportData.h"

#include <QFileInfo>

namespace trazel {

DataFolder::DataFolder(const QString &folder) : m_path(folder)
{
    // A folder whose tables are on a server holds no file of its own: the engine says whether it has them.
    if (!folder.isEmpty() && db::hasStore(folder))
        m_database = db::Database::open(folder);
}

DataFolder::~DataFolder() = default;

QStringList DataFolder::tableFiles() const
{
    QStringList files;
    if (m_database)
        for (const QString &table : m_database->tableNames())
            files << table + QStringLiteral(".DB");
    files.sort(Qt::CaseInsensitive);
    return files;
}

QStringList DataFolder::fields(const QString &tableFile) const
{
    QStringList names;
    if (!m_database)
        return names;
    // Only the file name counts: "Datos\Edificio.DB" becomes "Datos/Edificio.DB" and then
    // "Edificio.DB".
    if (const std::optional<db::TableLayout> layout = m_database->layout(QFileInfo(QString(tableFile).replace(u'\\', u'/')).fileName()))
        for (const db::FieldDef &field : layout->fields)
            names << field.name;
    return names;
}

QStringList DataFolder::queryFields(const report::QueryDef &query) const
{
    report::TemplateTables opened;
    report::ReportData data;
    // The empty table list means that only the query is opened; its columns are then found in data
    // under the query's name.
    if (!m_database || query.sql.isEmpty() || !opened.open(m_path, {}, query, data, nullptr))
        return {};
    const report::DataSource *columns = data.find(query.name);
    return columns ? columns->fieldNames() : QStringList();
}

} // namespace trazel
