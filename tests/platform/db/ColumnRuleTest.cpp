#include "TableFixture.h"

#include "platform/db/Field.h"
#include "platform/db/sql/Query.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/StoredValueNotice.h"

#include <cmath>

using db::FieldType;

namespace {

// Columns of each kind a rule comes from: whole kinds and amounts that declare nothing, a code kept
// as a float, a coefficient of six decimals, an amount that takes no sign.
class ColumnRule : public TableFixture
{
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        db::TableLayout layout;
        layout.name = QStringLiteral("Reglas");
        layout.fields = {{"ID", FieldType::Integer, 0, true},
                         {"CORTO", FieldType::SmallInt},
                         {"LARGO", FieldType::Integer},
                         {"IMPORTE", FieldType::Float},
                         {"MONEDA", FieldType::Currency},
                         db::holding({"CONVENIO", FieldType::Float}, db::code()),
                         db::holding({"COEF", FieldType::Float}, {db::Holds::Coefficient, 0, 100, 6}),
                         db::holding({"MINIMO", FieldType::Float}, db::moneyFromZero())};
        layout.primaryKey = {"ID"};
        db::Error error;
        ASSERT_TRUE(database->createTable(layout, &error)) << error.message.toStdString();
    }
};

} // namespace

// Whoever writes a number (a routine with a double, an import with a text), the field takes it
// only as its column can hold it: the rule comes from the column's kind and declaration. A refused
// write leaves the row unfit to post, so a writer that goes on past it stores nothing.
TEST_F(ColumnRule, EveryWriteOfANumberKeepsItsColumnsRule)
{
    const struct {
        const char *field;
        QVariant value;
        const char *refusal; // empty: taken as given
    } cases[] = {
        {"LARGO", 12.5, "LARGO: '12.5' no es un número entero."},
        {"LARGO", 100000.0, ""},
        {"LARGO", 3e9, "LARGO: '3000000000' es demasiado grande: el máximo es 2147483647."},
        {"CORTO", -5, ""},
        {"IMPORTE", 1e15, "IMPORTE: '1000000000000000': un importe va de -999,999,999.99 a 999,999,999.99."},
        {"IMPORTE", 1000000000.0, "IMPORTE: '1000000000': un importe va de -999,999,999.99 a 999,999,999.99."},
        {"IMPORTE", 999999999.99, ""},
        {"IMPORTE", -999999999.99, ""},
        {"IMPORTE", 0.1 + 0.2, ""},
        {"MONEDA", "1000000000", "MONEDA: '1000000000': un importe va de -999,999,999.99 a 999,999,999.99."},
        {"MONEDA", 12.3456, ""},
        {"MONEDA", -12.34, ""},
        {"CONVENIO", -5, "CONVENIO: '-5': el valor no puede ser negativo."},
        {"CONVENIO", 12.5, "CONVENIO: '12.5' no es un número entero."},
        {"CONVENIO", 1e15, ""},
        {"CONVENIO", "123456789012345678901",
         "CONVENIO: '123456789012345683968' es demasiado grande: el máximo es 9007199254740992."},
        {"COEF", 0.1234567, "COEF: '0.1234567': el valor lleva como máximo 6 decimales."},
        {"COEF", -0.25, "COEF: '-0.25': el valor no puede ser negativo."},
        {"COEF", 150.0, "COEF: '150' es demasiado grande: el máximo es 100.00."},
        {"COEF", 0.123456, ""},
        {"MINIMO", -5, "MINIMO: '-5': el valor no puede ser negativo."},
        {"MINIMO", std::nan(""), "MINIMO: 'nan' no es un valor numérico válido."},
    };
    db::Table &reglas = openTable(QStringLiteral("Reglas"));
    int id = 0;
    for (const auto &c : cases) {
        ASSERT_TRUE(reglas.append());
        ASSERT_TRUE(reglas.fieldByName(QStringLiteral("ID"))->setValue(++id));
        db::Field *f = reglas.fieldByName(QString::fromLatin1(c.field));
        const bool taken = f->setValue(c.value);
        EXPECT_EQ(taken, QString::fromUtf8(c.refusal).isEmpty()) << c.field << " " << c.value.toString().toStdString();
        if (taken) {
            ASSERT_TRUE(reglas.post()) << reglas.lastError().message.toStdString();
            EXPECT_DOUBLE_EQ(f->asFloat(), c.value.toDouble()) << c.field;
            continue;
        }
        EXPECT_EQ(reglas.lastError().message.toStdString(), c.refusal);
        EXPECT_FALSE(reglas.post()) << c.field;
        EXPECT_EQ(reglas.lastError().message.toStdString(), c.refusal);
        reglas.cancel();
        EXPECT_FALSE(reglas.findKey({id})) << c.field;
    }
}

