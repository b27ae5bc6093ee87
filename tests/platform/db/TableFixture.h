#pragma once

#include "platform/db/storage/Database.h"
#include "platform/db/Table.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A fresh data folder with a small ledger ("Movimientos"), buildings ("Edificio") and owners
// ("Propieta"), the shapes the programs use, created from declared layouts.
class TableFixture : public ::testing::Test
{
protected:
    void SetUp() override;

    static db::TableLayout movimientosLayout();
    static db::TableLayout edificiosLayout();
    static db::TableLayout propietariosLayout();

    // An open table object on `fileName`, owned by the fixture.
    db::Table &openTable(const QString &fileName);
    // Adds a movement through a separate object (NroOp, Edificio, Detalle, Haber).
    void addMovimiento(int nroOp, int edificio, const QString &detalle, double haber = 0);
    void addEdificio(int cod, const QString &nombre, int periodo = 1);
    void addPropietario(int cod, int edificio, const QString &nombre);
    // Values of one field along the view, from the first row.
    static QList<QVariant> column(db::Table &table, const QString &field);
    int countRows(const QString &table);

    QTemporaryDir folder;
    std::shared_ptr<db::Database> database;
    std::vector<std::unique_ptr<db::Table>> tables;
};
