#include "TableFixture.h"
#include "tests/TestEngine.h"

#include "platform/db/Field.h"
#include "platform/db/sql/HighestStored.h"
#include "platform/db/sql/KeptSum.h"
#include "platform/db/sql/Query.h"
#include "platform/db/sql/ValuesNotKept.h"
#include "platform/db/storage/Database.h"
#include "tests/NoticesTold.h"

#include <array>
#include <cmath>

using db::FieldType;

namespace {

// Columns of each kind a rule comes from: whole kinds and amounts that declare nothing, a code kept
// as a float, a coefficient of six decimals, an amount that takes no sign, an account number called
// as the office calls it, a rate, a count; and a date and a logical, whose stored form is their
// kind's.
class ColumnRule : public TableFixture
{
protected:
    void SetUp() override
    {
        TableFixture::SetUp();
        layout.name = QStringLiteral("Reglas");
        layout.fields = {{"ID", FieldType::Integer, 0, true},
                         {"CORTO", FieldType::SmallInt},
                         {"LARGO", FieldType::Integer},
                         {"IMPORTE", FieldType::Float},
                         {"MONEDA", FieldType::Currency},
                         db::holding({"CONVENIO", FieldType::Float}, db::code()),
                         db::holding({"COEF", FieldType::Float}, {db::Holds::Coefficient, 0, 100, 6}),
                         db::holding({"MINIMO", FieldType::Float}, db::moneyFromZero()),
                         db::holding({"CUENTA", FieldType::Float}, db::code(32767).called("el número de cuenta")),
                         db::holding({"TASA", FieldType::Float}, db::rate(0, 100)),
                         db::holding({"CANTIDAD", FieldType::SmallInt}, db::count()),
                         {"FECHA", FieldType::Date},
                         {"LOGICO", FieldType::Boolean}};
        layout.primaryKey = {"ID"};
        db::Error error;
        ASSERT_TRUE(database->createTable(layout, &error)) << error.message.toStdString();
    }

    // The table as the program opens it, its fields declared (what a database keeps of a layout
    // has no words for its values).
    db::Table &openDeclared()
    {
        auto table = std::make_unique<db::Table>();
        table->setDatabase(database);
        table->setTableName(layout.name);
        table->setLayout(layout);
        EXPECT_TRUE(table->open()) << table->lastError().message.toStdString();
        tables.push_back(std::move(table));
        return *tables.back();
    }

    db::TableLayout layout;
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
        {"LARGO", 3e9, "LARGO: '3000000000': el valor va de -2147483648 a 2147483647."},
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
         "CONVENIO: '123456789012345683968': un código va de 0 a 9007199254740992."},
        {"COEF", 0.1234567, "COEF: '0.1234567': el valor lleva como máximo 6 decimales."},
        {"COEF", -0.25, "COEF: '-0.25': el valor no puede ser negativo."},
        {"COEF", 150.0, "COEF: '150': un coeficiente va de 0 a 100."},
        {"COEF", 0.123456, ""},
        {"MINIMO", -5, "MINIMO: '-5': el valor no puede ser negativo."},
        {"MINIMO", std::nan(""), "MINIMO: 'nan' no es un valor numérico válido."},
        // Each kind says what it admits in its own words; a column the office has a word for is
        // named by it, never by the column's name.
        {"TASA", 150.0, "TASA: '150': una tasa va de 0 a 100."},
        {"CANTIDAD", 40000, "CANTIDAD: '40000': una cantidad va de 0 a 32767."},
        {"CUENTA", 40000, "'40000': el número de cuenta va de 0 a 32767."},
        {"CUENTA", 1e15, "'1000000000000000': el número de cuenta va de 0 a 32767."},
        {"CUENTA", 1.5, "'1.5': el número de cuenta debe ser un número entero."},
        {"CUENTA", -5, "'-5': el número de cuenta no admite valores negativos."},
    };
    db::Table &reglas = openDeclared();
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
    const StoredValuesTold notices(told);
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
}

