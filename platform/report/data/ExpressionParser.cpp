/*
 * Parses expression text in a single pass, with one method per precedence level, each calling the
 * next tighter one for its operands. primary() reads the single operands and goes back to orExpr()
 * for parentheses and call arguments. All methods share the read position and the first error; a
 * null node means failure and is passed straight up, so a tree comes out whole or not at all. Each
 * aggregate also takes the next slot number, which later indexes its running total.
 */
#include "platform/report/data/ExpressionNode.h"

namespace report {

namespace {

using Node = Expression::Node;
using Op = Node::Op;
using NodePtr = std::shared_ptr<const Node>;

// Recursive descent over the text; precedence from low to high: OR, AND, NOT, comparison,
// + -, * /, unary minus.
class Parser
{
public:
    Parser(const QString &text, int &slotCount) : m_text(text), m_slots(slotCount) {}

    NodePtr parse(ExpressionError &error)
    {
        NodePtr root = orExpr();
        skipSpaces();
        // Text left over after a complete expression is an error: in "1 2" the tree for 1 is
        // finished and the 2 remains.
        if (root && m_pos < m_text.size())
            fail(QStringLiteral("Se esperaba el fin de la expresión"));
        if (!m_error.message.isEmpty()) {
            error = m_error;
            return nullptr;
        }
        return root;
    }

private:
    // Keeps only the first error, the one nearest the cause, while outer levels may fail again on
    // the way up. The position is wherever m_pos stands, so callers that want to point at the
    // start of a token move it back first. Returns null so that a caller can fail and return in
    // one step.
    NodePtr fail(const QString &message)
    {
        if (m_error.message.isEmpty())
            m_error = {message, int(m_pos)};
        return nullptr;
    }

    void skipSpaces()
    {
        while (m_pos < m_text.size() && m_text[m_pos].isSpace())
            ++m_pos;
    }

    // Consumes the symbol if it comes next, otherwise skips no more than the spaces, so callers
    // can try one symbol after another. `symbol` must not be empty.
    bool take(const QString &symbol)
    {
        skipSpaces();
        if (m_text.mid(m_pos, symbol.size()).compare(symbol, Qt::CaseInsensitive) != 0)
            return false;
        // A word operator must end where the word ends, or the name ORDER would be read as OR
        // followed by DER.
        const bool word = symbol[0].isLetter();
        const qsizetype end = m_pos + symbol.size();
        if (word && end < m_text.size() && (m_text[end].isLetterOrNumber() || m_text[end] == u'_'))
            return false;
        m_pos = end;
        return true;
    }

    static NodePtr make(Op op, std::vector<NodePtr> args = {})
    {
        auto node = std::make_shared<Node>();
        node->op = op;
        node->args = std::move(args);
        return node;
    }

    // Reads a chain of operators of one level and groups it from the left: 10 - 4 - 3 becomes (10
    // - 4) - 3, which is 3. The first entry of `ops` that matches wins, so an operator that begins
    // with another must be listed before it.
    NodePtr binary(NodePtr (Parser::*next)(), const std::vector<std::pair<QString, Op>> &ops)
    {
        NodePtr left = (this->*next)();
        while (left) {
            auto it = std::find_if(ops.begin(), ops.end(), [&](const auto &o) { return take(o.first); });
            if (it == ops.end())
                break;
            NodePtr right = (this->*next)();
            if (!right)
                return nullptr;
            left = make(it->second, {left, right});
        }
        return left;
    }

    NodePtr orExpr() { return binary(&Parser::andExpr, {{QStringLiteral("OR"), Op::Or}}); }
    NodePtr andExpr() { return binary(&Parser::notExpr, {{QStringLiteral("AND"), Op::And}}); }

    NodePtr notExpr()
    {
        // The operand is read at this level again, which allows NOT NOT x and makes NOT A = B mean
        // NOT (A = B).
        if (take(QStringLiteral("NOT"))) {
            NodePtr operand = notExpr();
            return operand ? make(Op::Not, {operand}) : nullptr;
        }
        return comparison();
    }

