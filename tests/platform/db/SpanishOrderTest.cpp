// Names in Spanish order, and searches that fold case and accents, through the collations the
// layer registers on every connection.

#include "OtherConnection.h"
#include "TableFixture.h"

#include "platform/db/Field.h"

// Fills a small table with names that differ by case, accent and ñ, then checks the order an index
// walk gives and the rows a search stops on. SetUp creates the table and its index through the
// database under test but inserts the rows through a second connection, so both tests read an
// index that other connection kept up to date. One test walks and seeks by the index; the other
// runs a table of searches, each from the first row.
class SpanishOrder : public TableFixture
{
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        db::TableLayout layout;
        layout.name = QStringLiteral("Personas");
        layout.fields = {{"COD", db::FieldType::Integer, 0, true}, {"NOMBRE", db::FieldType::String, 40}};
        layout.primaryKey = {"COD"};
        layout.indexes = {{"byNombre", {"NOMBRE"}, true}};
        ASSERT_TRUE(database->createTable(layout));
        // Written by another program, as the index must hold for every connection.
        OtherConnection other(folder.path());
        int cod = 0;
        for (const char *name : {"Zapata", "Álvarez", "ÑANDÚ", "Nuñez", "alvarez", "Ortiz", "nandu", "Ñoño"})
            ASSERT_TRUE(other.exec(QStringLiteral("INSERT INTO \"Personas\" VALUES (%1, '%2')").arg(++cod).arg(QString::fromUtf8(name))));
    }
};

TEST_F(SpanishOrder, NameIndexesFollowSpanishOrderWithoutRegardToCase)
{
    db::Table &personas = openTable("Personas");
    ASSERT_TRUE(personas.setIndexName("byNombre"));
    // Ñ sorts after the whole of N: Nuñez begins with a plain N, so it precedes ÑANDÚ although u
    // comes after a.
    EXPECT_EQ(column(personas, "NOMBRE"),
              (QList<QVariant>{"alvarez", "Álvarez", "nandu", "Nuñez", "ÑANDÚ", "Ñoño", "Ortiz", "Zapata"}));
    // Backwards the same order, reversed.
    ASSERT_TRUE(personas.last());
    QStringList backwards;
    for (; !personas.bof(); personas.prior())
        backwards << personas.fieldByName("NOMBRE")->asString();
    EXPECT_EQ(backwards, (QStringList{"Zapata", "Ortiz", "Ñoño", "ÑANDÚ", "Nuñez", "nandu", "Álvarez", "alvarez"}));
    // The seek passes nandu and Nuñez, which sort before ñ, and stops on the first name not below
    // it.
    ASSERT_TRUE(personas.findNearest({"ñ"}));
    EXPECT_EQ(personas.fieldByName("NOMBRE")->asString(), "ÑANDÚ");
}

TEST_F(SpanishOrder, CaseInsensitiveSearchesFoldCaseAndAccents)
{
    db::Table &personas = openTable("Personas");
    // Without options the match is exact, so "ñandú" misses the stored ÑANDÚ, while folding lets
    // "ÑANDU" find it without the accent.
    const struct {
        const char *wanted;
        db::Table::LocateOptions options;
        const char *found; // null: not found
    } cases[] = {
        {"ñandú", db::Table::CaseInsensitive, "ÑANDÚ"},
        {"ÑANDU", db::Table::CaseInsensitive, "ÑANDÚ"},
        {"NUNEZ", db::Table::CaseInsensitive, nullptr}, // "ñ" is its own letter
        {"NUÑEZ", db::Table::CaseInsensitive, "Nuñez"},
        {"ZAPATA", db::Table::CaseInsensitive, "Zapata"},
        {"ñan", db::Table::CaseInsensitive | db::Table::PartialKey, "ÑANDÚ"},
        {"ñandú", {}, nullptr},
        {"Ñoño", {}, "Ñoño"},
    };
    for (const auto &c : cases) {
        ASSERT_TRUE(personas.first());
        const bool found = personas.locate("NOMBRE", {QString::fromUtf8(c.wanted)}, c.options);
        EXPECT_EQ(found, c.found != nullptr) << c.wanted;
        // A wrong outcome was already reported above, so names are compared when a row was both
        // expected and found.
        if (found && c.found) {
            EXPECT_EQ(personas.fieldByName("NOMBRE")->asString(), QString::fromUtf8(c.found)) << c.wanted;
        }
    }
}
