#pragma once

#include "platform/db/sql/FilterNode.h"

#include <QList>

namespace db {

// Reads a filter text into its tree: `or` binds loosest, then `and`, then `not`; comparisons
// join two operands. Tokens need no blanks between them where the characters already separate
// them ("12and", "PC='x'").
class FilterParser
{
public:
    explicit FilterParser(const QString &text);

    // The tree, or null with `error` filled (Syntax, position of the offending token).
    std::shared_ptr<const FilterExpression::Node> parse(Error *error);

private:
    struct Token {
        enum class Kind { Name, Text, Number, Minus, Compare, Open, Close, And, Or, Not, True, False, End };
        Kind kind = Kind::End;
        QString text;
        int position = 0;
        FilterCompare compare = FilterCompare::Equal;
    };

    bool tokenize();
    bool readText(int &i);
    void readNumber(int &i);
    void readName(int &i);
    bool readBracketName(int &i);
    bool readCompare(int &i);

    std::shared_ptr<const FilterExpression::Node> parseOr();
    std::shared_ptr<const FilterExpression::Node> parseAnd();
    std::shared_ptr<const FilterExpression::Node> parseJoined(
        Token::Kind joiner, FilterExpression::Node::Kind kind,
        std::shared_ptr<const FilterExpression::Node> (FilterParser::*operand)());
    std::shared_ptr<const FilterExpression::Node> parseUnary();
    std::shared_ptr<const FilterExpression::Node> parsePrimary();
    std::optional<FilterOperand> parseOperand();

    const Token &current() const { return m_tokens.at(m_next); }
    void fail(int position, const QString &what);

    QString m_text;
    QList<Token> m_tokens;
    qsizetype m_next = 0;
    Error m_error;
};

} // namespace db