// A value written past its column's domain (by hand, by an older file or another program) is never
// read as another value: a fraction in an account number, a count below zero or beyond a short, a
// rate beyond its range, a coefficient with more decimals than it keeps, a text in an amount, a
// date that is none, a logical that is neither. Every reader takes it as empty (a field, a grid's
// rows, a look-up, a local query, a statement's single value) and it is told once, naming the
// table, the column and the row.
TEST_F(ColumnRule, AStoredValueItsDomainRefusesIsReadAsEmptyByEveryReaderAndToldOnce)
{
    const struct {
        const char *field;
        QVariant stored;
        const char *what;
        bool onServerToo; // a server's column cannot hold what SQLite keeps in it
    } cases[] = {
        {"CUENTA", 1.5, "un número con decimales (1.5)", true},
        {"CANTIDAD", -5, "un número negativo (-5)", true},
        {"CANTIDAD", 70000, "un número fuera de rango (70000)", false},
        {"CANTIDAD", 2.5, "un número con decimales (2.5)", false},
        {"TASA", 150.0, "un número fuera de rango (150)", true},
        {"COEF", 0.1234567, "un número con más de 6 decimales (0.1234567)", true},
        {"IMPORTE", "1.234,56", "un texto que no es un número ('1.234,56')", false},
        {"IMPORTE", "abc", "un texto que no es un número ('abc')", false},
        {"FECHA", "31/02/2024", "una fecha que no es válida ('31/02/2024')", false},
        {"LOGICO", 2, "un valor lógico que no es válido (2)", true},
    };
    QStringList told;
    const StoredValuesTold notices(told);
    db::Table &reglas = openTable(QStringLiteral("Reglas"));
    int id = 100;
    for (const auto &c : cases) {
        if (TestEngine::onServer() && !c.onServerToo)
            continue;
        const QString field = QString::fromLatin1(c.field);
        SCOPED_TRACE(field.toStdString() + " " + c.stored.toString().toStdString());
        db::Error error;
        ASSERT_TRUE(database->execute(QStringLiteral("INSERT INTO \"Reglas\" (ID, %1) VALUES (?, ?)").arg(field), {++id, c.stored},
                                      &error))
            << error.message.toStdString();
        told.clear();
        ASSERT_TRUE(reglas.refresh());
        ASSERT_TRUE(reglas.findKey({id}));
        const db::Field *f = reglas.fieldByName(field);
        EXPECT_TRUE(f->isNull());
        EXPECT_EQ(f->asInteger(), 0);
        EXPECT_EQ(f->asFloat(), 0);
        EXPECT_TRUE(f->asString().isEmpty());
        int at = 0;
        while (reglas.field(at)->name() != field)
            ++at;
        for (const QVariantList &row : reglas.rows(1, reglas.recordCount()))
            if (row.at(0).toInt() == id)
                EXPECT_TRUE(row.at(at).isNull()) << "grid";
        EXPECT_TRUE(reglas.lookup(QStringLiteral("ID"), {id}, field).isNull());
        db::Query consulta(database);
        consulta.setSql(QStringLiteral("SELECT ID, %1 FROM Reglas WHERE ID = :ID").arg(field));
        consulta.bindValue(QStringLiteral("ID"), id);
        ASSERT_TRUE(consulta.open()) << consulta.lastError().message.toStdString();
        EXPECT_TRUE(consulta.value(1).isNull()) << "query";
        const std::optional<QVariant> unico =
            database->scalar(QStringLiteral("SELECT %1 FROM \"Reglas\" WHERE ID = ?").arg(field), {id}, &error);
        ASSERT_TRUE(unico.has_value()) << error.message.toStdString();
        EXPECT_TRUE(unico->isNull()) << "scalar";
        EXPECT_EQ(told, QStringList{QStringLiteral("La tabla Reglas guarda en %1 %2, en la fila de ID %3: se lee como vacío.")
                                        .arg(field, QString::fromUtf8(c.what))
                                        .arg(id)});
    }
}

