#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <utility>

namespace db {

// Field kinds of the table files. Each maps to one SQLite storage class; the kind decides how a
// value is read, written, compared and shown.
enum class FieldType {
    SmallInt,      // 16-bit signed integer ("short")
    Integer,       // 32-bit signed integer ("long")
    AutoInc,       // 32-bit integer the table assigns on insert
    Float,         // 64-bit floating point ("number", "float")
    Currency,      // 64-bit floating point shown as money
    String,        // text of at most `size` characters
    Date,          // calendar date
    Time,          // time of day
    DateTime,      // date and time
    Boolean,       // logical
    Memo,          // text of any length
    FormattedMemo, // rich text of any length
    Graphic,       // picture bytes
    Blob,          // other bytes
};

// Kinds that hold numbers (formatted and compared as numbers) and kinds that hold text.
inline bool isNumeric(FieldType type)
{
    return type == FieldType::SmallInt || type == FieldType::Integer || type == FieldType::AutoInc
        || type == FieldType::Float || type == FieldType::Currency;
}
inline bool isText(FieldType type)
{
    return type == FieldType::String || type == FieldType::Memo || type == FieldType::FormattedMemo;
}

// The largest amount of money the books keep, either way: every column that holds money, every
// box that takes one and every reader of an outside file keeps to it.
constexpr double MoneyLimit = 999999999.99;

// What a numeric column holds, as its layout declares it. The rule every value written into the
// column keeps comes from here (db::ColumnCheck), never from its storage kind or display format.
enum class Holds {
    Undeclared,  // nothing declared: a table made by local SQL, a layout kept before declarations
    Money,       // an amount of money
    Rate,        // a rate or a percentage
    Coefficient, // a proration coefficient (or the fixed amount a column may hold instead)
    Count,       // a whole count: never a sign, never a fraction
    Code,        // a code or a number that names something: whole, no sign
    Days,        // a number of days: whole, no sign
    Quantity,    // a measured quantity (a length, a surface, units of work, a position on screen)
};

// A column's domain: what it holds and the values it may take, `lowest` to `highest`, with at
// most `decimals` decimals (any number of them when negative). A whole domain's `highest` may be
// Widest: as wide as the column's kind keeps whole numbers exactly. `noun` is how the office calls
// a value of the column, with its article ("el número de cuenta", "la tasa de interés"); a refusal
// names the value by it, and by the words of its kind ("una tasa", "un coeficiente") when null.
// The same domain decides what may be written into the column and what is read back from it.
struct Domain {
    static constexpr double Widest = 9007199254740992.0;
    Holds holds = Holds::Undeclared;
    double lowest = 0;
    double highest = 0;
    int decimals = -1;
    const char *noun = nullptr;

    // This domain, its values called `name`.
    constexpr Domain called(const char *name) const
    {
        Domain named = *this;
        named.noun = name;
        return named;
    }
};

// The domains the layouts declare.
constexpr Domain money() { return {Holds::Money, -MoneyLimit, MoneyLimit}; }
// An amount that is never below zero (a minimum, an amount claimed).
constexpr Domain moneyFromZero() { return {Holds::Money, 0, MoneyLimit}; }
constexpr Domain rate(double lowest, double highest) { return {Holds::Rate, lowest, highest}; }
constexpr Domain coefficient(double highest) { return {Holds::Coefficient, 0, highest}; }
constexpr Domain count(double highest = Domain::Widest) { return {Holds::Count, 0, highest, 0}; }
constexpr Domain code(double highest = Domain::Widest) { return {Holds::Code, 0, highest, 0}; }
constexpr Domain codeFrom(double lowest, double highest) { return {Holds::Code, lowest, highest, 0}; }
// A code of a choice whose every whole value has a meaning (the ones a list offers, and "any other"
// as the rules treat it): as wide as the column's kind.
constexpr Domain anyCode() { return codeFrom(-Domain::Widest, Domain::Widest); }
// A number that orders lines and may fall between two others (1.5 between 1 and 2).
constexpr Domain ordinal() { return {Holds::Code, 0, MoneyLimit}; }
constexpr Domain days(double highest) { return {Holds::Days, 0, highest, 0}; }
constexpr Domain quantity(double lowest, double highest) { return {Holds::Quantity, lowest, highest}; }

struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int size = 0;           // characters, for String only
    bool required = false;  // refuses a post that leaves it empty (a name, a description)
    QString format = {};    // the numeric display format (decimals, thousands); display only
    Domain domain = {};     // what a numeric column holds
};

// `field`, which holds `domain`.
inline FieldDef holding(FieldDef field, Domain domain)
{
    field.domain = domain;
    return field;
}

// `field` shown by the numeric display `format`.
inline FieldDef shownAs(FieldDef field, QString format)
{
    field.format = std::move(format);
    return field;
}

// `field`, which a row must have.
inline FieldDef required(FieldDef field)
{
    field.required = true;
    return field;
}

struct IndexDef {
    QString name;            // compared without regard to case
    QStringList fields;      // in key order
    bool caseInsensitive = false;
    bool descending = false;
    bool unique = false;
};

// The layout of one table file, declared once in code. `name` is the file name without its
// extension ("Edificio" for "Edificio.DB"); tables are found without regard to case.
struct TableLayout {
    QString name;
    QList<FieldDef> fields;
    QStringList primaryKey;  // empty: no primary index (rows in insertion order)
    QList<IndexDef> indexes; // secondary indexes

    const FieldDef *field(const QString &fieldName) const
    {
        for (const FieldDef &f : fields)
            if (f.name.compare(fieldName, Qt::CaseInsensitive) == 0)
                return &f;
        return nullptr;
    }
};

} // namespace db
