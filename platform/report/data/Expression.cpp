/*
 * Runs parsed expressions by walking their tree. For each row the caller hands to accumulate(),
 * the aggregates add to m_totals; evaluate() then only reads those totals, and reset() zeroes them
 * for the next group. The tree itself is never changed after parsing, so copies of an Expression
 * share it while each holds its own totals.
 */
#include "platform/report/data/ExpressionNode.h"
#include "platform/report/data/ValueFormat.h"
#include "platform/sys/Clock.h"

#include <QDate>
#include <QTime>

namespace report {

namespace {

using Node = Expression::Node;
using Op = Node::Op;

bool isText(const QVariant &v) { return v.typeId() == QMetaType::QString; }

double number(const QVariant &v)
{
    if (isText(v))
        return v.toString().trimmed().toDouble();
    return v.toDouble(); // null, false and what cannot be read count as 0
}

bool truth(const QVariant &v)
{
    // Any text that is not empty is true, even "0" or "False"; other values are true when their
    // number is not 0.
    return isText(v) ? !v.toString().isEmpty() : number(v) != 0;
}

// Orders two values: numbers as numbers, dates as dates, anything else as text.
int compare(const QVariant &a, const QVariant &b)
{
    if (a.typeId() == QMetaType::QDate && b.typeId() == QMetaType::QDate)
        return a.toDate() < b.toDate() ? -1 : a.toDate() > b.toDate() ? 1 : 0;
    if (!isText(a) || !isText(b)) {
        // A number against a text compares as numbers, so 5 equals "5.0". An empty text is left
        // out of this, or it would count as 0 and equal a real 0; a null still equals it, as both
        // format to nothing.
        if (!(isText(a) && a.toString().isEmpty()) && !(isText(b) && b.toString().isEmpty())) {
            const double x = number(a), y = number(b);
            return x < y ? -1 : x > y ? 1 : 0;
        }
    }
    return formatValue(a).compare(formatValue(b));
}

QVariant evaluate(const Node &node, const ExpressionContext &context, const std::vector<double> &totals)
{
    // Operands are evaluated on demand, so AND, OR and IF leave alone the ones they do not need.
    auto arg = [&](size_t i) { return evaluate(*node.args[i], context, totals); };
    switch (node.op) {
    case Op::Literal: return node.literal;
    case Op::Field: return context.field(node.table, node.field).value_or(QVariant());
    case Op::PageNumber: return context.pageNumber();
    case Op::Date: return sys::Clock::today();
    case Op::Time: return QTime::currentTime();
    case Op::Negate: return -number(arg(0));
    case Op::Not: return !truth(arg(0));
    case Op::Add: {
        // One text operand is enough to join instead of add: 'N' + 5 gives "N5", and the texts '2'
        // + '3' give "23", although '2' * '3' gives 6.
        const QVariant a = arg(0), b = arg(1);
        if (isText(a) || isText(b))
            return formatValue(a) + formatValue(b);
        return number(a) + number(b);
    }
    case Op::Subtract: return number(arg(0)) - number(arg(1));
    case Op::Multiply: return number(arg(0)) * number(arg(1));
    case Op::Divide: {
        const double divisor = number(arg(1));
        return divisor == 0 ? 0.0 : number(arg(0)) / divisor; // a report prints 0, never stops
    }
    case Op::Equal: return compare(arg(0), arg(1)) == 0;
    case Op::NotEqual: return compare(arg(0), arg(1)) != 0;
    case Op::Less: return compare(arg(0), arg(1)) < 0;
    case Op::LessEqual: return compare(arg(0), arg(1)) <= 0;
    case Op::Greater: return compare(arg(0), arg(1)) > 0;
    case Op::GreaterEqual: return compare(arg(0), arg(1)) >= 0;
    case Op::And: return truth(arg(0)) && truth(arg(1));
    case Op::Or: return truth(arg(0)) || truth(arg(1));
    case Op::If: return truth(arg(0)) ? arg(1) : arg(2);
    case Op::Sum:
    // The argument is not evaluated here: the total holds what accumulate() has added so far, and
    // 0 before the first row.
    case Op::Count: return totals[size_t(node.slot)];
    }
    return {};
}

// Visits the whole tree, both branches of an IF included, so a total grows even in a branch that
// is not chosen for the row. COUNT adds 1 per call without looking at its argument.
void accumulate(const Node &node, const ExpressionContext &context, std::vector<double> &totals)
{
    if (node.op == Op::Sum)
        totals[size_t(node.slot)] += number(evaluate(*node.args[0], context, totals));
    else if (node.op == Op::Count)
        totals[size_t(node.slot)] += 1;
    else
        for (const auto &child : node.args)
            accumulate(*child, context, totals);
}

} // namespace

Expression::Expression() = default;
Expression::~Expression() = default;
// The copy starts with the totals the source holds at that moment; call reset() if it should start
// from zero.
Expression::Expression(const Expression &) = default;
Expression &Expression::operator=(const Expression &) = default;

Expression Expression::parse(const QString &text, ExpressionError *error)
{
    Expression result;
    int slotCount = 0;
    ExpressionError failure;
    result.m_root = parseExpression(text, slotCount, failure);
    if (!result.m_root && error)
        *error = failure;
    // Sized even when parsing fails, since slots may have been counted by then: "COUNT +" leaves
    // one total and no tree.
    result.m_totals.assign(size_t(slotCount), 0.0);
    return result;
}

bool Expression::isValid() const { return m_root != nullptr; }
bool Expression::hasAggregates() const { return !m_totals.empty(); }

std::vector<FieldReference> Expression::fields() const
{
    std::vector<FieldReference> found;
    std::vector<const Node *> pending;
    if (m_root)
        pending.push_back(m_root.get());
    while (!pending.empty()) {
        const Node *node = pending.back();
        pending.pop_back();
        if (node->op == Node::Op::Field)
            found.push_back({node->table, node->field, node->position});
        // Children are pushed in reverse so that the leftmost is popped first, which keeps the
        // written order: A + B * C gives A, B, C. A field used twice is listed twice.
        for (auto it = node->args.rbegin(); it != node->args.rend(); ++it)
            pending.push_back(it->get());
    }
    return found;
}

QVariant Expression::evaluate(const ExpressionContext &context) const
{
    // The qualified name is needed: a plain evaluate() would find this member instead of the tree
    // walker.
    return m_root ? report::evaluate(*m_root, context, m_totals) : QVariant();
}

void Expression::accumulate(const ExpressionContext &context)
{
    if (m_root && hasAggregates())
        report::accumulate(*m_root, context, m_totals);
}

void Expression::reset() { std::fill(m_totals.begin(), m_totals.end(), 0.0); }

} // namespace report
