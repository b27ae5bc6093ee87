#pragma once

#include "platform/db/storage/Error.h"
#include "platform/db/sql/SqlFragment.h"
#include "platform/db/storage/TableLayout.h"

#include <QString>
#include <QVariant>
#include <QVariantList>

#include <memory>
#include <optional>

namespace db {

// A table filter as the programs write it: comparisons of fields with values, joined with
// and/or/not and parentheses, such as
//     (Edificio = 7) and (Vence = '10/03/2024') and not Liquidada
//     Propietari = 12and Cuenta = 0          (no blank before "and")
//     (GASTOS_DES <> '') and [Fecha] >= '01/02/2024'
//     PC='O''Hara'                            (a quote inside a text is doubled)
// Keywords and field names are read without regard to case; a field may stand in brackets.
// Values are texts in single quotes, whole or decimal numbers (optionally negative) and
// True/False. A quoted 'dd/mm/yyyy' compared with a date field is compared as a date. A field
// standing alone (or after "not") must be a logical field and means "field is true".
//
// The text is parsed once into a tree; the tree is rendered as an SQL condition whose values are
// all bound parameters, so nothing of the filter text ever becomes part of the SQL itself.
class FilterExpression
{
public:
    // A condition for a WHERE clause with '?' placeholders (empty: every row) and one value per
    // placeholder, in order, in the storage form of its field.
    using SqlCondition = SqlFragment;

    // Reads `text`. A blank text gives an expression that lets every row through. A text that
    // cannot be read gives no expression and fills `error` (kind Syntax, `position` the character
    // offset where reading stopped, a Spanish message).
    static std::optional<FilterExpression> parse(const QString &text, Error *error);

    // The condition for the table described by `layout`: field names resolved without regard to
    // case and written as quoted identifiers in the table's own spelling, values converted to the
    // field's kind. A name that is no field of the table gives FieldMissing; a value that does not
    // fit its field (a text that is no number for a numeric field, a bad date, a bare field that is
    // not logical) gives Syntax. On failure nothing is returned and `error` is filled.
    std::optional<SqlCondition> toSql(const TableLayout &layout, Error *error) const;

    struct Node; // the parsed tree, known only to the filter's own sources

private:
    FilterExpression() = default;
    std::shared_ptr<const Node> m_root; // null for a blank text
};

} // namespace db
