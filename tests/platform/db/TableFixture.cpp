/*
 * Gives the table tests a database in a temporary folder, with three tables and short ways to fill
 * and read them. SetUp opens the database and creates the tables from the declared layouts. A test
 * then inserts rows with SQL straight through the database, opens table objects on the same data
 * and compares what they show.
 */
#include "TableFixture.h"

#include "platform/db/Field.h"

using db::FieldType;

void TableFixture::SetUp()
{
    ASSERT_TRUE(folder.isValid());
    db::Error error;
    database = db::Database::open(folder.path(), &error);
    // The ASSERT leaves SetUp here, so createTable is not reached through an empty pointer.
    ASSERT_TRUE(database) << error.message.toStdString();
    for (const db::TableLayout &layout : {movimientosLayout(), edificiosLayout(), propietariosLayout()})
        ASSERT_TRUE(database->createTable(layout, &error)) << error.message.toStdString();
}

db::TableLayout TableFixture::movimientosLayout()
{
    db::TableLayout layout;
    layout.name = QStringLiteral("Movimientos");
    layout.fields = {{"NroOp", FieldType::Integer, 0, true},   {"Edificio", FieldType::SmallInt},
                     {"Fecha", FieldType::Date},                {"Detalle", FieldType::String, 100},
                     {"Debe", FieldType::Currency},             {"Haber", FieldType::Currency},
                     {"Cerrada", FieldType::Boolean}};
    layout.primaryKey = {"NroOp"};
    // The trailing flags make byDetalle ignore case, so "alquiler" sorts between "Agua" and
    // "banco", and make byFechaDesc run from the newest date back.
    layout.indexes = {{"byEdificio", {"Edificio", "Fecha"}},
                      {"byDetalle", {"Detalle"}, true},
                      {"byFechaDesc", {"Fecha"}, false, true}};
    return layout;
}

db::TableLayout TableFixture::edificiosLayout()
{
    db::TableLayout layout;
    layout.name = QStringLiteral("Edificio");
    layout.fields = {{"COD", FieldType::SmallInt, 0, true}, {"NOMBRE", FieldType::String, 40}, {"PERIODO", FieldType::SmallInt}};
    layout.primaryKey = {"COD"};
    return layout;
}

db::TableLayout TableFixture::propietariosLayout()
{
    db::TableLayout layout;
    layout.name = QStringLiteral("Propieta");
    layout.fields = {{"COD", FieldType::Integer, 0, true}, {"EDIFICIO", FieldType::SmallInt}, {"NOMBRE", FieldType::String, 40}};
    layout.primaryKey = {"COD"};
    layout.indexes = {{"byEdificio", {"EDIFICIO", "COD"}}};
    return layout;
}

db::Table &TableFixture::openTable(const QString &fileName)
{
    auto table = std::make_unique<db::Table>();
    table->setDatabase(database);
    table->setTableName(fileName);
    // EXPECT, because ASSERT needs a function returning void; a table that fails to open is still
    // returned.
    EXPECT_TRUE(table->open()) << table->lastError().message.toStdString();
    // The vector holds pointers, so references returned earlier stay valid when it grows.
    tables.push_back(std::move(table));
    return *tables.back();
}

namespace {

void insertRow(db::Database &database, const QString &sql, const QVariantList &values)
{
    db::Error error;
    ASSERT_TRUE(database.execute(sql, values, &error)) << error.message.toStdString();
}

} // namespace

void TableFixture::addMovimiento(int nroOp, int edificio, const QString &detalle, double haber)
{
    // The day is nroOp % 28 + 1 in two digits: 30 gives 2024-01-03. Movements 28 apart share a
    // date, and a higher nroOp can have an earlier one.
    insertRow(*database, "INSERT INTO \"Movimientos\" (NroOp, Edificio, Detalle, Haber, Fecha) VALUES (?, ?, ?, ?, ?)",
              {nroOp, edificio, detalle, haber, QStringLiteral("2024-01-%1").arg(nroOp % 28 + 1, 2, 10, QLatin1Char('0'))});
}

void TableFixture::addEdificio(int cod, const QString &nombre, int periodo)
{
    insertRow(*database, "INSERT INTO \"Edificio\" (COD, NOMBRE, PERIODO) VALUES (?, ?, ?)", {cod, nombre, periodo});
}

void TableFixture::addPropietario(int cod, int edificio, const QString &nombre)
{
    insertRow(*database, "INSERT INTO \"Propieta\" (COD, EDIFICIO, NOMBRE) VALUES (?, ?, ?)", {cod, edificio, nombre});
}

// Moves the caller's cursor, which ends at eof; an empty view gives an empty list.
QList<QVariant> TableFixture::column(db::Table &table, const QString &field)
{
    QList<QVariant> values;
    EXPECT_TRUE(table.first());
    while (!table.eof()) {
        values << table.fieldByName(field)->value();
        EXPECT_TRUE(table.next());
    }
    return values;
}

int TableFixture::countRows(const QString &table)
{
    // Counts in the database itself, so the filter or range of an open table has no effect.
    return int(database->scalar(QStringLiteral("SELECT count(*) FROM %1").arg(db::Database::quoted(table)))->toLongLong());
}
