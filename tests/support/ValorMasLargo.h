#pragma once

#include "platform/db/Field.h"
#include "platform/db/storage/TableLayout.h"

#include <QDateTime>
#include <QVariant>

#include <algorithm>

// The value of `campo` whose text prints widest, as an office may store it: a text as long as
// the column keeps it, with a 22-digit CBU among its words (a word no line breaks between words);
// an amount or a rate at the end of its column's range whose text is longest (the sign counts);
// a code, count or number of days of five digits, as far as an office numbers its things; a
// date of two-digit day and month.
inline QVariant ValorMasLargo(const db::FieldDef &campo)
{
    static const QString kPalabras = QStringLiteral("Transferencia CBU 2850590940090418135201 Consorcio MEDIANERA ");
    const auto texto = [](int largo) {
        QString t;
        while (t.size() < largo)
            t += kPalabras;
        return t.left(largo).trimmed();
    };
    const db::Domain &dominio = campo.domain;
    switch (campo.type) {
    case db::FieldType::String:
        return texto(campo.size);
    case db::FieldType::Memo:
    case db::FieldType::FormattedMemo:
        return texto(240);
    case db::FieldType::Date:
        return QDate(2026, 12, 28);
    case db::FieldType::Time:
        return QTime(23, 58);
    case db::FieldType::DateTime:
        return QDateTime(QDate(2026, 12, 28), QTime(23, 58));
    case db::FieldType::Boolean:
        return true;
    case db::FieldType::SmallInt:
    case db::FieldType::Integer:
    case db::FieldType::Float:
    case db::FieldType::Currency: {
        const bool numera = dominio.holds == db::Holds::Code || dominio.holds == db::Holds::Count
                            || dominio.holds == db::Holds::Days || dominio.holds == db::Holds::Undeclared;
        const double cinco = campo.type == db::FieldType::SmallInt ? 32767 : 99999;
        if (numera)
            return dominio.holds == db::Holds::Undeclared ? cinco : std::clamp(cinco, dominio.lowest, dominio.highest);
        // The negative end prints a sign more, when the column takes it.
        return -dominio.lowest >= dominio.highest ? dominio.lowest : dominio.highest;
    }
    default:
        return {};
    }
}

// The same for a field of an open table.
inline QVariant ValorMasLargo(const db::Field &campo)
{
    return ValorMasLargo(db::FieldDef{campo.name(), campo.type(), campo.size(), false, {}, campo.domain()});
}