// "Last number plus one" counts from the highest value its column keeps: a higher one written
// past the rule (a fraction, a number beyond the column, a text) is told and passed over, so the
// new number is neither taken from a value every read takes as empty nor one the column refuses.
TEST_F(ColumnRule, TheLastNumberIsTheHighestValueItsColumnKeeps)
{
    QStringList told;
    const StoredValuesTold notices(told);
    QVariantList stored{3, 7.5, 40000};
    if (!TestEngine::onServer())
        stored << QStringLiteral("abc");
    int id = 200;
    db::Error error;
    for (const QVariant &cuenta : stored)
        ASSERT_TRUE(database->execute(QStringLiteral("INSERT INTO \"Reglas\" (ID, CUENTA) VALUES (?, ?)"), {++id, cuenta}, &error))
            << error.message.toStdString();
    db::Table &reglas = openTable(QStringLiteral("Reglas"));
    EXPECT_EQ(reglas.maximum(QStringLiteral("CUENTA")).toDouble(), 3);
    EXPECT_FALSE(reglas.lastError().isError());
    QStringList expected{QStringLiteral("La tabla Reglas guarda en CUENTA un número fuera de rango (40000), en la fila de ID 203: "
                                        "se lee como vacío."),
                         QStringLiteral("La tabla Reglas guarda en CUENTA un número con decimales (7.5), en la fila de ID 202: "
                                        "se lee como vacío.")};
    if (!TestEngine::onServer())
        expected.prepend(QStringLiteral("La tabla Reglas guarda en CUENTA un texto que no es un número ('abc'), en la fila de "
                                        "ID 204: se lee como vacío."));
    EXPECT_EQ(told, expected);
}

// A writer that numbers many accounts asks one query for each in turn: each answer is its own
// account's highest kept number, a value passed over in one account is not in the next, and an
// account asked again after others is read afresh.
TEST_F(ColumnRule, OneQueryOfTheLastNumberAnswersEachAccountItIsAskedFor)
{
    QStringList told;
    const StoredValuesTold notices(told);
    const QList<std::pair<int, QVariant>> filas{{1, 3}, {1, 7.5}, {1, 5}, {2, 9}, {2, 40000}, {4, 2}};
    int id = 300;
    db::Error error;
    for (const auto &[corto, cuenta] : filas)
        ASSERT_TRUE(database->execute(QStringLiteral("INSERT INTO \"Reglas\" (ID, CORTO, CUENTA) VALUES (?, ?, ?)"),
                                      {++id, corto, cuenta}, &error))
            << error.message.toStdString();
    db::HighestStoredQuery ultimo(*database, layout, QStringLiteral("CUENTA"), QStringLiteral("CORTO = ?"));
    const QList<std::pair<int, QVariant>> esperados{{1, 5}, {2, 9}, {3, QVariant()}, {1, 5}, {4, 2}};
    for (const auto &[corto, esperado] : esperados) {
        const std::optional<QVariant> leido = ultimo.read({corto}, &error);
        ASSERT_TRUE(leido.has_value()) << error.message.toStdString();
        EXPECT_EQ(leido->isNull(), esperado.isNull()) << "CORTO " << corto;
        if (!esperado.isNull())
            EXPECT_EQ(leido->toDouble(), esperado.toDouble()) << "CORTO " << corto;
    }
    db::HighestStoredQuery sinCampo(*database, layout, QStringLiteral("NINGUNO"), QStringLiteral("CORTO = ?"));
    EXPECT_FALSE(sinCampo.read({1}, &error).has_value());
    EXPECT_EQ(error.kind, db::ErrorKind::FieldMissing);
}

