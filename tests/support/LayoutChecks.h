#pragma once

// Checks shared by the tests of the folders that declare table layouts.

#include "platform/db/storage/TableLayout.h"

#include <QFileInfo>
#include <QSet>

#include <cmath>

// The faults of one layout that would break creating the table or finding its fields, one line
// each; empty when the layout is sound. Names are compared without regard to case, as the
// table layer compares them.
inline QStringList layoutProblems(const db::TableLayout &t)
{
    QStringList problems;
    auto fail = [&](const QString &what) { problems << t.name + ": " + what; };
    auto unique = [&](QSet<QString> &seen, const QString &name, const QString &what) {
        if (name.isEmpty() || seen.contains(name.toUpper()))
            fail(what + " without a name or repeated: '" + name + "'");
        seen.insert(name.toUpper());
    };
    auto existing = [&](const QStringList &fields, const QString &what) {
        if (fields.isEmpty() || QSet<QString>(fields.begin(), fields.end()).size() != fields.size())
            fail(what + " has no fields or repeats one");
        for (const QString &name : fields)
            if (!t.field(name))
                fail(what + " names the missing field " + name);
    };

    if (t.name.isEmpty() || t.name.contains('.'))
        fail("table name must be the file name without extension");
    if (t.fields.isEmpty())
        fail("no fields");
    QSet<QString> fieldNames;
    for (const db::FieldDef &f : t.fields) {
        unique(fieldNames, f.name, "field");
        const bool text = f.type == db::FieldType::String;
        if (text ? (f.size < 1 || f.size > 255) : f.size != 0)
            fail("field " + f.name + " has the size " + QString::number(f.size));
    }
    if (!t.primaryKey.isEmpty())
        existing(t.primaryKey, "the primary key");
    QSet<QString> indexNames;
    for (const db::IndexDef &index : t.indexes) {
        unique(indexNames, index.name, "index");
        existing(index.fields, "index " + index.name);
    }
    return problems;
}

// The layout named `name` (without regard to case) in `layouts`, or an empty layout.
inline db::TableLayout layoutNamed(const QList<db::TableLayout> &layouts, const QString &name)
{
    for (const db::TableLayout &t : layouts)
        if (t.name.compare(name, Qt::CaseInsensitive) == 0)
            return t;
    return {};
}

// The fields of the primary key (empty `index`) or of the named secondary index, found without
// regard to case; an empty list when there is no such index.
inline QStringList keyFields(const db::TableLayout &t, const QString &index)
{
    if (index.isEmpty())
        return t.primaryKey;
    for (const db::IndexDef &i : t.indexes)
        if (i.name.compare(index, Qt::CaseInsensitive) == 0)
            return i.fields;
    return {};
}

// The table names of `layouts` sorted, next to the file names given without their extensions:
// equal when the folder declares each of its table files once.
inline std::pair<QStringList, QStringList> tableNamesAndFiles(const QList<db::TableLayout> &layouts,
                                                              const QStringList &files)
{
    QStringList names, bases;
    for (const db::TableLayout &t : layouts)
        names << t.name;
    for (const QString &file : files)
        bases << QFileInfo(file).completeBaseName();
    names.sort(Qt::CaseInsensitive);
    bases.sort(Qt::CaseInsensitive);
    return {names, bases};
}

// The numeric columns of `layouts` that declare nothing of what they hold, as "Tabla.CAMPO".
inline QStringList undeclaredNumericColumns(const QList<db::TableLayout> &layouts)
{
    QStringList undeclared;
    for (const db::TableLayout &t : layouts)
        for (const db::FieldDef &f : t.fields)
            if (db::isNumeric(f.type) && f.domain.holds == db::Holds::Undeclared)
                undeclared << t.name + QLatin1Char('.') + f.name;
    return undeclared;
}

// The numeric columns of `layouts` with what each holds, as a markdown table, one row a column.
inline QString domainTable(const QList<db::TableLayout> &layouts)
{
    const auto holds = [](db::Holds h) {
        switch (h) {
        case db::Holds::Money: return QStringLiteral("importe");
        case db::Holds::Rate: return QStringLiteral("tasa");
        case db::Holds::Coefficient: return QStringLiteral("coeficiente");
        case db::Holds::Count: return QStringLiteral("cantidad entera");
        case db::Holds::Code: return QStringLiteral("código o número");
        case db::Holds::Days: return QStringLiteral("días");
        case db::Holds::Quantity: return QStringLiteral("magnitud");
        case db::Holds::Undeclared: break;
        }
        return QStringLiteral("NADA DECLARADO");
    };
    const auto kind = [](db::FieldType type) {
        switch (type) {
        case db::FieldType::SmallInt: return QStringLiteral("short");
        case db::FieldType::Integer: return QStringLiteral("long");
        case db::FieldType::AutoInc: return QStringLiteral("autoinc");
        case db::FieldType::Currency: return QStringLiteral("currency");
        default: return QStringLiteral("float");
        }
    };
    const auto number = [](double v) {
        return v >= db::Domain::Widest ? QStringLiteral("el máximo del tipo") : QString::number(v, 'f', v == std::floor(v) ? 0 : 2);
    };
    QString table = QStringLiteral("| Tabla | Columna | Tipo | Contiene | Desde | Hasta | Decimales |\n|---|---|---|---|---|---|---|\n");
    for (const db::TableLayout &t : layouts)
        for (const db::FieldDef &f : t.fields) {
            if (!db::isNumeric(f.type))
                continue;
            const db::Domain &d = f.domain;
            const bool declared = d.holds != db::Holds::Undeclared;
            table += QStringLiteral("| %1 | %2 | %3 | %4 | %5 | %6 | %7 |\n")
                         .arg(t.name, f.name, kind(f.type), holds(d.holds),
                              declared ? number(d.lowest) : QString(), declared ? number(d.highest) : QString(),
                              !declared ? QString() : d.decimals < 0 ? QStringLiteral("cualquiera") : QString::number(d.decimals));
        }
    return table;
}
