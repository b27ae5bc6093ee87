#pragma once

#include "platform/db/storage/Database.h"
#include "platform/db/storage/ServerAddress.h"

#include <QTemporaryDir>

#include <memory>
#include <optional>

// A ledger-like table ("Movimientos") in a data folder of its own, filled by raw prepared inserts
// so that building it does not depend on the layer being measured.
class Ledger
{
public:
    static db::TableLayout layout(const QString &name);

    // Creates the folder's database with `rows` movements numbered 1..rows: in the folder's
    // SQLite file, or in the empty database `server` names.
    explicit Ledger(int rows, const std::optional<db::ServerAddress> &server = std::nullopt);

    db::Database &database() const { return *m_database; }
    std::shared_ptr<db::Database> shared() const { return m_database; }
    int rows() const { return m_rows; }

    // The tables the ledger's lookup fields read: "Edificios" (COD 1..120) and "Cuentas" (COD
    // 0..2), each with a NOMBRE.
    void addLookupTables() const;

    // Writes what the engine still holds pending into the tables' files (SQLite: its write-ahead
    // log; the server: a CHECKPOINT), so that a timed write does not share the disk with the
    // flushing of the load before it.
    void checkpoint() const;

    // Inserts `rows` movements into `table` of the SQLite file with one prepared statement in one
    // transaction, numbered from `first`; returns the seconds it took.
    double rawInsert(const QString &table, int first, int rows) const;

private:
    QTemporaryDir m_folder;
    std::shared_ptr<db::Database> m_database;
    int m_rows;
};
