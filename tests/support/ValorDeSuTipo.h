#pragma once

#include "platform/db/Field.h"

#include <QDateTime>
#include <QVariant>

#include <algorithm>

// `valor` brought within what `campo` declares it holds (a code of 0 to 4, an amount from zero).
inline double DentroDelDominio(const db::Field &campo, double valor)
{
    const db::Domain &dominio = campo.domain();
    if (dominio.holds == db::Holds::Undeclared)
        return valor;
    return std::clamp(valor, dominio.lowest, dominio.highest);
}

// A value of the field's kind within its declared domain, as a test types it into a new row.
inline QVariant ValorDeSuTipo(const db::Field &campo)
{
    switch (campo.type()) {
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
    case db::FieldType::Float:
    case db::FieldType::Currency:
        return DentroDelDominio(campo, 1);
    case db::FieldType::String:
    case db::FieldType::Memo:
    case db::FieldType::FormattedMemo:
        return QStringLiteral("A");
    case db::FieldType::Date:
        return QDate::currentDate();
    case db::FieldType::Time:
        return QTime(12, 0);
    case db::FieldType::DateTime:
        return QDateTime::currentDateTime();
    case db::FieldType::Boolean:
        return false;
    case db::FieldType::AutoInc:
    case db::FieldType::Graphic:
    case db::FieldType::Blob:
        break;
    }
    return {};
}