    // Comparisons chain from the left like sums do: 5 > 4 > 3 compares the logical result of 5 >
    // 4, which counts as 1, with 3 and is false.
    NodePtr comparison()
    {
        // Two-character operators first, so "<=" is not read as "<".
        return binary(&Parser::additive, {{QStringLiteral("<>"), Op::NotEqual},
                                          {QStringLiteral("<="), Op::LessEqual},
                                          {QStringLiteral(">="), Op::GreaterEqual},
                                          {QStringLiteral("="), Op::Equal},
                                          {QStringLiteral("<"), Op::Less},
                                          {QStringLiteral(">"), Op::Greater}});
    }

    NodePtr additive()
    {
        return binary(&Parser::multiplicative, {{QStringLiteral("+"), Op::Add}, {QStringLiteral("-"), Op::Subtract}});
    }

    NodePtr multiplicative()
    {
        return binary(&Parser::unary, {{QStringLiteral("*"), Op::Multiply}, {QStringLiteral("/"), Op::Divide}});
    }

    NodePtr unary()
    {
        // The sign takes only the operand right after it, so -2 * 3 is (-2) * 3. Since
        // multiplicative() reads its operands here, 2 * -3 works too.
        if (take(QStringLiteral("-"))) {
            NodePtr operand = unary();
            return operand ? make(Op::Negate, {operand}) : nullptr;
        }
        return primary();
    }

    NodePtr literal(QVariant value)
    {
        // The node's op stays at its default, Literal.
        auto node = std::make_shared<Node>();
        node->literal = std::move(value);
        return node;
    }

    NodePtr field(const QString &reference, qsizetype start)
    {
        auto node = std::make_shared<Node>();
        node->op = Op::Field;
        node->position = int(start);
        // Splits at the first dot only: "A.B.C" is field "B.C" of table "A". Without a dot
        // indexOf() gives -1, so mid(0) takes the whole reference and the table stays empty.
        const qsizetype dot = reference.indexOf(u'.');
        node->table = dot < 0 ? QString() : reference.left(dot).trimmed();
        node->field = reference.mid(dot + 1).trimmed();
        if (node->field.isEmpty())
            return fail(QStringLiteral("Falta el nombre del campo"));
        return node;
    }

    NodePtr primary()
    {
        skipSpaces();
        if (m_pos >= m_text.size())
            return fail(QStringLiteral("Falta un operando"));
        const QChar c = m_text[m_pos];
        if (c.isDigit() || c == u'.')
            return number();
        if (c == u'\'' || c == u'"')
            return text(c);
        // Everything up to the next "]" is the name, so brackets allow spaces, operators and
        // reserved words: [DATE] is a field, while DATE is the current day.
        if (c == u'[') {
            const qsizetype end = m_text.indexOf(u']', m_pos);
            if (end < 0)
                return fail(QStringLiteral("Falta \"]\""));
            const QString reference = m_text.mid(m_pos + 1, end - m_pos - 1);
            const qsizetype start = m_pos;
            m_pos = end + 1;
            return field(reference, start);
        }
        if (take(QStringLiteral("("))) {
            NodePtr inner = orExpr();
            if (inner && !take(QStringLiteral(")")))
                return fail(QStringLiteral("Falta \")\""));
            return inner;
        }
        if (c.isLetter() || c == u'_')
            return identifier();
        return fail(QStringLiteral("Carácter inesperado \"%1\"").arg(c));
    }

    NodePtr number()
    {
        const qsizetype start = m_pos;
        while (m_pos < m_text.size() && (m_text[m_pos].isDigit() || m_text[m_pos] == u'.'))
            ++m_pos;
        bool ok = false;
        const double value = m_text.mid(start, m_pos - start).toDouble(&ok);
        if (!ok) {
            m_pos = start;
            return fail(QStringLiteral("Número inválido"));
        }
        return literal(value);
    }

    NodePtr text(QChar quote)
    {
        QString value;
        // Starts past the opening quote. Only the same kind of quote can close the text, so 'a "b"
        // c' needs no doubling, while 'It''s' reads as It's.
        for (++m_pos; m_pos < m_text.size(); ++m_pos) {
            if (m_text[m_pos] == quote) {
                if (m_pos + 1 < m_text.size() && m_text[m_pos + 1] == quote) {
                    value += quote; // a doubled quote stands for itself
                    ++m_pos;
                    continue;
                }
                ++m_pos;
                return literal(value);
            }
            value += m_text[m_pos];
        }
        return fail(QStringLiteral("Falta el cierre del texto"));
    }

