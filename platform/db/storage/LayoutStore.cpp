#include "platform/db/storage/LayoutStore.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/SpanishCollation.h"
#include "platform/db/storage/Statement.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <optional>

namespace db::LayoutStore {

namespace {

const QString StoreTable = QStringLiteral("quor_layouts");

const QList<std::pair<FieldType, QString>> &typeNames()
{
    static const QList<std::pair<FieldType, QString>> names = {
        {FieldType::SmallInt, QStringLiteral("SmallInt")},   {FieldType::Integer, QStringLiteral("Integer")},
        {FieldType::AutoInc, QStringLiteral("AutoInc")},     {FieldType::Float, QStringLiteral("Float")},
        {FieldType::Currency, QStringLiteral("Currency")},   {FieldType::String, QStringLiteral("String")},
        {FieldType::Date, QStringLiteral("Date")},           {FieldType::Time, QStringLiteral("Time")},
        {FieldType::DateTime, QStringLiteral("DateTime")},   {FieldType::Boolean, QStringLiteral("Boolean")},
        {FieldType::Memo, QStringLiteral("Memo")},           {FieldType::FormattedMemo, QStringLiteral("FormattedMemo")},
        {FieldType::Graphic, QStringLiteral("Graphic")},     {FieldType::Blob, QStringLiteral("Blob")},
    };
    return names;
}

QString typeName(FieldType type)
{
    for (const auto &[t, name] : typeNames())
        if (t == type)
            return name;
    return QString();
}

FieldType typeNamed(const QString &name)
{
    for (const auto &[t, n] : typeNames())
        if (n == name)
            return t;
    return FieldType::String;
}

QJsonArray toJson(const QStringList &list)
{
    return QJsonArray::fromStringList(list);
}

QStringList fromJson(const QJsonValue &value)
{
    QStringList list;
    for (const QJsonValue &item : value.toArray())
        list << item.toString();
    return list;
}

const QList<std::pair<Holds, QString>> &holdsNames()
{
    static const QList<std::pair<Holds, QString>> names = {
        {Holds::Money, QStringLiteral("Money")}, {Holds::Rate, QStringLiteral("Rate")},
        {Holds::Coefficient, QStringLiteral("Coefficient")}, {Holds::Count, QStringLiteral("Count")},
        {Holds::Code, QStringLiteral("Code")}, {Holds::Days, QStringLiteral("Days")},
        {Holds::Quantity, QStringLiteral("Quantity")},
    };
    return names;
}

QJsonObject domainJson(const Domain &domain)
{
    QString holds;
    for (const auto &[h, name] : holdsNames())
        if (h == domain.holds)
            holds = name;
    return {{QStringLiteral("holds"), holds},
            {QStringLiteral("lowest"), domain.lowest},
            {QStringLiteral("highest"), domain.highest},
            {QStringLiteral("decimals"), domain.decimals}};
}

Domain domainOf(const QJsonObject &json)
{
    Domain domain;
    for (const auto &[h, name] : holdsNames())
        if (name == json.value(QStringLiteral("holds")).toString())
            domain.holds = h;
    if (domain.holds == Holds::Undeclared)
        return domain;
    domain.lowest = json.value(QStringLiteral("lowest")).toDouble();
    domain.highest = json.value(QStringLiteral("highest")).toDouble();
    domain.decimals = json.value(QStringLiteral("decimals")).toInt(-1);
    return domain;
}

QByteArray serialize(const TableLayout &layout)
{
    QJsonArray fields;
    for (const FieldDef &f : layout.fields) {
        QJsonObject field{{QStringLiteral("name"), f.name},
                          {QStringLiteral("type"), typeName(f.type)},
                          {QStringLiteral("size"), f.size},
                          {QStringLiteral("required"), f.required}};
        // What is typed into the field goes with the table, so that every object opened on it
        // keeps the same rule, declared or not.
        if (!f.format.isEmpty())
            field.insert(QStringLiteral("format"), f.format);
        if (f.domain.holds != Holds::Undeclared)
            field.insert(QStringLiteral("domain"), domainJson(f.domain));
        fields.append(field);
    }
    QJsonArray indexes;
    for (const IndexDef &i : layout.indexes)
        indexes.append(QJsonObject{{QStringLiteral("name"), i.name},
                                   {QStringLiteral("fields"), toJson(i.fields)},
                                   {QStringLiteral("caseInsensitive"), i.caseInsensitive},
                                   {QStringLiteral("descending"), i.descending},
                                   {QStringLiteral("unique"), i.unique}});
    return QJsonDocument(QJsonObject{{QStringLiteral("fields"), fields},
                                     {QStringLiteral("primaryKey"), toJson(layout.primaryKey)},
                                     {QStringLiteral("indexes"), indexes}})
        .toJson(QJsonDocument::Compact);
}

TableLayout deserialize(const QString &name, const QByteArray &json)
{
    const QJsonObject root = QJsonDocument::fromJson(json).object();
    TableLayout layout;
    layout.name = name;
    for (const QJsonValue &v : root.value(QStringLiteral("fields")).toArray()) {
        const QJsonObject f = v.toObject();
        layout.fields.append(FieldDef{f.value(QStringLiteral("name")).toString(),
                                      typeNamed(f.value(QStringLiteral("type")).toString()),
                                      f.value(QStringLiteral("size")).toInt(),
                                      f.value(QStringLiteral("required")).toBool(),
                                      f.value(QStringLiteral("format")).toString(),
                                      domainOf(f.value(QStringLiteral("domain")).toObject())});
    }
    layout.primaryKey = fromJson(root.value(QStringLiteral("primaryKey")));
    for (const QJsonValue &v : root.value(QStringLiteral("indexes")).toArray()) {
        const QJsonObject i = v.toObject();
        layout.indexes.append(IndexDef{i.value(QStringLiteral("name")).toString(),
                                       fromJson(i.value(QStringLiteral("fields"))),
                                       i.value(QStringLiteral("caseInsensitive")).toBool(),
                                       i.value(QStringLiteral("descending")).toBool(),
                                       i.value(QStringLiteral("unique")).toBool()});
    }
    return layout;
}

// A field kind guessed from a column's declared SQL type, for tables made by local SQL.
FieldType typeOfColumn(const QString &declared)
{
    const QString t = declared.toUpper();
    if (t.contains(QLatin1String("SMALLINT")))
        return FieldType::SmallInt;
    if (t.contains(QLatin1String("INT")))
        return FieldType::Integer;
    if (t.contains(QLatin1String("BOOL")))
        return FieldType::Boolean;
    if (t.contains(QLatin1String("TIMESTAMP")) || t.contains(QLatin1String("DATETIME")))
        return FieldType::DateTime;
    if (t.contains(QLatin1String("DATE")))
        return FieldType::Date;
    if (t.contains(QLatin1String("TIME")))
        return FieldType::Time;
    if (t.contains(QLatin1String("CHAR")))
        return FieldType::String;
    if (t.contains(QLatin1String("BLOB")))
        return FieldType::Blob;
    if (t.contains(QLatin1String("TEXT")) || t.contains(QLatin1String("CLOB")) || t.isEmpty())
        return FieldType::Memo;
    return FieldType::Float;
}

TableLayout layoutFromColumns(Database &database, const QString &tableName)
{
    TableLayout layout;
    layout.name = tableName;
    QList<std::pair<int, QString>> keyParts;
    for (const Column &column : columns(database, tableName)) {
        FieldDef field;
        field.name = column.name;
        field.type = typeOfColumn(column.declaredType);
        if (field.type == FieldType::String)
            field.size = column.declaredType.section(QLatin1Char('('), 1).section(QLatin1Char(')'), 0, 0).toInt();
        layout.fields.append(field);
        if (column.keyPosition > 0)
            keyParts.append({column.keyPosition, field.name});
    }
    std::sort(keyParts.begin(), keyParts.end());
    for (const auto &part : keyParts)
        layout.primaryKey << part.second;
    return layout;
}

// The SQL name of a secondary index: index names are per table in the engine, per database here.
QString sqlIndexName(const QString &tableName, const QString &indexName)
{
    return tableName + QLatin1Char('$') + indexName;
}

} // namespace

QList<Column> columns(Database &database, const QString &tableName, Error *error)
{
    return Statement::engine(database).columns(tableName, error);
}

namespace {

// The key of an index on `fields`, on this engine.
QString indexKey(Database &database, const QStringList &fields, bool caseInsensitive, bool descending, bool unique)
{
    QStringList quoted;
    for (const QString &field : fields)
        quoted << Database::quoted(field)
                + (caseInsensitive ? QStringLiteral(" COLLATE ") + QLatin1String(SpanishCollation::Order) : QString());
    return Statement::engine(database).indexKey(quoted, descending, unique);
}

bool createIndex(Database &database, const QString &tableName, const IndexDef &index, Error *error)
{
    const QString sql = QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
                            .arg(index.unique ? QStringLiteral("UNIQUE ") : QString(),
                                 Database::quoted(sqlIndexName(tableName, index.name)), Database::quoted(tableName),
                                 indexKey(database, index.fields, index.caseInsensitive, index.descending, index.unique));
    return database.execute(sql, {}, error);
}

// Makes `fields` the primary key of `tableName` where the engine keeps it as an index of its own.
bool createPrimaryKey(Database &database, const QString &tableName, const QStringList &fields, Error *error)
{
    for (const QString &sql : Statement::engine(database).primaryKeyIndex(tableName, indexKey(database, fields, false, false, true)))
        if (!database.execute(sql, {}, error))
            return false;
    return true;
}

// Case-insensitive indexes of folders made before the Spanish order folded ASCII letters only
// (NOCASE): they are built again in Spanish order, or no order would find its index.
bool spanishIndexes(Database &database, Error *error)
{
    const QList<std::pair<QString, QString>> old = Statement::engine(database).caseFoldedIndexes();
    if (old.isEmpty())
        return true;
    return database.atomically(
        [&](Error *e) {
            for (const auto &[name, sql] : std::as_const(old)) {
                QString spanish = sql;
                spanish.replace(QLatin1String("COLLATE NOCASE"), QStringLiteral("COLLATE ") + QLatin1String(SpanishCollation::Order));
                if (!database.execute(QStringLiteral("DROP INDEX %1").arg(Database::quoted(name)), {}, e)
                    || !database.execute(spanish, {}, e))
                    return false;
            }
            return true;
        },
        error);
}

// The indexes of the kept layouts that an earlier version built otherwise, each with the table it
// is on; a primary key as an unnamed unique index. An index no kept layout declares is left as it is.
std::optional<QList<std::pair<QString, IndexDef>>> indexesToOrder(Database &database, Error *error)
{
    Error unreadable;
    const QList<Connection::LayerIndex> old = Statement::engine(database).indexesOutOfOrder(&unreadable);
    if (unreadable.isError()) {
        if (error)
            *error = unreadable;
        return std::nullopt;
    }
    QList<std::pair<QString, IndexDef>> declared;
    for (const Connection::LayerIndex &index : old) {
        const TableLayout kept = read(database, index.table);
        if (index.primary && !kept.primaryKey.isEmpty())
            declared.append({index.table, IndexDef{QString(), kept.primaryKey, false, false, true}});
        for (const IndexDef &def : kept.indexes)
            if (!index.primary && sqlIndexName(index.table, def.name).compare(index.name, Qt::CaseInsensitive) == 0)
                declared.append({index.table, def});
    }
    return declared;
}

// Builds again, in one transaction, the indexes an earlier version built otherwise than a cursor
// reads them (empty keys above the others on the server, equal keys in no order): a read by such
// an index sorts what it reads, or finds the empty keys where it does not look. The rows stay.
bool orderedIndexes(Database &database, Error *error)
{
    const std::optional<QList<std::pair<QString, IndexDef>>> found = indexesToOrder(database, error);
    if (!found || found->isEmpty())
        return found.has_value();
    return database.atomically(
        [&](Error *e) {
            // Asked again under the write lock: another program may have built them meanwhile.
            const std::optional<QList<std::pair<QString, IndexDef>>> old = indexesToOrder(database, e);
            if (!old)
                return false;
            for (const auto &[table, index] : *old) {
                const bool built = index.name.isEmpty()
                    ? createPrimaryKey(database, table, index.fields, e)
                    : database.execute(QStringLiteral("DROP INDEX %1").arg(Database::quoted(sqlIndexName(table, index.name))), {}, e)
                        && createIndex(database, table, index, e);
                if (!built)
                    return false;
            }
            return true;
        },
        error);
}

} // namespace

bool prepare(Database &database, Error *error)
{
    // Only a new file needs the write: opening an existing folder must not wait for its lock.
    Error unreadable;
    const QStringList tables = Statement::engine(database).tableNames(&unreadable);
    if (unreadable.isError()) {
        if (error)
            *error = unreadable;
        return false;
    }
    if (tables.contains(StoreTable))
        return spanishIndexes(database, error) && orderedIndexes(database, error);
    // Programs opening a new folder together take turns under the write lock, so the later ones
    // find the table made: on the server, two making it at once would both fail on the catalogue's keys.
    return database.atomically(
        [&](Error *e) {
            return database.execute(QStringLiteral("CREATE TABLE IF NOT EXISTS %1 (name VARCHAR(128) PRIMARY KEY, layout TEXT)")
                                        .arg(Database::quoted(StoreTable)),
                                    {}, e);
        },
        error);
}

bool isInternal(const QString &tableName)
{
    return tableName.compare(StoreTable, Qt::CaseInsensitive) == 0;
}

QString tableName()
{
    return StoreTable;
}

namespace {

bool keep(Database &database, const TableLayout &layout, Error *error)
{
    return database.execute(QStringLiteral("INSERT INTO %1 (name, layout) VALUES (?, ?) ON CONFLICT (name) DO UPDATE SET layout = excluded.layout")
                                .arg(Database::quoted(StoreTable)),
                            {layout.name.toLower(), QString::fromUtf8(serialize(layout))}, error);
}

bool sameIndex(const IndexDef &a, const IndexDef &b)
{
    return a.fields == b.fields && a.caseInsensitive == b.caseInsensitive && a.descending == b.descending
        && a.unique == b.unique;
}

// Where the kept layout holds the index named as `declared`; -1 when it holds none.
qsizetype keptIndex(const TableLayout &kept, const IndexDef &declared)
{
    for (qsizetype i = 0; i < kept.indexes.size(); ++i)
        if (kept.indexes.at(i).name.compare(declared.name, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

} // namespace

bool create(Database &database, const TableLayout &layout, Error *error)
{
    const Connection &engine = Statement::engine(database);
    QStringList columns;
    for (const FieldDef &f : layout.fields)
        columns << Database::quoted(f.name) + QLatin1Char(' ') + engine.columnType(FieldCodec::sqlType(f));
    // Last, so that an insert without a column list fills the fields as on SQLite.
    if (const QString rowId = engine.rowIdDefinition(); !rowId.isEmpty())
        columns << rowId;
    if (!layout.primaryKey.isEmpty())
        if (const QString key = engine.primaryKeyClause(layout.name, Database::quotedList(layout.primaryKey)); !key.isEmpty())
            columns << key;
    if (!database.execute(QStringLiteral("CREATE TABLE %1 (%2)").arg(Database::quoted(layout.name), columns.join(QStringLiteral(", "))),
                          {}, error)
        || !Statement::engine(database).keepSpelling(layout.name, error)
        || (!layout.primaryKey.isEmpty() && !createPrimaryKey(database, layout.name, layout.primaryKey, error)))
        return false;
    for (const IndexDef &index : layout.indexes)
        if (!createIndex(database, layout.name, index, error))
            return false;
    return keep(database, layout, error);
}

bool indexesDiffer(Database &database, const QString &tableName, const TableLayout &declared)
{
    const TableLayout kept = read(database, tableName);
    for (const IndexDef &index : declared.indexes) {
        const qsizetype old = keptIndex(kept, index);
        if (old < 0 || !sameIndex(kept.indexes.at(old), index))
            return true;
    }
    return false;
}

bool updateIndexes(Database &database, const QString &tableName, const TableLayout &declared, Error *error)
{
    TableLayout kept = read(database, tableName);
    bool changed = false;
    for (const IndexDef &index : declared.indexes) {
        const qsizetype old = keptIndex(kept, index);
        if (old >= 0 && sameIndex(kept.indexes.at(old), index))
            continue;
        const QString oldName = sqlIndexName(tableName, old >= 0 ? kept.indexes.at(old).name : index.name);
        if (old >= 0)
            kept.indexes.removeAt(old);
        if (!database.execute(QStringLiteral("DROP INDEX IF EXISTS %1").arg(Database::quoted(oldName)), {}, error)
            || !createIndex(database, tableName, index, error))
            return false;
        kept.indexes.append(index);
        changed = true;
    }
    return !changed || keep(database, kept, error);
}

namespace {

bool sameDomain(const Domain &a, const Domain &b)
{
    return a.holds == b.holds && a.lowest == b.lowest && a.highest == b.highest && a.decimals == b.decimals;
}

// `kept` with what `declared` says of each field both hold (its domain, whether a row must have it,
// its display); true when that changed anything.
bool takeDeclarations(TableLayout *kept, const TableLayout &declared)
{
    bool changed = false;
    for (FieldDef &field : kept->fields) {
        const FieldDef *said = declared.field(field.name);
        if (!said || field.type != said->type
            || (sameDomain(field.domain, said->domain) && field.required == said->required && field.format == said->format))
            continue;
        field.domain = said->domain;
        field.required = said->required;
        field.format = said->format;
        changed = true;
    }
    return changed;
}

} // namespace

bool declarationsDiffer(Database &database, const QString &tableName, const TableLayout &declared)
{
    TableLayout kept = read(database, tableName);
    return takeDeclarations(&kept, declared);
}

bool updateDeclarations(Database &database, const QString &tableName, const TableLayout &declared, Error *error)
{
    TableLayout kept = read(database, tableName);
    return !takeDeclarations(&kept, declared) || keep(database, kept, error);
}

bool fieldsMissing(Database &database, const QString &tableName, const TableLayout &declared)
{
    const TableLayout kept = read(database, tableName);
    return std::any_of(declared.fields.cbegin(), declared.fields.cend(), [&](const FieldDef &f) { return !kept.field(f.name); });
}

bool addFields(Database &database, const QString &tableName, const TableLayout &declared, Error *error)
{
    // Read again under the write lock: another program may have added them meanwhile.
    TableLayout kept = read(database, tableName);
    const Connection &engine = Statement::engine(database);
    bool added = false;
    for (const FieldDef &f : declared.fields) {
        if (kept.field(f.name))
            continue;
        if (!database.execute(QStringLiteral("ALTER TABLE %1 ADD COLUMN %2 %3")
                                  .arg(Database::quoted(tableName), Database::quoted(f.name),
                                       engine.columnType(FieldCodec::sqlType(f))),
                              {}, error))
            return false;
        kept.fields.append(f);
        added = true;
    }
    return !added || keep(database, kept, error);
}

bool drop(Database &database, const QString &tableName, Error *error)
{
    return database.execute(QStringLiteral("DROP TABLE %1").arg(Database::quoted(tableName)), {}, error)
        && database.execute(QStringLiteral("DELETE FROM %1 WHERE name = ?").arg(Database::quoted(StoreTable)),
                            {tableName.toLower()}, error);
}

TableLayout read(Database &database, const QString &tableName)
{
    TableLayout columns = layoutFromColumns(database, tableName);
    // Read by a statement of its own: the reading of a stored value (Database::scalar) asks for
    // the layout of the table it reads.
    Statement keptLayout(database, QStringLiteral("SELECT layout FROM %1 WHERE name = ?").arg(Database::quoted(StoreTable)));
    const bool found = keptLayout.isValid() && keptLayout.bind({tableName.toLower()}) && keptLayout.next();
    const QVariant kept = found ? keptLayout.value(0) : QVariant();
    if (kept.isNull())
        return columns;
    // The kept layout describes the fields; the table's columns say which fields there are now
    // (local SQL may have added or dropped one since).
    TableLayout layout = deserialize(tableName, kept.toString().toUtf8());
    for (FieldDef &column : columns.fields)
        if (const FieldDef *declared = layout.field(column.name))
            column = *declared;
    layout.fields = columns.fields;
    return layout;
}

} // namespace db::LayoutStore
