/*
 * Opens the tables and the optional query of a template on one data folder and lists them as
 * sources in a ReportData. The work goes in passes: all table objects are created and listed, then
 * lookup fields are added, then tables without a master are opened, then the details, and last the
 * query. The first failure ends it with a message. ReportData receives plain pointers to sources
 * owned here, so this object must outlive their use.
 */
#include "platform/report/TemplateTables.h"

#include "platform/db/DataSource.h"
#include "platform/db/EngineAlias.h"
#include "platform/db/storage/Database.h"
#include "platform/db/sql/Query.h"
#include "platform/db/Table.h"
#include "platform/report/data/TableSource.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace report {

namespace {

// "C:\Datos\Saldos.DB" and "../x/Saldos.DB" both name "Saldos.DB" of the data folder.
QString fileNameOnly(QString file)
{
    // Backslashes become slashes first, because QFileInfo does not split on them on every
    // platform. The parameter is a copy, so the caller's string is unchanged.
    return QFileInfo(file.replace(u'\\', u'/')).fileName();
}

// One statement that only reads: SELECT ..., with at most a closing ";".
bool isSingleSelect(const QString &sql)
{
    // One closing ";" is dropped, and any other then refuses the text: "SELECT * FROM A;" passes,
    // "SELECT * FROM A; DELETE FROM A" does not.
    QString text = sql.trimmed();
    if (text.endsWith(u';'))
        text.chop(1);
    static const QRegularExpression select(QStringLiteral("^SELECT\\s"), QRegularExpression::CaseInsensitiveOption);
    return select.match(text).hasMatch() && !text.contains(u';');
}

QString failure(const QString &what, const db::Error &error)
{
    return error.message.isEmpty() ? what : what + QStringLiteral(": ") + error.message;
}

} // namespace

// Members are destroyed in reverse order, so the query, the sources and the links go before the
// tables they may point to, and the database goes last. Keep this order when adding members.
struct TemplateTables::Private {
    std::shared_ptr<db::Database> database;
    // Names are those of the template, not of the files. The unique_ptr keeps each table at a
    // fixed address while the vector grows, which links and sources depend on.
    std::vector<std::pair<QString, std::unique_ptr<db::Table>>> tables;
    std::vector<std::unique_ptr<db::DataSource>> links;
    std::vector<std::unique_ptr<DataSource>> sources;
    std::unique_ptr<db::Query> query;

    // Adds the table's lookup fields, giving each the type and size of the field it fetches. It
    // needs the table objects to exist but not to be open, as the layout is read through the
    // database.
    bool prepare(const TableDef &def, QString *error)
    {
        db::Table *table = find(tables, def.name);
        for (const LookupField &lookup : def.lookups) {
            db::Table *target = find(tables, lookup.table);
            db::Error dbError;
            const std::optional<db::TableLayout> layout =
                target ? database->layout(target->tableName(), &dbError) : std::nullopt;
            // A lookup table that exists but whose layout cannot be read gets its own message. One
            // the template does not list leaves `layout` empty and ends in the next error, as does
            // an unknown result field.
            if (target && !layout) {
                *error = failure(QStringLiteral("Error abriendo tabla %1").arg(lookup.table), dbError);
                return false;
            }
            const db::FieldDef *result = layout ? layout->field(lookup.resultField) : nullptr;
            if (!result) {
                *error = QStringLiteral("No se puede armar el campo de búsqueda %1 de la tabla %2").arg(lookup.name, def.name);
                return false;
            }
            table->addLookupField(lookup.name, result->type, result->size, lookup.sourceFields.join(u';'), target,
                                  lookup.keyFields.join(u';'), lookup.resultField);
        }
        return true;
    }

    // Links a detail to its master before opening it, then applies index and filter.
    bool open(const TableDef &def, QString *error)
    {
        db::Table *table = find(tables, def.name);
        if (!def.master.isEmpty()) {
            db::Table *master = find(tables, def.master);
            if (!master) {
                *error = QStringLiteral("La tabla %1 no encontró su tabla principal %2").arg(def.name, def.master);
                return false;
            }
            links.push_back(std::make_unique<db::DataSource>(master));
            table->setMasterSource(links.back().get());
            table->setMasterFields(def.masterFields.join(u';'));
        }
        // The chain stops at the first step that fails, so lastError() is read right after that
        // step. A named index wins over detail fields; without one, detail fields A and B select
        // the index on "A;B", and with neither no index is set.
        const bool ok = table->open()
                     && (def.index.isEmpty() ? def.detailFields.isEmpty() || table->setIndexFieldNames(def.detailFields.join(u';'))
                                             : table->setIndexName(def.index))
                     && (def.filter.isEmpty() || (table->setFilter(def.filter) && table->setFiltered(true)));
        if (!ok)
            *error = failure(QStringLiteral("Error abriendo tabla %1").arg(def.name), table->lastError());
        return ok;
    }

    // Ignores case and returns the first match, or nullptr when the name is not listed.
    static db::Table *find(const decltype(tables) &list, const QString &name)
    {
        for (const auto &[tableName, table] : list)
            if (tableName.compare(name, Qt::CaseInsensitive) == 0)
                return table.get();
        return nullptr;
    }
};

TemplateTables::TemplateTables() : d(std::make_unique<Private>()) {}
TemplateTables::~TemplateTables() = default;

bool TemplateTables::open(const QString &dataFolder, const std::vector<TableDef> &tables, const QueryDef &query,
                          ReportData &data, QString *error)
{
    QString problem;
    auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    if (!db::hasStore(dataFolder))
        return fail(QStringLiteral("No hay datos en la carpeta %1").arg(QDir::toNativeSeparators(dataFolder)));
    db::Error dbError;
    d->database = db::Database::open(dataFolder, &dbError);
    if (!d->database)
        return fail(failure(QStringLiteral("No se pudo abrir la carpeta de datos"), dbError));
    // Every table is created before any is prepared, since a lookup or a master may name a table
    // further down the list.
    for (const TableDef &def : tables) {
        auto table = std::make_unique<db::Table>();
        table->setDatabase(d->database);
        table->setTableName(fileNameOnly(def.file.isEmpty() ? def.name : def.file));
        // The source takes the plain pointer before the table is moved into the list; the move
        // hands over ownership and leaves the object where it is.
        d->sources.push_back(std::make_unique<TableSource>(table.get()));
        data.add(def.name, d->sources.back().get());
        d->tables.emplace_back(def.name, std::move(table));
    }
    for (const TableDef &def : tables)
        if (!d->prepare(def, &problem))
            return fail(problem);
    // Masters open before their details, so a detail starts on its master's first row.
    for (const bool details : {false, true})
        for (const TableDef &def : tables)
            if (def.master.isEmpty() != details && !d->open(def, &problem))
                return fail(problem);
    // A template without query text is complete at this point.
    if (query.sql.trimmed().isEmpty())
        return true;
    if (!isSingleSelect(query.sql))
        return fail(QStringLiteral("Error abriendo consulta %1: sólo se admite una sentencia SELECT").arg(query.name));
    d->query = std::make_unique<db::Query>(d->database);
    d->query->setSql(query.sql);
    if (!d->query->open())
        return fail(failure(QStringLiteral("Error abriendo consulta %1").arg(query.name), d->query->lastError()));
    // The query is listed only once it has opened, while tables are listed before they open.
    d->sources.push_back(std::make_unique<QuerySource>(d->query.get()));
    data.add(query.name, d->sources.back().get());
    return true;
}

db::Table *TemplateTables::table(const QString &name) const { return Private::find(d->tables, name); }

} // namespace report