// An amount written before the rule held (an older file, a hand edit) is no amount the program can
// work with: it is read as empty, and the table, row and field are told once; the rest of the row
// reads as stored.
TEST_F(ColumnRule, AStoredAmountBeyondMoneysRangeIsToldAndReadAsEmpty)
{
    QStringList told;
    const db::StoredValueNotice::Teller previous =
        db::StoredValueNotice::setTeller([&](const QString &message) { told << message; });
    db::Error error;
    ASSERT_TRUE(database->execute(QStringLiteral("INSERT INTO \"Reglas\" (ID, IMPORTE, MONEDA) VALUES (?, ?, ?)"),
                                  {7, 1e15, 12.5}, &error))
        << error.message.toStdString();
    db::Table &reglas = openTable(QStringLiteral("Reglas"));
    ASSERT_TRUE(reglas.findKey({7}));
    for (int lectura = 0; lectura < 2; ++lectura) {
        EXPECT_TRUE(reglas.fieldByName(QStringLiteral("IMPORTE"))->isNull());
        EXPECT_DOUBLE_EQ(reglas.fieldByName(QStringLiteral("IMPORTE"))->asFloat(), 0);
    }
    EXPECT_DOUBLE_EQ(reglas.fieldByName(QStringLiteral("MONEDA"))->asFloat(), 12.5);
    EXPECT_EQ(told, QStringList{QStringLiteral("La tabla Reglas guarda en IMPORTE un número fuera de rango "
                                               "(1000000000000000), en la fila de ID 7: se lee como vacío.")});
    db::StoredValueNotice::setTeller(previous);
}

// What a statement works out of such an amount (a sum, a difference) and a look-up of it read back
// as the field read does: a number the program cannot work with is told once and read as empty,
// so that no routine that sums it in ten-thousandths ends the program; a sum it can work with is
// read as it is.
TEST_F(ColumnRule, ASumOrLookUpOfAnAmountStoredOutOfRangeIsToldAndReadAsEmpty)
{
    QStringList told;
    const db::StoredValueNotice::Teller previous =
        db::StoredValueNotice::setTeller([&](const QString &message) { told << message; });
    db::Error error;
    for (const auto &[id, importe] : {std::pair{1, 1e16}, std::pair{2, 250.0}})
        ASSERT_TRUE(database->execute(QStringLiteral("INSERT INTO \"Reglas\" (ID, IMPORTE) VALUES (?, ?)"), {id, importe}, &error))
            << error.message.toStdString();
    db::Query consulta(database);
    consulta.setSql(QStringLiteral("SELECT SUM(IMPORTE) AS TOTAL, SUM(ID) AS IDS FROM Reglas"));
    ASSERT_TRUE(consulta.open()) << consulta.lastError().message.toStdString();
    EXPECT_TRUE(consulta.value(QStringLiteral("TOTAL")).isNull());
    EXPECT_EQ(consulta.value(QStringLiteral("IDS")).toInt(), 3);
    const std::optional<QVariant> escalar =
        database->scalar(QStringLiteral("SELECT SUM(IMPORTE) - 1 AS resto FROM \"Reglas\""), {}, &error);
    ASSERT_TRUE(escalar.has_value()) << error.message.toStdString();
    EXPECT_TRUE(escalar->isNull());
    const std::optional<QVariant> suma = database->scalar(QStringLiteral("SELECT SUM(IMPORTE) FROM \"Reglas\" WHERE ID = 2"), {}, &error);
    ASSERT_TRUE(suma.has_value());
    EXPECT_DOUBLE_EQ(suma->toDouble(), 250);
    db::Table &reglas = openTable(QStringLiteral("Reglas"));
    EXPECT_TRUE(reglas.lookup(QStringLiteral("ID"), {1}, QStringLiteral("IMPORTE")).isNull());
    EXPECT_DOUBLE_EQ(reglas.lookup(QStringLiteral("ID"), {2}, QStringLiteral("IMPORTE")).toDouble(), 250);
    EXPECT_EQ(told.join(QLatin1Char('\n')).toStdString(), (QStringList{QStringLiteral("Una consulta lee en TOTAL un número fuera de rango (10000000000000250): se lee como vacío."),
                                 QStringLiteral("Una consulta lee en resto un número fuera de rango (10000000000000248): se lee como vacío."),
                                 QStringLiteral("La tabla Reglas guarda en IMPORTE un número fuera de rango (10000000000000000), en la "
                                                "fila de ID 1: se lee como vacío.")})
                                                   .join(QLatin1Char('\n'))
                                                   .toStdString());
    db::StoredValueNotice::setTeller(previous);
}

// A number bound to a statement reaches every numeric column as it is, on either engine: a whole
// double is no exponent ("1e+05") that an integer column would refuse.
TEST_F(ColumnRule, AWholeDoubleBoundToAStatementFitsAnIntegerColumn)
{
    db::Error error;
    ASSERT_TRUE(database->execute(QStringLiteral("INSERT INTO \"Reglas\" (ID, LARGO, IMPORTE) VALUES (?, ?, ?)"),
                                  {100000.0, 100000.0, 0.00001}, &error))
        << error.message.toStdString();
    db::Table &reglas = openTable(QStringLiteral("Reglas"));
    ASSERT_TRUE(reglas.findKey({100000}));
    EXPECT_EQ(reglas.fieldByName(QStringLiteral("LARGO"))->asInteger(), 100000);
    EXPECT_DOUBLE_EQ(reglas.fieldByName(QStringLiteral("IMPORTE"))->asFloat(), 0.00001);
}
