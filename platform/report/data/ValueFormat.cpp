#include "platform/report/data/ValueFormat.h"

#include "platform/db/FieldFormat.h"

namespace report {

namespace {

// The field type whose notation a value of a report (a field's, an expression's) prints in.
db::FieldType fieldTypeOf(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool: return db::FieldType::Boolean;
    case QMetaType::QDate: return db::FieldType::Date;
    case QMetaType::QTime: return db::FieldType::Time;
    case QMetaType::QDateTime: return db::FieldType::DateTime;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short: return db::FieldType::Integer;
    case QMetaType::Double:
    case QMetaType::Float: return db::FieldType::Float;
    default: return db::FieldType::String;
    }
}

} // namespace

QString formatValue(const QVariant &value, const QString &mask)
{
    return db::FieldFormat::display(fieldTypeOf(value), value, mask);
}

} // namespace report
