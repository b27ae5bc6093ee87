/*
 * Tests how table objects work together: a detail that shows the rows of its master's current
 * record, lookup fields that read other tables' lookup and calculated fields, and event handlers
 * that drive other tables. Each test inserts its rows first, then opens the tables and joins them
 * through a data source, a lookup definition or a handler. Moving or editing one table must then
 * show in the others without an explicit refresh.
 */
#include "TableFixture.h"

#include "platform/db/DataSource.h"
#include "platform/db/Field.h"

TEST_F(TableFixture, ADetailFollowsItsMaster)
{
    addEdificio(1, "Uno");
    addEdificio(2, "Dos");
    addEdificio(3, "Tres");
    addPropietario(1001, 1, "Ana");
    addPropietario(1002, 1, "Beto");
    addPropietario(2001, 2, "Carla");
    db::Table &edificios = openTable("Edificio");
    db::DataSource dsEdificios(&edificios);
    db::Table &propietarios = openTable("Propieta");
    // The link matches the master's COD with the leading field of the detail's index, EDIFICIO, so
    // the index has to start with that field. Its second field, COD, puts Ana before Beto.
    ASSERT_TRUE(propietarios.setIndexName("byEdificio"));
    propietarios.setMasterFields("COD");
    propietarios.setMasterSource(&dsEdificios);

    EXPECT_EQ(column(propietarios, "NOMBRE"), (QList<QVariant>{"Ana", "Beto"}));
    ASSERT_TRUE(edificios.next());
    EXPECT_EQ(column(propietarios, "NOMBRE"), (QList<QVariant>{"Carla"}));
    EXPECT_EQ(propietarios.recordCount(), 1);
    // Building 3 has no owners yet, so the linked view is empty rather than showing every owner.
    ASSERT_TRUE(edificios.next());
    EXPECT_TRUE(propietarios.isEmpty());

    // A new owner of the detail takes its building from the master.
    ASSERT_TRUE(propietarios.append());
    EXPECT_EQ(propietarios.fieldByName("EDIFICIO")->asInteger(), 3);
    // The value filled in from the master does not count as a change made by the user.
    EXPECT_FALSE(propietarios.isModified());
    ASSERT_TRUE(propietarios.fieldByName("COD")->setValue(3001));
    ASSERT_TRUE(propietarios.post());
    // Leaving building 3 and coming back makes the detail follow the master again, so the owner is
    // found through the link and not just as the row last posted.
    ASSERT_TRUE(edificios.first());
    ASSERT_TRUE(edificios.last());
    EXPECT_EQ(column(propietarios, "COD"), (QList<QVariant>{qint64(3001)}));

    // The link holds while the master's controls are disabled (business loops rely on it).
    edificios.disableControls();
    ASSERT_TRUE(edificios.first());
    EXPECT_EQ(propietarios.recordCount(), 2);
    edificios.enableControls();

    propietarios.setMasterSource(nullptr);
    // Without a master the whole table shows: the three owners added at the start and the one
    // posted here.
    EXPECT_EQ(propietarios.recordCount(), 4);

    // Linked by field names chosen after opening, as a report template does.
    db::Table &porCampos = openTable("Propieta");
    porCampos.setMasterSource(&dsEdificios);
    porCampos.setMasterFields("COD");
    // The master is set while the table is still in primary key order; choosing an order that
    // starts with EDIFICIO completes the link. The master stands on building 1, hence two rows
    // with Ana first.
    ASSERT_TRUE(porCampos.setIndexFieldNames("EDIFICIO;NOMBRE"));
    EXPECT_EQ(porCampos.fieldByName("NOMBRE")->asString(), "Ana");
    EXPECT_EQ(porCampos.recordCount(), 2);
}

