#pragma once

#include <QString>
#include <QStringList>

#include <memory>

namespace db {
class Database;
} // namespace db

namespace report {
struct QueryDef;
} // namespace report

namespace trazel {

// The data folder of the alias `Quor`, as the designer sees it: which table files it holds and
// which fields each has. A folder without data holds nothing; it is never created here.
class DataFolder
{
public:
    explicit DataFolder(const QString &folder);
    ~DataFolder();

    QString path() const { return m_path; }
    // "Edificio.DB", ... sorted.
    QStringList tableFiles() const;
    // The fields of a table file, in their order; empty when the folder lacks it.
    QStringList fields(const QString &tableFile) const;
    // The columns of the template's query, opened as a preview opens it (one SELECT, read-only);
    // empty when there is no query or it does not open.
    QStringList queryFields(const report::QueryDef &query) const;

private:
    QString m_path;
    std::shared_ptr<db::Database> m_database;
};

} // namespace trazel
