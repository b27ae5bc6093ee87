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

struct FieldDef {
    QString name;
    FieldType type = FieldType::String;
    int size = 0;           // characters, for String only
    bool required = false;  // refuses a post that leaves it empty
    // What is typed into the field, wherever it is typed (declared with the helpers below):
    QString format = {};      // a numeric display format: the field shows that many decimals and
                              // takes no more ("#0": whole numbers, for a number kept as a float);
                              // a window may show the field by another one
    bool nonNegative = false; // a value below zero means nothing (a rate, an amount claimed)
};

// `field` shown by the numeric display `format`, whose decimals are all that a typed value may have.
inline FieldDef shownAs(FieldDef field, QString format)
{
    field.format = std::move(format);
    return field;
}

// `field`, which refuses a typed value below zero.
inline FieldDef nonNegative(FieldDef field)
{
    field.nonNegative = true;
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
