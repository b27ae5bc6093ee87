#pragma once

// Table-driven expectations on declared table layouts, for the tests of the folders that
// declare them. Each case names its table and field in the failure message.

#include "tests/support/LayoutChecks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct ExpectedField {
    QString table, field;
    db::FieldType type;
    int size = 0;
};

// Every field exists in its table with its type and its size, or at least its size when
// `sizeAtLeast` (a program that declares a narrower field cuts what it writes to its width).
inline void expectFields(const QList<db::TableLayout> &layouts, const std::vector<ExpectedField> &cases,
                         bool sizeAtLeast = false)
{
    for (const ExpectedField &c : cases) {
        SCOPED_TRACE((c.table + "." + c.field).toStdString());
        const db::FieldDef *f = layoutNamed(layouts, c.table).field(c.field);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->type, c.type);
        if (sizeAtLeast)
            EXPECT_GE(f->size, c.size);
        else
            EXPECT_EQ(f->size, c.size);
    }
}

// The numbered fields `pattern` ("COL%1") from `first` to `last`, all of one type and size.
inline std::vector<ExpectedField> numberedFields(const QString &table, const QString &pattern, int first,
                                                 int last, db::FieldType type, int size = 0)
{
    std::vector<ExpectedField> fields;
    for (int n = first; n <= last; ++n)
        fields.push_back({table, pattern.arg(n), type, size});
    return fields;
}

struct ExpectedKey {
    QString table, index; // an empty index is the primary key
    QStringList fields;
};

inline void expectKeys(const QList<db::TableLayout> &layouts, const std::vector<ExpectedKey> &cases)
{
    for (const ExpectedKey &c : cases) {
        SCOPED_TRACE((c.table + " " + c.index).toStdString());
        EXPECT_EQ(keyFields(layoutNamed(layouts, c.table), c.index), c.fields);
    }
}

// Calculated and lookup fields belong to the table objects, not to the table files.
inline void expectNotStored(const QList<db::TableLayout> &layouts,
                            const std::vector<std::pair<QString, QString>> &tableFields)
{
    for (const auto &[table, field] : tableFields)
        EXPECT_EQ(layoutNamed(layouts, table).field(field), nullptr) << (table + "." + field).toStdString();
}

// Each layout of `layouts` is sound and the folder declares exactly the given table files.
inline void expectSoundTables(const QList<db::TableLayout> &layouts, const QStringList &files)
{
    const auto [names, bases] = tableNamesAndFiles(layouts, files);
    EXPECT_EQ(names, bases);
    for (const db::TableLayout &t : layouts) {
        const QStringList problems = layoutProblems(t);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
    }
}
