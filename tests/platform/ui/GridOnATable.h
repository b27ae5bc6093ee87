#pragma once

#include "platform/db/DataSource.h"
#include "platform/db/storage/Database.h"
#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"
#include "tests/support/VentanaActiva.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

const auto q = [](const char *text) { return QString::fromUtf8(text); };

enum Column { Numero, Detalle, Importe, Fecha, Doble, Gasto, Tasa };

// A folder with a table of expenses (number, detail, amount, date) and a grid on it, shown; the
// grid also shows a calculated field (twice the amount), as windows show lookups and sums, an
// amount kept as a float and shown with two decimals by its column (as an expense sheet's), and a
// rate that takes no value below zero.
class GridOnATable : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        database = db::Database::open(folder.path());
        ASSERT_TRUE(database);
        layout.name = QStringLiteral("Gastos");
        layout.fields = {{"NUMERO", db::FieldType::Integer, 0, true},
                         {"DETALLE", db::FieldType::String, 40},
                         {"IMPORTE", db::FieldType::Currency},
                         {"FECHA", db::FieldType::Date},
                         {"GASTO", db::FieldType::Float},
                         db::holding({"TASA", db::FieldType::Float}, db::rate(0, 100))};
        layout.primaryKey = {"NUMERO"};
        ASSERT_TRUE(database->createTable(layout));
    }

    void addRows(int count)
    {
        ASSERT_TRUE(database->execute(
            QStringLiteral("INSERT INTO \"Gastos\" (NUMERO, DETALLE, IMPORTE, FECHA) "
                           "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                           "SELECT i, 'Gasto ' || i, i * 100.5, '2026-03-01' FROM n"),
            {count}));
    }

    void openGrid(int rows = 3)
    {
        addRows(rows);
        table.setDatabase(database);
        table.setTableName(QStringLiteral("Gastos.DB"));
        table.setLayout(layout);
        table.addCalculatedField(QStringLiteral("DOBLE"), db::FieldType::Currency);
        table.events.onCalcFields = [](db::Table &t) {
            t.fieldByName(QStringLiteral("DOBLE"))->setValue(t.fieldByName(QStringLiteral("IMPORTE"))->asFloat() * 2);
        };
        ASSERT_TRUE(table.open());
        source.setTable(&table);
        showGrid();
    }

    // The grid over the open table, shown and active, as a window opening shows it.
    void showGrid()
    {
        grid = std::make_unique<ui::DBGrid>(&source, QList<ui::DBGrid::Column>{{q("NUMERO"), q("Nº"), 6},
                                                                               {q("DETALLE"), q("Detalle"), 20},
                                                                               {q("IMPORTE"), q("Importe"), 12},
                                                                               {q("FECHA"), q("Fecha"), 10},
                                                                               {q("DOBLE"), q("Doble"), 12},
                                                                               {q("GASTO"), q("Gasto"), 12, q("#0.00")},
                                                                               {q("TASA"), q("Tasa"), 8}});
        grid->setReadOnly(false);
        grid->resize(700, 300);
        grid->show();
        grid->activateWindow();
        ASSERT_TRUE(EsperarVentanaActiva(grid.get()));
    }

    // What is stored, read apart from the grid's table object.
    QVariant stored(int numero, const char *field)
    {
        db::Table other;
        other.setDatabase(database);
        other.setTableName(QStringLiteral("Gastos.DB"));
        other.open();
        return other.lookup(QStringLiteral("NUMERO"), {numero}, q(field));
    }

    QTemporaryDir folder;
    std::shared_ptr<db::Database> database;
    db::TableLayout layout; // declared to the table object, as the program declares its tables
    db::Table table;
    db::DataSource source;
    std::unique_ptr<ui::DBGrid> grid;
};
