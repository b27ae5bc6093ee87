#include "platform/db/sql/FilterSqlWriter.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/FieldCodec.h"

#include <QLocale>

namespace db {

using Node = FilterExpression::Node;

namespace {

const char *sqlOperator(FilterCompare op)
{
    switch (op) {
    case FilterCompare::Equal: return " = ";
    case FilterCompare::NotEqual: return " <> ";
    case FilterCompare::Less: return " < ";
    case FilterCompare::Greater: return " > ";
    case FilterCompare::LessOrEqual: return " <= ";
    case FilterCompare::GreaterOrEqual: return " >= ";
    }
    return " = ";
}

bool isDate(FieldType type)
{
    return type == FieldType::Date || type == FieldType::DateTime;
}

// A number as written in a filter: whole numbers stay whole so they compare exactly.
std::optional<QVariant> number(const QString &text)
{
    const QString t = text.trimmed();
    bool ok = false;
    if (!t.contains(u'.')) {
        const qlonglong whole = t.toLongLong(&ok);
        if (ok)
            return QVariant(whole);
    }
    const double real = QLocale::c().toDouble(t, &ok);
    return ok ? std::optional<QVariant>(real) : std::nullopt;
}

} // namespace

FilterSqlWriter::FilterSqlWriter(const TableLayout &layout)
    : m_layout(layout)
{
}

std::optional<FilterExpression::SqlCondition> FilterSqlWriter::write(const Node &root, Error *error)
{
    m_result.sql = node(root);
    if (m_error.isError()) {
        if (error)
            *error = m_error;
        return std::nullopt;
    }
    return m_result;
}

void FilterSqlWriter::fail(ErrorKind kind, int position, const QString &message)
{
    if (m_error.isError())
        return;
    m_error.kind = kind;
    m_error.position = position;
    m_error.message = message;
}

QString FilterSqlWriter::node(const Node &n)
{
    // Placeholders are numbered in text order, so the children are rendered left to right.
    switch (n.kind) {
    case Node::Kind::And:
    case Node::Kind::Or: {
        const QString left = node(*n.left);
        const QString right = node(*n.right);
        return u'(' + left + (n.kind == Node::Kind::And ? QStringLiteral(" AND ") : QStringLiteral(" OR ")) + right + u')';
    }
    case Node::Kind::Not:
        return QStringLiteral("NOT (") + node(*n.left) + u')';
    case Node::Kind::Compare:
        return comparison(n);
    case Node::Kind::BareField: {
        const FieldDef *f = field(n.lhs);
        if (f && f->type != FieldType::Boolean)
            fail(ErrorKind::Syntax, n.lhs.position,
                 QStringLiteral("El campo \"%1\" no es de tipo lógico y no puede usarse solo en un filtro.").arg(f->name));
        return f ? side(n.lhs, nullptr) + QStringLiteral(" <> 0") : QString();
    }
    }
    return QString();
}

QString FilterSqlWriter::comparison(const Node &n)
{
    const FieldDef *left = n.lhs.kind == FilterOperand::Kind::Field ? field(n.lhs) : nullptr;
    const FieldDef *right = n.rhs.kind == FilterOperand::Kind::Field ? field(n.rhs) : nullptr;
    if (m_error.isError())
        return QString();
    // Table files keep no difference between an empty text and a blank field (stored as NULL), so
    // every comparison of a text field takes a blank field as '': "<> 'Ana'" and "not (= 'Ana')"
    // keep the blank rows, "= ''" finds them. With a text that is not empty, IS and IS NOT say
    // the same while an index can still answer them.
    // A blank date is written as the empty text: "Cierre = ''" keeps the rows without a date,
    // "Cierre <> ''" those with one.
    const FieldDef *date = left && isDate(left->type) ? left : right && isDate(right->type) ? right : nullptr;
    const FilterOperand &dateLiteral = date == left ? n.rhs : n.lhs;
    if (date && dateLiteral.kind == FilterOperand::Kind::Text && dateLiteral.text.isEmpty()
        && (n.op == FilterCompare::Equal || n.op == FilterCompare::NotEqual))
        return Database::quoted(date->name) + (n.op == FilterCompare::Equal ? QStringLiteral(" IS NULL") : QStringLiteral(" IS NOT NULL"));
    const bool textLeft = left && isText(left->type);
    const bool textRight = right && isText(right->type);
    const QString lhs = side(n.lhs, right);
    const QString rhs = side(n.rhs, left);
    if (!textLeft && !textRight)
        return lhs + QLatin1String(sqlOperator(n.op)) + rhs;
    const FilterOperand &literal = textLeft ? n.rhs : n.lhs;
    const bool filledText = literal.kind == FilterOperand::Kind::Text && !literal.text.isEmpty();
    if (filledText && (n.op == FilterCompare::Equal || n.op == FilterCompare::NotEqual))
        return lhs + (n.op == FilterCompare::Equal ? QStringLiteral(" IS ") : QStringLiteral(" IS NOT ")) + rhs;
    const auto blankAsEmpty = [](const QString &sql, bool text) {
        return text ? QStringLiteral("COALESCE(%1, '')").arg(sql) : sql;
    };
    return blankAsEmpty(lhs, textLeft) + QLatin1String(sqlOperator(n.op)) + blankAsEmpty(rhs, textRight);
}

// One side of a comparison: a field, or a placeholder whose value takes the kind of the field on
// the other side. A blank logical field counts as false.
QString FilterSqlWriter::side(const FilterOperand &operand, const FieldDef *other)
{
    if (operand.kind == FilterOperand::Kind::Field) {
        const FieldDef *f = field(operand);
        if (!f)
            return QString();
        return f->type == FieldType::Boolean ? QStringLiteral("COALESCE(%1, 0)").arg(Database::quoted(f->name)) : Database::quoted(f->name);
    }
    QVariant value;
    if (convert(operand, other, &value))
        m_result.values.append(value);
    return QStringLiteral("?");
}

const FieldDef *FilterSqlWriter::field(const FilterOperand &operand)
{
    const FieldDef *f = m_layout.field(operand.text);
    if (!f)
        fail(ErrorKind::FieldMissing, operand.position,
             QStringLiteral("El filtro nombra el campo \"%1\", que no existe en la tabla \"%2\".")
                 .arg(operand.text, m_layout.name));
    return f;
}

bool FilterSqlWriter::convert(const FilterOperand &literal, const FieldDef *f, QVariant *value)
{
    using Kind = FilterOperand::Kind;
    const auto refuse = [&](const QString &what) {
        fail(ErrorKind::Syntax, literal.position,
             QStringLiteral("El valor '%1' no es %2 para el campo \"%3\".").arg(literal.text, what, f->name));
        return false;
    };
    if (!f) { // compared with another value: taken as written
        *value = literal.kind == Kind::Text ? QVariant(literal.text) : *number(literal.text);
        return true;
    }
    if (isNumeric(f->type)) {
        const std::optional<QVariant> n = literal.kind == Kind::Boolean ? std::nullopt : number(literal.text);
        if (!n)
            return refuse(QStringLiteral("un número válido"));
        *value = *n;
    } else if (isText(f->type)) {
        if (literal.kind == Kind::Boolean)
            return refuse(QStringLiteral("un texto válido"));
        *value = literal.text;
    } else if (f->type == FieldType::Boolean) {
        if (literal.kind != Kind::Boolean)
            return refuse(QStringLiteral("un valor lógico (True o False)"));
        *value = literal.text.toLongLong();
    } else if (f->type == FieldType::Date || f->type == FieldType::DateTime || f->type == FieldType::Time) {
        bool ok = literal.kind == Kind::Text;
        *value = ok ? FieldCodec::toStorage(f->type, literal.text, &ok) : QVariant();
        if (!ok || value->isNull())
            return refuse(f->type == FieldType::Time ? QStringLiteral("una hora válida (hh:mm:ss)")
                                                     : QStringLiteral("una fecha válida (dd/mm/aaaa)"));
    } else {
        fail(ErrorKind::Syntax, literal.position,
             QStringLiteral("El campo \"%1\" no admite comparaciones en un filtro.").arg(f->name));
        return false;
    }
    return true;
}

} // namespace db
