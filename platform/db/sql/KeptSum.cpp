#include "platform/db/sql/KeptSum.h"

#include "platform/db/storage/Database.h"

#include <cmath>

namespace db {

SqlFragment keptNumber(const QString &column, const ColumnCheck &check)
{
    SqlFragment kept{QStringLiteral("(%1 >= ? AND %1 <= ?)").arg(column), {check.lowest(), check.highest()}};
    if (check.decimals() >= 0) {
        // As ColumnCheck::admits: the value scaled to its last decimal lies within a millionth, or
        // a relative 1e-14, of a whole number.
        const double scale = std::pow(10.0, check.decimals());
        kept.sql += QStringLiteral(" AND (ABS(%1 * ? - ROUND(%1 * ?)) <= ? OR ABS(%1 * ? - ROUND(%1 * ?)) <= ABS(%1 * ?) * ?)")
                        .arg(column);
        kept.values << scale << scale << 1e-6 << scale << scale << scale << 1e-14;
    }
    return kept;
}

SqlFragment keptSum(const TableLayout &table, const QString &column, const QString &qualifier)
{
    const FieldDef *def = table.field(column);
    Q_ASSERT_X(def, "keptSum", qPrintable(column));
    const QString named = (qualifier.isEmpty() ? QString() : qualifier + QLatin1Char('.')) + Database::quoted(def ? def->name : column);
    const SqlFragment kept = keptNumber(named, def ? ColumnCheck(*def) : ColumnCheck());
    return {QStringLiteral("SUM(CASE WHEN %1 THEN %2 END)").arg(kept.sql, named), kept.values};
}

} // namespace db
