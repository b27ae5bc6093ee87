#include "platform/db/storage/RowInsertion.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/Statement.h"

#include <algorithm>
#include <memory>

namespace db {

namespace {

// The INSERT of `rows` rows of the fields `fields` into `table`.
QString insertion(const QString& table, const QStringList& fields, qsizetype rows)
{
    const QString row = QLatin1Char('(') + QStringList(fields.size(), QStringLiteral("?")).join(QStringLiteral(", "))
        + QLatin1Char(')');
    return QStringLiteral("INSERT INTO %1 (%2) VALUES %3")
        .arg(Database::quoted(table), Database::quotedList(fields), QStringList(rows, row).join(QStringLiteral(", ")));
}

} // namespace

bool insertRows(Database& database, const QString& table, const QStringList& fields, qsizetype rows,
    const std::function<void(qsizetype row, QVariantList& values)>& put, Error* error,
    const std::function<bool(qsizetype from, qsizetype to, Error* error)>& inserted)
{
    std::unique_ptr<Statement> statement;
    QVariantList values;
    values.reserve(fields.size() * std::min(rows, RowsPerInsert));
    for (qsizetype from = 0; from < rows; from += RowsPerInsert) {
        const qsizetype to = std::min(rows, from + RowsPerInsert);
        values.clear();
        for (qsizetype k = from; k < to; ++k)
            put(k, values);
        // The last statement may insert fewer rows.
        if (!statement || to - from < RowsPerInsert)
            statement = std::make_unique<Statement>(database, insertion(table, fields, to - from));
        if (!statement->isValid() || !statement->bind(values) || !statement->exec()) {
            if (error)
                *error = statement->error();
            return false;
        }
        Error stopped;
        if (inserted && !inserted(from, to, &stopped)) {
            if (error)
                *error = stopped;
            return false;
        }
    }
    return true;
}

} // namespace db
