/*
 * Turns a filter text into a tree in two passes. The first cuts the whole text into tokens; the
 * second is a recursive descent in which parseOr calls parseAnd, parseAnd calls parseUnary and
 * parseUnary calls parsePrimary, so the deeper call binds tighter. All of them share `m_next`, the
 * index of the token to read, and step past a token only once they have accepted it. A null node
 * means that `m_error` is set, and callers just pass it up. Tokens and index are not reset, so a
 * parser object serves for one parse.
 */
#include "platform/db/sql/FilterParser.h"

namespace db {

using Node = FilterExpression::Node;
using NodePtr = std::shared_ptr<const Node>;

namespace {

bool isNameStart(QChar c) { return c.isLetter() || c == u'_'; }
// Digits count inside a name but cannot start one; a name with a blank needs brackets.
bool isNameChar(QChar c) { return c.isLetterOrNumber() || c == u'_'; }

} // namespace

FilterParser::FilterParser(const QString &text)
    : m_text(text)
{
}

NodePtr FilterParser::parse(Error *error)
{
    NodePtr root;
    if (tokenize()) {
        root = parseOr();
        // Catches text after a complete condition, as in "A = 1 )". The tree exists by then, so
        // the error test below, not `root`, decides the result.
        if (root && current().kind != Token::Kind::End)
            fail(current().position, QStringLiteral("sobra \"%1\"").arg(current().text));
    }
    if (m_error.isError()) {
        if (error)
            *error = m_error;
        return nullptr;
    }
    return root;
}

void FilterParser::fail(int position, const QString &what)
{
    if (m_error.isError())
        return; // the first fault explains the text best
    m_error.kind = ErrorKind::Syntax;
    // The stored position counts from 0 and the message from 1: offset 4 is shown as "posición 5".
    m_error.position = position;
    m_error.message = QStringLiteral("El filtro \"%1\" no es válido: %2 (posición %3).")
                          .arg(m_text, what)
                          .arg(position + 1);
}

bool FilterParser::tokenize()
{
    int i = 0;
    const int n = int(m_text.size());
    while (i < n) {
        const QChar c = m_text.at(i);
        if (c.isSpace()) {
            ++i;
        } else if (c == u'\'') {
            if (!readText(i))
                return false;
        } else if (c.isDigit() || (c == u'.' && i + 1 < n && m_text.at(i + 1).isDigit())) {
            readNumber(i);
        } else if (isNameStart(c)) {
            readName(i);
        } else if (c == u'[') {
            if (!readBracketName(i))
                return false;
        } else if (c == u'(' || c == u')' || c == u'-') {
            const auto kind = c == u'(' ? Token::Kind::Open : c == u')' ? Token::Kind::Close : Token::Kind::Minus;
            m_tokens.append({kind, QString(c), i});
            ++i;
        } else if (!readCompare(i)) {
            fail(i, QStringLiteral("carácter inesperado \"%1\"").arg(c));
            return false;
        }
    }
    // The closing End token keeps current() within the list, because no parse step moves past it.
    m_tokens.append({Token::Kind::End, QStringLiteral("fin del texto"), n});
    return true;
}

// A text in single quotes; a quote inside it is written twice.
bool FilterParser::readText(int &i)
{
    const int start = i;
    QString value;
    // Starts after the opening quote. In 'O''Hara' the first inner quote sees another behind it,
    // so one quote is added and both are skipped; the last quote has none behind it and ends the
    // text. Two quotes alone give an empty text.
    for (++i; i < m_text.size(); ++i) {
        if (m_text.at(i) != u'\'') {
            value += m_text.at(i);
        } else if (i + 1 < m_text.size() && m_text.at(i + 1) == u'\'') {
            value += u'\'';
            ++i;
        } else {
            ++i;
            m_tokens.append({Token::Kind::Text, value, start});
            return true;
        }
    }
    fail(start, QStringLiteral("falta la comilla que cierra el texto"));
    return false;
}

// Digits with an optional decimal part. It stops at the first other character, so "7and" reads
// as the number 7 followed by "and".
void FilterParser::readNumber(int &i)
{
    const int start = i;
    bool point = false;
    // Only one point is taken: "1.2.3" becomes the numbers 1.2 and .3, and the parser then refuses
    // the second as left over. A point at the end, as in "7.", stays in the number.
    while (i < m_text.size() && (m_text.at(i).isDigit() || (m_text.at(i) == u'.' && !point))) {
        point = point || m_text.at(i) == u'.';
        ++i;
    }
    m_tokens.append({Token::Kind::Number, m_text.mid(start, i - start), start});
}

void FilterParser::readName(int &i)
{
    const int start = i;
    // The whole run is taken before keywords are compared, so "android" is a name and not "and"
    // plus a rest. For the same reason "12and7" reads as 12 and the name "and7".
    while (i < m_text.size() && isNameChar(m_text.at(i)))
        ++i;
    const QString word = m_text.mid(start, i - start);
    const QString lower = word.toLower();
    auto kind = Token::Kind::Name;
    if (lower == u"and")
        kind = Token::Kind::And;
    else if (lower == u"or")
        kind = Token::Kind::Or;
    else if (lower == u"not")
        kind = Token::Kind::Not;
    else if (lower == u"true")
        kind = Token::Kind::True;
    else if (lower == u"false")
        kind = Token::Kind::False;
    m_tokens.append({kind, word, start});
}

// "[Field name]": always a field, even when the name is a keyword.
bool FilterParser::readBracketName(int &i)
{
    const int start = i;
    const qsizetype close = m_text.indexOf(u']', i + 1);
    // A missing bracket and a blank name both end up empty here and share one message. Blanks at
    // the edges are dropped, so "[ Fecha ]" names Fecha.
    const QString name = close < 0 ? QString() : m_text.mid(i + 1, close - i - 1).trimmed();
    if (name.isEmpty()) {
        fail(start, QStringLiteral("falta el nombre del campo entre corchetes"));
        return false;
    }
    m_tokens.append({Token::Kind::Name, name, start});
    i = int(close) + 1;
    return true;
}

bool FilterParser::readCompare(int &i)
{
    // The two-character operators must come first; otherwise "<=" would match "<" and leave a
    // stray "=" where a value is expected.
    static const struct {
        const char16_t *text;
        FilterCompare op;
    } operators[] = {
        {u"<>", FilterCompare::NotEqual}, {u"<=", FilterCompare::LessOrEqual},
        {u">=", FilterCompare::GreaterOrEqual}, {u"=", FilterCompare::Equal},
        {u"<", FilterCompare::Less}, {u">", FilterCompare::Greater},
    };
    for (const auto &o : operators) {
        const QString text = QString::fromUtf16(o.text);
        if (QStringView(m_text).mid(i).startsWith(text)) {
            m_tokens.append({Token::Kind::Compare, text, i, o.op});
            i += int(text.size());
            return true;
        }
    }
    return false;
}

NodePtr FilterParser::parseOr()
{
    return parseJoined(Token::Kind::Or, Node::Kind::Or, &FilterParser::parseAnd);
}

NodePtr FilterParser::parseAnd()
{
    return parseJoined(Token::Kind::And, Node::Kind::And, &FilterParser::parseUnary);
}

// operand (joiner operand)*, joined from the left.
NodePtr FilterParser::parseJoined(Token::Kind joiner, Node::Kind kind, NodePtr (FilterParser::*operand)())
{
    NodePtr left = (this->*operand)();
    // "a or b or c" becomes ((a or b) or c). In "a or b and c" the right operand is read by
    // parseAnd, which takes "b and c" whole before this loop goes on.
    while (left && current().kind == joiner) {
        ++m_next;
        NodePtr right = (this->*operand)();
        if (!right)
            return nullptr;
        left = std::make_shared<const Node>(Node{kind, left, right, {}, {}, {}});
    }
    return left;
}

NodePtr FilterParser::parseUnary()
{
    if (current().kind != Token::Kind::Not)
        return parsePrimary();
    ++m_next;
    // Calling itself allows "not not A". The operand is a whole comparison but no more: "not A = 1
    // and B" reads as (not (A = 1)) and B.
    NodePtr operand = parseUnary();
    if (!operand)
        return nullptr;
    return std::make_shared<const Node>(Node{Node::Kind::Not, operand, nullptr, {}, {}, {}});
}

NodePtr FilterParser::parsePrimary()
{
    if (current().kind == Token::Kind::Open) {
        ++m_next;
        // Parentheses enclose a condition, not a value: in "(A) = 1" the inner part is the lone
        // field A, and the "=" is then refused as left over. They add no node, since the tree's
        // shape already holds the grouping.
        NodePtr inner = parseOr();
        if (!inner)
            return nullptr;
        if (current().kind != Token::Kind::Close) {
            fail(current().position, QStringLiteral("falta \")\""));
            return nullptr;
        }
        ++m_next;
        return inner;
    }
    const std::optional<FilterOperand> lhs = parseOperand();
    if (!lhs)
        return nullptr;
    // A lone field is accepted whatever its type; FilterSqlWriter checks later that it is logical.
    // A lone value such as 'x' is refused here.
    if (current().kind != Token::Kind::Compare) {
        if (lhs->kind == FilterOperand::Kind::Field)
            return std::make_shared<const Node>(Node{Node::Kind::BareField, nullptr, nullptr, *lhs, {}, {}});
        fail(current().position, QStringLiteral("se esperaba una comparación"));
        return nullptr;
    }
    const FilterCompare op = current().compare;
    ++m_next;
    const std::optional<FilterOperand> rhs = parseOperand();
    if (!rhs)
        return nullptr;
    return std::make_shared<const Node>(Node{Node::Kind::Compare, nullptr, nullptr, *lhs, *rhs, op});
}

std::optional<FilterOperand> FilterParser::parseOperand()
{
    const Token token = current();
    switch (token.kind) {
    case Token::Kind::Name:
        ++m_next;
        return FilterOperand{FilterOperand::Kind::Field, token.text, token.position};
    case Token::Kind::Text:
        ++m_next;
        return FilterOperand{FilterOperand::Kind::Text, token.text, token.position};
    case Token::Kind::Number:
        ++m_next;
        return FilterOperand{FilterOperand::Kind::Number, token.text, token.position};
    case Token::Kind::True:
    case Token::Kind::False:
        ++m_next;
        return FilterOperand{FilterOperand::Kind::Boolean,
                             token.kind == Token::Kind::True ? QStringLiteral("1") : QStringLiteral("0"),
                             token.position};
    case Token::Kind::Minus:
        ++m_next;
        // The sign is a token of its own, so "- 5" with a blank also gives "-5". The operand takes
        // the position of the sign, where the written value starts.
        if (current().kind == Token::Kind::Number) {
            const Token number = current();
            ++m_next;
            return FilterOperand{FilterOperand::Kind::Number, u'-' + number.text, token.position};
        }
        fail(current().position, QStringLiteral("se esperaba un número después de \"-\""));
        return std::nullopt;
    default:
        fail(token.position, token.kind == Token::Kind::End
                                 ? QStringLiteral("el texto termina antes de tiempo")
                                 : QStringLiteral("se esperaba un campo o un valor en lugar de \"%1\"").arg(token.text));
        return std::nullopt;
    }
}

} // namespace db
