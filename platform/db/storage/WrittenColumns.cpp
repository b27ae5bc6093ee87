/*
 * Maps each placeholder of a writing statement to the column it fills, then judges the bound
 * values by those columns' checks. The calls to into() and compared() must follow the order of the
 * placeholders, and prepare() must succeed before refusal(), which looks up the checks by column
 * position.
 */
#include "platform/db/storage/WrittenColumns.h"

#include "platform/db/storage/Database.h"

namespace db {

WrittenColumns::WrittenColumns(const QString &table)
    : m_table(table)
{
}

WrittenColumns &WrittenColumns::into(const QString &column)
{
    qsizetype at = 0;
    while (at < m_columns.size() && m_columns.at(at).compare(column, Qt::CaseInsensitive) != 0)
        ++at;
    if (at == m_columns.size())
        m_columns << column;
    // into("A"), compared(), into("a") leaves one column and the targets 0, -1, 0, so both writes
    // share one check.
    m_targets << int(at);
    return *this;
}

WrittenColumns &WrittenColumns::compared(int count)
{
    for (int k = 0; k < count; ++k)
        m_targets << -1;
    return *this;
}

bool WrittenColumns::prepare(Database &database, Error *error)
{
    const std::optional<TableLayout> layout = database.layout(m_table, error);
    if (!layout)
        return false;
    // Cleared so that preparing again does not shift the checks away from their positions in
    // m_columns.
    m_checks.clear();
    for (const QString &column : std::as_const(m_columns)) {
        const FieldDef *field = layout->field(column);
        if (!field) {
            if (error)
                *error = {ErrorKind::FieldMissing,
                          QStringLiteral("La tabla %1 no tiene el campo %2.").arg(layout->name, column)};
            return false;
        }
        m_checks << ColumnCheck(*field);
    }
    m_table = layout->name;
    return true;
}

QString WrittenColumns::refusal(const QVariantList &values) const
{
    const qsizetype described = std::min(values.size(), m_targets.size());
    for (qsizetype k = 0; k < described; ++k) {
        const int target = m_targets.at(k);
        if (target < 0)
            continue;
        const ColumnCheck &check = m_checks.at(target);
        const QVariant &value = values.at(k);
        // A null passes for every column: whether a required field may stay empty is not judged
        // here.
        if (!check.holdsNumbers() || value.isNull() || check.admits(value.toDouble()))
            continue;
        const QString &column = m_columns.at(target);
        return QStringLiteral("La tabla %1 no admite el valor que se escribe en %2. %3")
            .arg(m_table, column, ColumnRule::columnRefusal(column, check.refusal(value.toDouble())));
    }
    return QString();
}

} // namespace db
