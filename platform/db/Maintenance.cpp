/*
 * Looks after whole tables (rebuilding indexes, compacting, copying a structure) and moves rows in
 * bulk between two tables of one database. A batch move first resolves names, shared fields, key
 * and filter into a BatchPlan, then builds each step's SQL statement from it, so the rows are not
 * read into the program. The steps add their row counts to one total inside a single atomic block,
 * and the total is returned only when the whole move succeeds.
 */
#include "platform/db/Maintenance.h"

#include "platform/db/storage/Database.h"
#include "platform/db/sql/FilterExpression.h"
#include "platform/db/storage/SqliteError.h"
#include "platform/db/storage/Statement.h"

#include <QStringList>

namespace db {

namespace {

// What a batch move needs to know of its two tables: the fields both have, in either spelling,
// the destination's key and the source rows' condition.
struct BatchPlan {
    QString source;                  // quoted source table
    QString destination;             // quoted destination table
    QStringList sourceFields;        // fields present in both tables, source spelling
    QStringList destinationFields;   // the same fields, destination spelling
    QStringList key;                 // destination's primary key, source spelling
    QStringList destinationKey;      // destination's primary key, its own spelling
    FilterExpression::SqlCondition rows;

    // Joins a destination row to its source row by the full key. `key` and `destinationKey` are
    // parallel lists: position i of both is the same field, possibly spelled differently, so they
    // must be filled together.
    QString keyMatch(const QString &sourceAlias) const
    {
        QStringList terms;
        for (int i = 0; i < key.size(); ++i)
            terms << QStringLiteral("%1.%2 = %3.%4")
                         .arg(destination, Database::quoted(destinationKey.at(i)), sourceAlias, Database::quoted(key.at(i)));
        return terms.join(QStringLiteral(" AND "));
    }
    // An empty filter means every row. The condition is written out even then, because the
    // statements below always have a WHERE.
    QString where() const { return rows.sql.isEmpty() ? QStringLiteral("1 = 1") : rows.sql; }
};

// An administrator's statement over whole tables (rebuilding indexes, giving back room): on a
// large folder the server takes minutes, more than any daily statement is given.
bool runAdministrative(Database &database, const QString &sql, Error *error)
{
    Statement work(database, sql);
    work.setAnswerWait(AnswerWait::Administrative);
    if (work.exec())
        return true;
    if (error)
        *error = work.error();
    return false;
}

std::optional<BatchPlan> plan(Database &database, const QString &source, const QString &filter,
                              const QString &destination, bool needsKey, Error *error)
{
    const std::optional<TableLayout> from = database.layout(source, error);
    // The destination is not looked up once the source has failed, so `error` keeps the first
    // reason.
    const std::optional<TableLayout> to = from ? database.layout(destination, error) : std::nullopt;
    if (!to)
        return std::nullopt;
    const std::optional<FilterExpression> parsed = FilterExpression::parse(filter, error);
    // The filter is translated against the source's layout, so it can name source fields only,
    // whatever the destination has.
    const auto rows = parsed ? parsed->toSql(*from, error) : std::nullopt;
    if (!rows)
        return std::nullopt;
    BatchPlan p{Database::quoted(from->name), Database::quoted(to->name), {}, {}, {}, {}, *rows};
    // The shared fields follow the destination's order, and both lists grow together to stay
    // parallel. A field that only one table has is left out of the move without an error.
    for (const FieldDef &f : to->fields) {
        if (const FieldDef *same = from->field(f.name)) {
            p.sourceFields << same->name;
            p.destinationFields << f.name;
        }
    }
    // The source must have every key field of the destination, in every mode: plain appends are
    // refused too when one is missing.
    for (const QString &k : to->primaryKey) {
        const FieldDef *same = from->field(k);
        if (!same) {
            if (error)
                *error = makeError(ErrorKind::FieldMissing,
                                   QStringLiteral("La tabla \"%1\" no tiene el campo clave \"%2\" de la tabla \"%3\".")
                                       .arg(from->name, k, to->name));
            return std::nullopt;
        }
        p.key << same->name;
        p.destinationKey << k;
    }
    // Without a key keyMatch() would be empty, leaving an update or a delete with no way to pair
    // rows.
    if (needsKey && p.key.isEmpty()) {
        if (error)
            *error = makeError(ErrorKind::InvalidOperation,
                               QStringLiteral("La tabla \"%1\" no tiene clave primaria.").arg(to->name));
        return std::nullopt;
    }
    return p;
}

// Adds the source rows whose key, or other unique value, the destination does not hold yet; the
// others are skipped without failing. The WHERE is needed even without a filter: after INSERT ...
// SELECT, SQLite could otherwise take the ON of ON CONFLICT for a join condition.
bool append(Database &database, const BatchPlan &p, int *moved, Error *error)
{
    int changed = 0;
    const bool ok = database.execute(QStringLiteral("INSERT INTO %1 (%2) SELECT %3 FROM %4 WHERE %5 ON CONFLICT DO NOTHING")
                                         .arg(p.destination, Database::quotedList(p.destinationFields), Database::quotedList(p.sourceFields),
                                              p.source, p.where()),
                                     p.rows.values, error, &changed);
    *moved += changed;
    return ok;
}

bool update(Database &database, const BatchPlan &p, int *moved, Error *error)
{
    QStringList assignments;
    // Key fields are not assigned, as they already match in the rows being updated.
    for (int i = 0; i < p.destinationFields.size(); ++i)
        if (!p.destinationKey.contains(p.destinationFields.at(i)))
            assignments << QStringLiteral("%1 = s.%2").arg(Database::quoted(p.destinationFields.at(i)),
                                                           Database::quoted(p.sourceFields.at(i)));
    // When both tables share nothing but the key there is nothing to set, and an empty SET is not
    // valid SQL; this counts as success with no rows moved.
    if (assignments.isEmpty())
        return true;
    int changed = 0;
    // The filter runs inside the subquery, where its names can only mean source fields; outside, a
    // name both tables have would be ambiguous. OR IGNORE skips a row whose new values would break
    // a unique constraint. If several source rows share one key, SQLite applies just one of them,
    // and which one is not defined.
    const bool ok = database.execute(QStringLiteral("UPDATE OR IGNORE %1 SET %2 FROM (SELECT %3 FROM %4 WHERE %5) AS s WHERE %6")
                                         .arg(p.destination, assignments.join(QStringLiteral(", ")),
                                              Database::quotedList(p.sourceFields), p.source, p.where(), p.keyMatch(QStringLiteral("s"))),
                                     p.rows.values, error, &changed);
    *moved += changed;
    return ok;
}

bool remove(Database &database, const BatchPlan &p, int *moved, Error *error)
{
    int changed = 0;
    // Deletes from the destination; the source is only read. The parentheses keep a filter with OR
    // whole: without them, "A = 1 OR B = 2" followed by AND and the key match would let a source
    // row with A = 1 satisfy the test for every destination row.
    const bool ok = database.execute(QStringLiteral("DELETE FROM %1 WHERE EXISTS (SELECT 1 FROM %2 AS s WHERE (%3) AND %4)")
                                         .arg(p.destination, p.source, p.where(), p.keyMatch(QStringLiteral("s"))),
                                     p.rows.values, error, &changed);
    *moved += changed;
    return ok;
}

} // namespace

bool Maintenance::reindex(Database &database, const QString &table, Error *error)
{
    const std::optional<TableLayout> layout = database.layout(table, error);
    if (!layout)
        return false;
    // The layout's name is used, so the statement carries the table's own spelling and an unknown
    // table has failed before this.
    return runAdministrative(database, QStringLiteral("REINDEX ") + Database::quoted(layout->name), error);
}

bool Maintenance::pack(Database &database, const QString &table, Error *error)
{
    const std::optional<TableLayout> layout = database.layout(table, error);
    if (!layout)
        return false;
    // SQLite refuses VACUUM inside a transaction, so this is told beforehand in words the user can
    // follow.
    if (database.inTransaction()) {
        if (error)
            *error = makeError(ErrorKind::InvalidOperation,
                               QStringLiteral("No se puede compactar la tabla \"%1\" mientras otra operación está en curso.")
                                   .arg(layout->name));
        return false;
    }
    // SQLite frees room for the whole file at once; packing one table packs them all.
    return runAdministrative(database, QStringLiteral("VACUUM"), error);
}

bool Maintenance::copyStructure(Database &sourceDatabase, const QString &source, Database &destinationDatabase,
                                const QString &destination, Error *error)
{
    std::optional<TableLayout> layout = sourceDatabase.layout(source, error);
    if (!layout)
        return false;
    const QString sourceName = layout->name;
    const QString existing = destinationDatabase.findTable(destination); // a replaced table keeps its spelling
    layout->name = existing.isEmpty() ? Database::tableNameOf(destination) : existing;
    // Copying a table onto itself would drop it, rows included, before creating it again. Case is
    // ignored because SQLite takes "Clientes" and "CLIENTES" for the same table.
    if (&sourceDatabase == &destinationDatabase && sourceName.compare(layout->name, Qt::CaseInsensitive) == 0) {
        if (error)
            *error = makeError(ErrorKind::InvalidOperation,
                               QStringLiteral("No se puede copiar la tabla \"%1\" sobre sí misma.").arg(layout->name));
        return false;
    }
    // The layout is already in memory, so dropping the old table first loses nothing the creation
    // needs. Both go in one atomic block so that a failed creation does not leave the destination
    // dropped.
    return destinationDatabase.atomically(
        [&](Error *e) { return destinationDatabase.dropTable(destination, e) && destinationDatabase.createTable(*layout, e); },
        error);
}

std::optional<int> Maintenance::batchMove(Database &database, const QString &source, const QString &filter,
                                          const QString &destination, BatchMode mode, Error *error)
{
    int moved = 0;
    const bool ok = database.atomically(
        [&](Error *e) {
            // Copy must recreate the destination before planning, since plan() reads the
            // destination's layout and the table may not exist yet. copyStructure() opens its own
            // atomic block inside this one.
            if (mode == BatchMode::Copy && !copyStructure(database, source, database, destination, e))
                return false;
            // Append and Copy do not pair rows, so they also work on a destination without a
            // primary key.
            const bool needsKey = mode == BatchMode::Update || mode == BatchMode::AppendUpdate || mode == BatchMode::Delete;
            const std::optional<BatchPlan> p = plan(database, source, filter, destination, needsKey, e);
            if (!p)
                return false;
            switch (mode) {
            case BatchMode::Append:
            case BatchMode::Copy:
                return append(database, *p, &moved, e);
            case BatchMode::Update:
                return update(database, *p, &moved, e);
            case BatchMode::AppendUpdate:
                // The update has to come first. With 10 source rows of which 4 are already in the
                // destination, it changes 4 and the append adds 6, so `moved` is 10; the other way
                // round the 6 new rows would be updated as well and the count would be 16.
                return update(database, *p, &moved, e) && append(database, *p, &moved, e);
            case BatchMode::Delete:
                return remove(database, *p, &moved, e);
            }
            return false;
        },
        error);
    // After a failure `moved` may already hold the count of an earlier step, so it is not
    // returned.
    return ok ? std::optional<int>(moved) : std::nullopt;
}

} // namespace db