TEST_F(TableFixture, LookupsReadCalculatedAndOtherLookupFields)
{
    addEdificio(1, "Uno", 3);
    addEdificio(2, "Dos", 4);
    addPropietario(1001, 1, "Ana");
    addPropietario(2001, 2, "Carla");
    addMovimiento(1, 2, "expensas", 150);
    addMovimiento(2, 1, "luz", 0);
    addMovimiento(3, 9, "sin edificio", 10);

    // Built by hand because openTable opens at once, while the extra fields are added before
    // open(). The three tables are declared so that each lookup source is destroyed after the
    // table that reads it.
    auto edificios = std::make_unique<db::Table>();
    edificios->setDatabase(database);
    edificios->setTableName("Edificio.DB");
    edificios->addCalculatedField("Titulo", db::FieldType::String, 60);
    edificios->events.onCalcFields = [](db::Table &t) {
        t.fieldByName("Titulo")->setValue("Edificio " + t.fieldByName("NOMBRE")->asString() + " (período "
                                          + t.fieldByName("PERIODO")->asString() + ")");
    };
    ASSERT_TRUE(edificios->open());

    auto propietarios = std::make_unique<db::Table>();
    propietarios->setDatabase(database);
    propietarios->setTableName("Propieta.DB");
    propietarios->addLookupField("EdificioTitulo", db::FieldType::String, 60, "EDIFICIO", edificios.get(), "COD", "Titulo");
    ASSERT_TRUE(propietarios->open());

    auto movimientos = std::make_unique<db::Table>();
    movimientos->setDatabase(database);
    movimientos->setTableName("Movimientos.DB");
    // A chain of three tables: Edificio 2 of a movement finds owner Carla by EDIFICIO, her
    // EdificioTitulo finds building 2 by COD, and the Titulo calculated there gives "Edificio Dos
    // (período 4)".
    movimientos->addLookupField("Consorcio", db::FieldType::String, 60, "Edificio", propietarios.get(), "EDIFICIO",
                                "EdificioTitulo");
    movimientos->addCalculatedField("Subtotal", db::FieldType::Currency);
    movimientos->events.onCalcFields = [](db::Table &t) {
        t.fieldByName("Subtotal")->setValue(t.fieldByName("Haber")->asFloat() - t.fieldByName("Debe")->asFloat());
    };
    ASSERT_TRUE(movimientos->open());

    EXPECT_EQ(movimientos->fieldByName("Consorcio")->asString(), "Edificio Dos (período 4)");
    EXPECT_EQ(movimientos->fieldByName("Subtotal")->displayText(), "150.00");
    ASSERT_TRUE(movimientos->next());
    EXPECT_EQ(movimientos->fieldByName("Consorcio")->asString(), "Edificio Uno (período 3)");
    ASSERT_TRUE(movimientos->next());
    // Movement 3 names building 9, which no owner has, so the lookup is null and not an error.
    EXPECT_TRUE(movimientos->fieldByName("Consorcio")->isNull());

    // In edit the calculated and lookup fields follow the fields they read.
    ASSERT_TRUE(movimientos->edit());
    ASSERT_TRUE(movimientos->fieldByName("Debe")->setValue(25.5));
    ASSERT_TRUE(movimientos->fieldByName("Edificio")->setValue(1));
    // Haber 10 less the new Debe 25.5, before anything is posted.
    EXPECT_DOUBLE_EQ(movimientos->fieldByName("Subtotal")->asFloat(), -15.5);
    EXPECT_EQ(movimientos->fieldByName("Consorcio")->asString(), "Edificio Uno (período 3)");
    // Outside onCalcFields a calculated field refuses a value.
    EXPECT_FALSE(movimientos->fieldByName("Subtotal")->setValue(1));
    ASSERT_TRUE(movimientos->post());

    const QList<QVariantList> grid = movimientos->rows(1, 3);
    ASSERT_EQ(grid.size(), 3);
    // Added fields come after the stored ones in the order they were added: with seven stored
    // fields, Consorcio is column 7 and Subtotal column 8.
    const int consorcio = movimientos->fieldCount() - 2;
    EXPECT_EQ(grid.at(0).at(consorcio).toString(), "Edificio Dos (período 4)");
    EXPECT_EQ(grid.at(2).at(consorcio + 1).toDouble(), -15.5);
}

TEST_F(TableFixture, HandlersMayWorkOnOtherTables)
{
    addEdificio(1, "Uno");
    addEdificio(2, "Dos");
    addPropietario(1001, 1, "Ana");
    addPropietario(2001, 2, "Carla");
    db::Table &edificios = openTable("Edificio");
    db::Table &propietarios = openTable("Propieta");
    db::Table &mov = openTable("Movimientos");

    // Each scroll of the buildings filters the owners; each post of a building writes a movement.
    edificios.events.afterScroll = [&](db::Table &t) {
        propietarios.setFilter("EDIFICIO = " + t.fieldByName("COD")->asString());
        propietarios.setFiltered(true);
    };
    edificios.events.afterPost = [&](db::Table &t) {
        mov.append();
        // On the empty table the maximum converts to 0, so the first movement gets number 1 and
        // the second number 2.
        mov.fieldByName("NroOp")->setValue(mov.maximum("NroOp").toLongLong() + 1);
        mov.fieldByName("Edificio")->setValue(t.fieldByName("COD")->asInteger());
        mov.post();
        mov.last();
    };
    ASSERT_TRUE(edificios.next());
    EXPECT_EQ(column(propietarios, "NOMBRE"), (QList<QVariant>{"Carla"}));
    ASSERT_TRUE(edificios.edit());
    ASSERT_TRUE(edificios.fieldByName("NOMBRE")->setValue("Dos bis"));
    ASSERT_TRUE(edificios.post());
    ASSERT_TRUE(edificios.prior());
    ASSERT_TRUE(edificios.edit());
    ASSERT_TRUE(edificios.fieldByName("NOMBRE")->setValue("Uno bis"));
    ASSERT_TRUE(edificios.post());
    // Key order is posting order here: building 2 was posted first, then building 1.
    EXPECT_EQ(column(mov, "Edificio"), (QList<QVariant>{qint64(2), qint64(1)}));
    EXPECT_EQ(column(propietarios, "NOMBRE"), (QList<QVariant>{"Ana"}));
}