// What a statement works out of such an amount (a sum, a difference) and a look-up of it read back
// as the field read does: a number the program cannot work with is told once and read as empty,
// so that no routine that sums it in ten-thousandths ends the program; a sum it can work with is
// read as it is.
TEST_F(ColumnRule, ASumOrLookUpOfAnAmountStoredOutOfRangeIsToldAndReadAsEmpty)
{
    QStringList told;
    const StoredValuesTold notices(told);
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
}

// A sum the engine works out reads each stored value as the table layer does: it counts exactly
// what a field reads, and leaves out (telling each, by its row) what every read takes as empty: a
// number beyond its range, a sign where none is taken, a fraction in a whole column, more decimals
// than a coefficient has.
TEST_F(ColumnRule, ASumCountsWhatEveryReadTakesAndTellsWhatItLeavesOut)
{
    const QStringList columns{QStringLiteral("IMPORTE"), QStringLiteral("MINIMO"), QStringLiteral("COEF"), QStringLiteral("CORTO")};
    // The server's whole columns hold whole numbers of their width only.
    const bool server = TestEngine::onServer();
    const std::vector<std::array<QVariant, 4>> rows{
        {250.25, 10.0, 12.5, 3},
        {1e16, -5.0, 0.1234567, server ? QVariant(7) : QVariant(70000)},
        {-999999999.99, 999999999.99, 100.0, -32768},
        {QVariant(), 1e10, 150.0, server ? QVariant(1) : QVariant(12.5)},
        {0.1, 0.01, 0.000001, 0},
    };
    const int leftOut = server ? 5 : 7;
    db::Error error;
    for (int id = 0; id < int(rows.size()); ++id)
        ASSERT_TRUE(database->execute(QStringLiteral("INSERT INTO \"Reglas\" (ID, IMPORTE, MINIMO, COEF, CORTO) VALUES (?, ?, ?, ?, ?)"),
                                      {id, rows[id][0], rows[id][1], rows[id][2], rows[id][3]}, &error))
            << error.message.toStdString();
    QStringList told;
    const StoredValuesTold notices(told);
    const std::optional<db::TableLayout> table = database->layout(QStringLiteral("Reglas"), &error);
    ASSERT_TRUE(table) << error.message.toStdString();
    ASSERT_TRUE(db::tellValuesNotKept(*database, QStringLiteral("Reglas"), columns, QString(), &error)) << error.message.toStdString();
    EXPECT_EQ(told.size(), leftOut) << told.join(QLatin1Char('\n')).toStdString();
    QStringList sums;
    QVariantList values;
    for (const QString &column : columns) {
        const db::SqlFragment sum = db::keptSum(*table, column);
        sums << sum.sql;
        values << sum.values;
    }
    db::Query query(database);
    query.setSql(QStringLiteral("SELECT %1 FROM Reglas").arg(sums.join(QStringLiteral(", "))));
    for (const QVariant &value : std::as_const(values))
        query.addBindValue(value);
    ASSERT_TRUE(query.open()) << query.lastError().message.toStdString();

    // What the fields read, each value the sum left out read as empty and already told.
    const auto tenThousandths = [](double value) { return std::llround(value * 10000); };
    std::array<qint64, 4> read{};
    int readEmpty = 0;
    db::Table &reglas = openTable(QStringLiteral("Reglas"));
    for (reglas.first(); !reglas.eof(); reglas.next())
        for (int at = 0; at < columns.size(); ++at) {
            const QVariant value = reglas.fieldByName(columns[at])->value();
            read[at] += tenThousandths(value.toDouble());
            readEmpty += value.isNull() && !rows[reglas.fieldByName(QStringLiteral("ID"))->asInteger()][at].isNull();
        }
    for (int at = 0; at < columns.size(); ++at)
        EXPECT_EQ(tenThousandths(query.value(at).toDouble()), read[at]) << columns[at].toStdString();
    EXPECT_EQ(readEmpty, leftOut);
    EXPECT_EQ(told.size(), leftOut) << told.join(QLatin1Char('\n')).toStdString();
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
