/*
 * Follows values between the program, a field's text and the stored form. FieldFormat turns values
 * into text, FieldCodec brings given values to one storage form and back, and the plain tests call
 * both directly with tables of cases. The fixture tests take the longer way, through an open Table
 * or a Statement on a real table, and so also cover declared layouts, filters on dates and
 * automatic numbers. Two tests change state of the whole process, the default locale and the time
 * zone, and have to put it back for the tests after them.
 */
#include "TableFixture.h"

#include "platform/db/Field.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/storage/Statement.h"

#include <QLocale>

#include <ctime>

TEST(FieldFormat, NumbersUseTheProgramsSeparatorsWhateverTheLocale)
{
    // Holds the default locale in force now. The Argentine one set next writes a point for
    // thousands and a comma for decimals, the reverse of the expected texts, so any use of the
    // locale by the formatter would show.
    const QLocale previous;
    QLocale::setDefault(QLocale(QLocale::Spanish, QLocale::Argentina));
    // A "0" in the format always prints a digit and a "#" prints one only if needed: 7 under
    // "#0.##" is "7", without a point, while 0.5 under "#0.000000" is "0.500000". The sign goes
    // when rounding leaves zero, so -0.004 with two decimals is "0.00". Other characters, such as
    // "$ ", are copied as they stand.
    const struct {
        double number;
        const char *format;
        const char *text;
    } cases[] = {
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {-1234.5, "#,##0.00", "-1,234.50"},
        {3.14159, "#0.00", "3.14"},
        {0.5, "#0.000000", "0.500000"},
        {0.004, "#0.00", "0.00"},
        {-0.004, "#0.00", "0.00"},
        {12.5, "$ #0.00", "$ 12.50"},
        {7, "#0.##", "7"},
        {7.25, "#.##", "7.25"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(db::FieldFormat::formatNumber(c.number, c.format), c.text) << c.format << " " << c.number;
    // Without a format of its own, Currency is shown with grouping and two decimals. text, in the
    // next line, gives the bare number, "1234.5".
    EXPECT_EQ(db::FieldFormat::display(db::FieldType::Currency, 1234.5, {}), "1,234.50");
    EXPECT_EQ(db::FieldFormat::text(db::FieldType::Float, 1234.5), "1234.5");
    EXPECT_EQ(db::FieldFormat::text(db::FieldType::Date, QDate(2024, 3, 9)), "09/03/2024");
    EXPECT_EQ(db::FieldFormat::text(db::FieldType::Boolean, true), "True");
    // The default locale belongs to the whole process, so it has to be restored before other tests
    // run.
    QLocale::setDefault(previous);
}

TEST(FieldCodec, ValuesTakeOneStorageFormPerKind)
{
    // The kind of the given value matters as much as the field type: the number 2.6 is rounded to
    // 3 for an Integer, while the text "12.5" is refused. 40000 does not fit a SmallInt, which
    // ends at 32767, and 31/02/2024 is no day of the calendar. Dates and times are stored with the
    // largest unit first and padded with zeros, "9:05" as "09:05:00.000", so comparing the texts
    // compares the moments.
    const struct {
        db::FieldType type;
        QVariant given;
        QVariant stored; // null with fits false: refused
        bool fits;
    } cases[] = {
        {db::FieldType::Float, "1,234.50", 1234.5, true},
        {db::FieldType::Currency, 10, 10.0, true},
        {db::FieldType::Integer, "42", qint64(42), true},
        {db::FieldType::Integer, 2.6, qint64(3), true},
        {db::FieldType::Integer, "abc", {}, false},
        // A text is a whole number as written, or refused: never rounded nor read in exponent form.
        {db::FieldType::Integer, "1,234", qint64(1234), true},
        {db::FieldType::Integer, "12.00", qint64(12), true},
        {db::FieldType::Integer, "12.5", {}, false},
        {db::FieldType::Integer, "1e5", {}, false},
        {db::FieldType::SmallInt, "1.234,56", {}, false},
        {db::FieldType::Integer, "12,5", {}, false},
        // An amount is read as the program writes it, or refused: a decimal comma is never read
        // ten or a hundred times larger, nor an exponent, a sign "+", "inf" or "nan" taken. Its
        // decimals are all kept: refusing more than a field shows is the screen's business.
        {db::FieldType::Currency, "0,5", {}, false},
        {db::FieldType::Currency, "12,5", {}, false},
        {db::FieldType::Currency, "1e3", {}, false},
        {db::FieldType::Currency, "inf", {}, false},
        {db::FieldType::Currency, "nan", {}, false},
        {db::FieldType::Currency, "+5", {}, false},
        {db::FieldType::Float, "0,215", {}, false},
        {db::FieldType::Float, "1.5e-05", {}, false},
        {db::FieldType::Currency, "-1,500,000.25", -1500000.25, true},
        {db::FieldType::Currency, "12.345", 12.345, true},
        {db::FieldType::SmallInt, 40000, {}, false},
        {db::FieldType::Date, "31/12/2024", "2024-12-31", true},
        {db::FieldType::Date, QDate(2024, 2, 1), "2024-02-01", true},
        {db::FieldType::Date, "31/02/2024", {}, false},
        {db::FieldType::Time, "9:05", "09:05:00.000", true},
        {db::FieldType::DateTime, "01/02/2024 10:30:00", "2024-02-01 10:30:00.000", true},
        {db::FieldType::Boolean, "True", qint64(1), true},
        {db::FieldType::Boolean, false, qint64(0), true},
        {db::FieldType::Boolean, "quizás", {}, false},
        {db::FieldType::String, "", {}, true},
    };
    for (const auto &c : cases) {
        // Starts as false so that a passing case shows the codec itself set it to true.
        bool fits = false;
        const QVariant stored = db::FieldCodec::toStorage(c.type, c.given, &fits);
        EXPECT_EQ(fits, c.fits) << c.given.toString().toStdString();
        EXPECT_EQ(stored, c.stored) << c.given.toString().toStdString();
    }
    EXPECT_EQ(db::FieldCodec::fromStorage(db::FieldType::Date, "2024-12-31"), QVariant(QDate(2024, 12, 31)));
}

// Every number the program writes as a field's text is read back by the codec as that number:
// no exponent, whatever its size.
TEST(FieldCodec, ReadsBackTheNumbersTheProgramWrites)
{
    // The small and large numbers are those that a shortest-form conversion would write with an
    // exponent: 0.000015 would become 1.5e-05, a text the codec refuses to read.
    const struct {
        double number;
        const char *text;
    } cases[] = {
        {1234.5, "1234.5"},
        {-0.25, "-0.25"},
        {0.000015, "0.000015"},
        {-0.0000001, "-0.0000001"},
        {1e20, "100000000000000000000"},
        {123456789012.34, "123456789012.34"},
    };
    for (const auto &c : cases) {
        for (const db::FieldType type : {db::FieldType::Float, db::FieldType::Currency}) {
            const QString text = db::FieldFormat::text(type, c.number);
            EXPECT_EQ(text, c.text);
            bool fits = false;
            // The comparison allows the last few bits of the double to differ. This call also
            // fills fits, so the check on it has to come after.
            EXPECT_DOUBLE_EQ(db::FieldCodec::toStorage(type, text, &fits).toDouble(), c.number) << c.text;
            EXPECT_TRUE(fits) << c.text;
        }
    }
}

TEST_F(TableFixture, FieldsReadAndWriteTheirKinds)
{
    db::Table &mov = openTable("Movimientos");
    // The format touches displayText alone: below, the same 1234.5 shows as "1234.50" but asString
    // still gives "1234.5".
    mov.fieldByName("Haber")->setDisplayFormat("#0.00");
    ASSERT_TRUE(mov.append());
    ASSERT_TRUE(mov.fieldByName("NroOp")->setValue(1));
    // Read as day, month, year: 5 March, not 3 May.
    ASSERT_TRUE(mov.fieldByName("Fecha")->setValue("05/03/2024"));
    ASSERT_TRUE(mov.fieldByName("Haber")->setValue(1234.5));
    ASSERT_TRUE(mov.fieldByName("Cerrada")->setValue(true));
    // 120 characters are taken without an error and shortened to the field's 100, so setValue
    // returning true does not mean the whole text was kept.
    ASSERT_TRUE(mov.fieldByName("Detalle")->setValue(QString(120, QLatin1Char('x'))));
    ASSERT_TRUE(mov.post());

    EXPECT_EQ(mov.fieldByName("FECHA")->asDate(), QDate(2024, 3, 5));
    EXPECT_EQ(mov.fieldByName("Fecha")->asString(), "05/03/2024");
    EXPECT_EQ(mov.fieldByName("Haber")->displayText(), "1234.50");
    EXPECT_EQ(mov.fieldByName("Haber")->asString(), "1234.5");
    EXPECT_TRUE(mov.fieldByName("Cerrada")->asBoolean());
    EXPECT_EQ(mov.fieldByName("Detalle")->asString().size(), 100); // cut to the field's size
    EXPECT_TRUE(mov.fieldByName("Debe")->isNull());
    // A blank field reads as 0.0 here, so isNull has to be asked to tell a blank from a real zero.
    EXPECT_EQ(mov.fieldByName("Debe")->asFloat(), 0.0);
    EXPECT_EQ(mov.fieldByName("NoExiste"), nullptr);
    EXPECT_EQ(mov.lastError().kind, db::ErrorKind::FieldMissing);

    // The filter compares a date field with a dd/mm/yyyy text as a date.
    ASSERT_TRUE(mov.setFilter("Fecha >= '01/03/2024' and Cerrada"));
    ASSERT_TRUE(mov.setFiltered(true));
    EXPECT_EQ(mov.recordCount(), 1);
    // Compared as plain texts, the stored "2024-03-05" would be greater than "05/03/2024" and the
    // row would stay. As dates the two are equal and the strict ">" drops it. The new filter takes
    // effect at once, since filtering is already on.
    ASSERT_TRUE(mov.setFilter("Fecha > '05/03/2024'"));
    EXPECT_EQ(mov.recordCount(), 0);
}

TEST_F(TableFixture, DeclaredLayoutsMustMatchTheTable)
{
    db::TableLayout declared;
    declared.name = "Edificio";
    declared.fields = {{"COD", db::FieldType::SmallInt}, {"NOMBRE", db::FieldType::String, 40}};
    db::Table edificios;
    edificios.setDatabase(database);
    // No table name is set: it comes from the layout. Declaring fewer fields than the table has is
    // allowed, and fieldCount then gives the declared two, not the table's three.
    edificios.setLayout(declared);
    ASSERT_TRUE(edificios.open()) << edificios.lastError().message.toStdString();
    EXPECT_EQ(edificios.fieldCount(), 2);
    edificios.close();

    // The table has no such column, and open fails for it instead of offering a field that is
    // forever blank.
    declared.fields.append({"CATEGORIA", db::FieldType::String, 10});
    edificios.setLayout(declared);
    EXPECT_FALSE(edificios.open());
    EXPECT_EQ(edificios.lastError().kind, db::ErrorKind::FieldMissing);

    // An index field the program does not declare still orders the rows.
    db::TableLayout owners;
    owners.name = "Propieta";
    owners.fields = {{"COD", db::FieldType::Integer}, {"NOMBRE", db::FieldType::String, 40}};
    // The rows are chosen so that the orders differ: by insertion the names run B, A, C, by COD
    // they run A, C, B, and only by EDIFICIO do they run A, B, C.
    addPropietario(2001, 2, "B");
    addPropietario(1001, 1, "A");
    addPropietario(1002, 3, "C");
    db::Table propietarios;
    propietarios.setDatabase(database);
    propietarios.setLayout(owners);
    ASSERT_TRUE(propietarios.open());
    ASSERT_TRUE(propietarios.setIndexName("byEdificio"));
    EXPECT_EQ(column(propietarios, "NOMBRE"), (QList<QVariant>{"A", "B", "C"}));
    // The hidden field orders the rows but cannot be reached through the table.
    EXPECT_EQ(propietarios.findField("EDIFICIO"), nullptr);

    db::Table missing;
    missing.setDatabase(database);
    missing.setTableName("Admin.db");
    EXPECT_FALSE(missing.open());
    EXPECT_EQ(missing.lastError().kind, db::ErrorKind::TableMissing);
    // The message carries the name as it was given, extension included, not a shortened form.
    EXPECT_TRUE(missing.lastError().message.contains("Admin.db"));
}

TEST_F(TableFixture, AutoIncrementPicturesMemosAndTimes)
{
    db::TableLayout temas;
    temas.name = "Temas";
    temas.fields = {{"ID", db::FieldType::AutoInc}, {"Imagen", db::FieldType::Graphic},
                    {"Nota", db::FieldType::Memo}, {"Hora", db::FieldType::Time}};
    temas.primaryKey = {"ID"};
    ASSERT_TRUE(database->createTable(temas));
    db::Table &table = openTable("Temas.db");
    // The length is given because the bytes include a zero, where the constructor would otherwise
    // stop.
    const QByteArray picture("\xff\xd8\x00\x01jpeg", 8);
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(table.append());
        ASSERT_TRUE(table.fieldByName("Imagen")->setValue(picture));
        ASSERT_TRUE(table.fieldByName("Nota")->setValue(QString(5000, QLatin1Char('n'))));
        ASSERT_TRUE(table.fieldByName("Hora")->setValue(QTime(9, 5, 30)));
        ASSERT_TRUE(table.post()) << table.lastError().message.toStdString();
    }
    // ID was never set by the loop. The table still stands on the second record posted, so the
    // number given to it is 2.
    EXPECT_EQ(table.fieldByName("ID")->asInteger(), 2);
    EXPECT_EQ(table.fieldByName("Imagen")->asBytes(), picture);
    EXPECT_EQ(table.fieldByName("Nota")->asString().size(), 5000);
    EXPECT_EQ(table.fieldByName("Hora")->asString(), "09:05:30");
}

namespace {

// Sets the process's time zone for a test, and puts the one before it back.
class TimeZoneForTest
{
public:
    // An unset TZ and an empty one read the same through qgetenv, so m_had records which it was
    // and the destructor can unset it again.
    explicit TimeZoneForTest(const char *zone) : m_before(qgetenv("TZ")), m_had(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", zone);
        // Makes the C library read TZ again; changing the variable alone need not alter the zone
        // in use.
        tzset();
    }
    // Runs as well when a failed ASSERT leaves the test early, so the zone does not leak into
    // later tests.
    ~TimeZoneForTest()
    {
        if (m_had)
            qputenv("TZ", m_before);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray m_before;
    bool m_had;
};

} // namespace

TEST_F(TableFixture, EveryKindReadsBackInItsStorageForm)
{
    // 00:30 of 2007-12-30 never happened on Buenos Aires clocks (summer time began at midnight):
    // a stored date-time is a text, not a moment of the local clock.
    const TimeZoneForTest argentina("America/Argentina/Buenos_Aires");
    db::TableLayout kinds;
    kinds.name = "Tipos";
    // The order of the fields matters: the INSERT below names no columns, and the values in rows
    // are matched to them by position.
    kinds.fields = {{"ID", db::FieldType::Integer},  {"Chico", db::FieldType::SmallInt}, {"Real", db::FieldType::Float},
                    {"Importe", db::FieldType::Currency}, {"Texto", db::FieldType::String, 20},
                    {"Nota", db::FieldType::Memo},   {"Dia", db::FieldType::Date},       {"Hora", db::FieldType::Time},
                    {"Momento", db::FieldType::DateTime}, {"Activo", db::FieldType::Boolean},
                    {"Imagen", db::FieldType::Graphic}};
    ASSERT_TRUE(database->createTable(kinds));
    // The rows sit at the edges of their kinds: both ends of SmallInt, very small and very large
    // reals, a leap day, years 99 and 9999, and bytes with zeros and backslashes. The values are
    // already in storage form, so they should come back unchanged.
    const QList<QVariantList> rows = {
        {qint64(1), qint64(-32768), 0.1, 1234567.891, "ñandú €", "línea 1\nlínea 2", "2024-02-29", "00:00:00.000",
         "2007-12-30 00:30:00.000", qint64(1), QByteArray("\x00\xff\\x41", 5)},
        {qint64(2147483647), qint64(32767), -2.5e-300, 10.005, "O'Brien", "—", "0099-01-01", "09:05:30.120",
         "2024-02-01 10:30:00.500", qint64(0), QByteArray("\\x", 2)},
        {qint64(-1), qint64(0), 1e300, -0.01, "a", "b", "9999-12-31", "23:59:59.999", "1999-12-31 23:59:59.001", qint64(1),
         QByteArray(1, '\0')},
    };
    for (const QVariantList &row : rows)
        ASSERT_TRUE(database->execute("INSERT INTO \"Tipos\" VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)", row));

    db::Statement read(*database, "SELECT * FROM \"Tipos\" ORDER BY \"Chico\"");
    QList<QVariantList> readBack;
    while (read.next()) {
        QVariantList values;
        for (int column = 0; column < read.columnCount(); ++column)
            values << read.value(column);
        readBack << values;
    }
    // next() gives false both at the end and on a failure, so the error has to be looked at before
    // the rows are trusted.
    ASSERT_FALSE(read.error().isError()) << read.error().message.toStdString();
    // Ordered by Chico, -32768, 0, 32767, which puts the third row before the second.
    const QList<QVariantList> expected = {rows.at(0), rows.at(2), rows.at(1)};
    ASSERT_EQ(readBack.size(), expected.size());
    for (qsizetype row = 0; row < expected.size(); ++row) {
        for (qsizetype column = 0; column < kinds.fields.size(); ++column) {
            const QVariant want = expected.at(row).at(column);
            // value() gives an empty QVariant past the end, so a row that is too short fails the
            // comparison instead of reading outside the list.
            const QVariant got = readBack.at(row).value(column);
            EXPECT_EQ(got, want) << kinds.fields.at(column).name.toStdString() << " row " << row;
            // Checked apart from the value because QVariant compares numbers across types: an
            // integer 1 equals a double 1.0.
            EXPECT_EQ(got.typeId(), want.typeId()) << kinds.fields.at(column).name.toStdString() << " row " << row;
        }
    }
}
