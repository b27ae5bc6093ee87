#include "platform/db/sql/KeptSum.h"

#include "platform/db/storage/Database.h"

#include <cmath>

namespace db {

SqlFragment keptNumber(const QString &column, const ColumnCheck &check)
{
    SqlFragment kept{QStringLiteral("(%1 >= ? AND %1 <= ?)").arg(column), {check.lowest(), check.highest()}};
    if (check.decimals() >= 0) {
        // As ColumnCheck::admits: the value scaled to its last decimal lies within a millionth, or
        // a relative 1e-14, of a whole number. Each factor is bound as a floating number: beside a
        // whole column the server would take it for a whole number and refuse 0.000001.
        const double scale = std::pow(10.0, check.decimals());
        const QString scaled = QStringLiteral("%1 * CAST(? AS DOUBLE PRECISION)").arg(column);
        kept.sql += QStringLiteral(" AND (ABS(%1 - ROUND(%1)) <= CAST(? AS DOUBLE PRECISION) OR ABS(%1 - ROUND(%1)) <= "
                                   "ABS(%1) * CAST(? AS DOUBLE PRECISION))")
                        .arg(scaled);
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
