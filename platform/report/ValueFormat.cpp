/*
 * Chooses the text of a value by its stored type: logicals, dates and times have fixed forms,
 * numbers go through formatNumber() with the mask, and the rest use QVariant's own text.
 */
#include "platform/report/ValueFormat.h"

#include "platform/db/FieldFormat.h"

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QTime>

namespace report {

QString formatNumber(double value, const QString &mask)
{
    // Fifteen significant digits hide binary rounding: 0.1 + 0.2 prints as 0.3.
    if (mask.isEmpty())
        return QLocale::c().toString(value, 'g', 15);
    return db::FieldFormat::formatNumber(value, mask); // the same masks as the tables' display formats
}

QString formatValue(const QVariant &value, const QString &mask)
{
    switch (value.typeId()) {
    // An invalid QVariant prints as empty text, not as 0.
    case QMetaType::UnknownType: return {};
    case QMetaType::Bool: return value.toBool() ? QStringLiteral("True") : QStringLiteral("False");
    case QMetaType::QDate: return value.toDate().toString(QStringLiteral("dd/MM/yyyy"));
    case QMetaType::QTime: return value.toTime().toString(QStringLiteral("HH:mm:ss"));
    case QMetaType::QDateTime: return value.toDateTime().toString(QStringLiteral("dd/MM/yyyy HH:mm:ss"));
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Short:
    case QMetaType::Double:
    case QMetaType::Float: return formatNumber(value.toDouble(), mask);
    default: return value.toString();
    }
}

} // namespace report