    NodePtr identifier()
    {
        const qsizetype start = m_pos;
        // The dot belongs to the word, so Table.F is read in one go and T.DATE does not match the
        // reserved word DATE.
        while (m_pos < m_text.size()
               && (m_text[m_pos].isLetterOrNumber() || m_text[m_pos] == u'_' || m_text[m_pos] == u'.'))
            ++m_pos;
        const QString word = m_text.mid(start, m_pos - start);
        const QString upper = word.toUpper();
        if (upper == u"TRUE" || upper == u"FALSE")
            return literal(upper == u"TRUE");
        if (upper == u"PAGENUMBER" || upper == u"PAGE")
            return make(Op::PageNumber);
        if (upper == u"DATE")
            return make(Op::Date);
        if (upper == u"TIME")
            return make(Op::Time);
        if (upper == u"IF" || upper == u"SUM" || upper == u"COUNT")
            return call(upper, start);
        return field(word, start);
    }

    NodePtr call(const QString &name, qsizetype start)
    {
        const Op op = name == u"IF" ? Op::If : name == u"SUM" ? Op::Sum : Op::Count;
        // Totals cannot nest because accumulate() does not look for aggregates inside an
        // aggregate's argument; an inner total would never grow.
        if (op != Op::If && m_inAggregate) {
            m_pos = start;
            return fail(QStringLiteral("Un total no puede contener otro total"));
        }
        // An IF inside a total keeps the flag set, so SUM(IF(a, COUNT, 0)) is refused as well.
        // Restoring the old value afterwards lets SUM(A) / COUNT stand side by side.
        const bool outerAggregate = m_inAggregate;
        m_inAggregate = outerAggregate || op != Op::If;
        std::vector<NodePtr> args = arguments();
        m_inAggregate = outerAggregate;
        // The error has to be tested, not the list: arguments() returns an empty list on failure,
        // which COUNT would accept.
        if (!m_error.message.isEmpty())
            return nullptr;
        // COUNT takes no argument or one: with two, the minimum is 1, which differs from the size
        // and fails below.
        const size_t wanted = op == Op::If ? 3 : op == Op::Sum ? 1 : std::min<size_t>(args.size(), 1);
        if (args.size() != wanted) {
            m_pos = start;
            return fail(QStringLiteral("Cantidad de argumentos incorrecta en %1").arg(name));
        }
        auto node = std::make_shared<Node>();
        node->op = op;
        node->args = std::move(args);
        // Slots are handed out in the order the calls are completed, so SUM(A) / COUNT gets 0 and
        // 1. IF keeps no total and takes none.
        if (op != Op::If)
            node->slot = m_slots++;
        return node;
    }

    // The arguments of a call, when it has parentheses; COUNT may go without them.
    std::vector<NodePtr> arguments()
    {
        std::vector<NodePtr> args;
        if (take(QStringLiteral("("))) {
            // An empty pair of parentheses is recognised first, because orExpr() would report the
            // ")" as an unexpected character.
            if (!take(QStringLiteral(")"))) {
                do {
                    NodePtr arg = orExpr();
                    if (!arg)
                        return {};
                    args.push_back(arg);
                } while (take(QStringLiteral(",")));
                if (!take(QStringLiteral(")")))
                    fail(QStringLiteral("Falta \")\""));
            }
        }
        return args;
    }

    // Both references belong to the caller and must outlive the parser; m_slots writes straight
    // into the caller's count.
    const QString &m_text;
    int &m_slots;
    qsizetype m_pos = 0;
    bool m_inAggregate = false;
    ExpressionError m_error;
};

} // namespace

std::shared_ptr<const Expression::Node> parseExpression(const QString &text, int &slotCount, ExpressionError &error)
{
    // Blank text is caught here to get its own message at position 0 instead of the one for a
    // missing operand.
    if (text.trimmed().isEmpty()) {
        error = {QStringLiteral("La expresión está vacía"), 0};
        return nullptr;
    }
    return Parser(text, slotCount).parse(error);
}

} // namespace report
