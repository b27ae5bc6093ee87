#include "platform/db/storage/RowInsertion.h"

#include "platform/db/storage/ColumnRule.h"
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

// The check of each of `fields` of `table`, worked out once for the whole insertion; false, with
// `error` filled, when the table's layout cannot be read.
bool checksOf(Database &database, const QString &table, const QStringList &fields, QList<ColumnCheck> *checks, Error *error)
{
    const std::optional<TableLayout> layout = database.layout(table, error);
    if (!layout)
        return false;
    for (const QString &name : fields) {
        const FieldDef *field = layout->field(name);
        checks->append(field ? ColumnCheck(*field) : ColumnCheck());
    }
    return true;
}

// Why a value of `values` (rows of `checks.size()` values each, the first being row `first`)
// cannot be written into its column; empty when every one can.
QString refusalOf(const QString &table, const QStringList &fields, const QList<ColumnCheck> &checks,
    const QVariantList &values, qsizetype first)
{
    for (qsizetype k = 0; k < values.size(); ++k) {
        const ColumnCheck &check = checks.at(k % checks.size());
        const QVariant &value = values.at(k);
        if (!check.holdsNumbers() || value.isNull() || check.admits(value.toDouble()))
            continue;
        return QStringLiteral("La tabla %1 no admite su fila %2. %3")
            .arg(table, QString::number(first + k / checks.size() + 1),
                ColumnRule::columnRefusal(fields.at(k % checks.size()), check.refusal(value.toDouble())));
    }
    return QString();
}

} // namespace

bool insertRows(Database& database, const QString& table, const QStringList& fields, qsizetype rows,
    const std::function<void(qsizetype row, QVariantList& values)>& put, Error* error,
    const std::function<bool(qsizetype from, qsizetype to, Error* error)>& inserted)
{
    // Every value passes its column's check before any row of the batch is written.
    QList<ColumnCheck> checks;
    if (!checksOf(database, table, fields, &checks, error))
        return false;
    std::unique_ptr<Statement> statement;
    QVariantList values;
    values.reserve(fields.size() * std::min(rows, RowsPerInsert));
    for (qsizetype from = 0; from < rows; from += RowsPerInsert) {
        const qsizetype to = std::min(rows, from + RowsPerInsert);
        values.clear();
        for (qsizetype k = from; k < to; ++k)
            put(k, values);
        if (const QString refusal = refusalOf(table, fields, checks, values, from); !refusal.isEmpty()) {
            if (error)
                *error = {ErrorKind::InvalidOperation, refusal};
            return false;
        }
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
