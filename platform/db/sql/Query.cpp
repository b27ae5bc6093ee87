/*
 * Runs a SQL text with its bound values, either as a change through exec() or as a result to move
 * through after open(). Both go through prepare(), which turns the text into engine SQL, pairs
 * each placeholder with a value and reads the layouts of the tables named. open() then either
 * streams windows of rows from a reading connection of its own or loads the whole result into
 * memory. Every move asks reach() to bring the wanted row into the window, and noteMove() turns a
 * failed read into the end of the result. setSql() discards the bound values and the written
 * columns, so it must come before them.
 */
#include "platform/db/sql/Query.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/LayoutStore.h"
#include "platform/db/storage/ServerAddress.h"
#include "platform/db/sql/LocalSqlText.h"
#include "platform/db/storage/SqliteError.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/StoredValue.h"
#include "platform/db/storage/StoredValueNotice.h"

#include <QRegularExpression>

namespace db {

namespace {

// Names are matched without their colon and in lower case, so a value bound as ":NroReg" serves
// :NROREG in the text.
QString parameterKey(const QString &name)
{
    return (name.startsWith(u':') ? name.mid(1) : name).toLower();
}

// A result column's name as the text writes it ("AS Doble"), for a server that hands it back in
// lower case; as given when the text does not write it.
QString spellingIn(const QString &sql, const QString &name)
{
    // A column with no name of its own may be called something like max(x), whose signs a pattern
    // would read as operators, hence the escape.
    const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(name)),
                                  QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = word.match(sql);
    return match.hasMatch() ? match.captured() : name;
}

} // namespace

// A result column that reads a table's stored number, and where the result gives the table's key,
// to name the row.
struct Query::StoredReading {
    StoredColumn column;
    TableLayout table;                  // the table the column is of, to find a row the result does not name
    QList<std::pair<QString, int>> key; // the key's fields and their result columns; empty: not all given
};

struct Query::Prepared {
    QString sql;
    QVariantList values;
    QList<TableLayout> layouts; // of the tables named, to give columns their fields' types
};

Query::Query(std::shared_ptr<Database> database)
    : m_database(std::move(database))
{
}

Query::~Query() = default;

void Query::setSql(const QString &sql)
{
    close();
    m_sql = sql;
    m_named.clear();
    m_positional.clear();
    m_written.reset();
}

void Query::setWrittenColumns(const WrittenColumns &written)
{
    m_written = written;
}

QString Query::sql() const
{
    return m_sql;
}

void Query::bindValue(const QString &name, const QVariant &value)
{
    m_named.insert(parameterKey(name), value);
}

void Query::addBindValue(const QVariant &value)
{
    // Values are used in the order they were added and stay until setSql(), so running the same
    // text again starts from the first one.
    m_positional.append(value);
}

std::unique_ptr<Query::Prepared> Query::prepare()
{
    m_error = Error();
    const std::optional<LocalSqlText> text = LocalSqlText::read(*m_database, m_sql, &m_error);
    if (!text)
        return nullptr;
    auto prepared = std::make_unique<Prepared>();
    prepared->sql = text->sql;
    qsizetype positional = 0;
    for (const QString &name : text->parameters) {
        // In "A = ? AND B = :X AND C = ?" the two question marks take the first and second
        // positional values, and :X is looked up by name without moving the counter. A missing
        // value stops the query here rather than being bound as empty.
        const bool known = name.isEmpty() ? positional < m_positional.size() : m_named.contains(parameterKey(name));
        if (!known) {
            m_error = makeError(ErrorKind::Syntax,
                                name.isEmpty() ? QStringLiteral("Falta el valor de un parámetro de la consulta.")
                                               : QStringLiteral("Falta el valor del parámetro \"%1\" de la consulta.").arg(name));
            return nullptr;
        }
        prepared->values << FieldCodec::storageOf(name.isEmpty() ? m_positional.at(positional++) : m_named.value(parameterKey(name)));
    }
    // The text names each table by its stored spelling already: no need to look it up again.
    for (const QString &table : text->tables)
        prepared->layouts << LayoutStore::read(*m_database, table);
    return prepared;
}

bool Query::exec()
{
    // Any open result is dropped before the change runs, even if preparing then fails.
    close();
    m_changed = 0;
    const std::unique_ptr<Prepared> prepared = prepare();
    if (!prepared)
        return false;
    return m_written ? m_database->execute(*m_written, prepared->sql, prepared->values, &m_error, &m_changed)
                     : m_database->execute(prepared->sql, prepared->values, &m_error, &m_changed);
}

int Query::changedRows() const
{
    return m_changed;
}

// Members are destroyed in reverse order, so the statement goes before the connection it was
// prepared on; keep the reader declared first.
struct Query::Stream {
    std::unique_ptr<Database> reader;
    std::unique_ptr<Statement> statement;
    QString sql;
    QVariantList values;
    int position = 0; // rows stepped since the statement was bound
    bool atEnd = false;
};

// Finds which result columns read a table's field directly and may hold a value the field's rule
// refuses. Only those get a StoredReading, with the places of the table's key fields in the
// result. It goes by the origin the engine reports, not by the column's shown name, so an alias
// does not hide the field.
void Query::learnColumns(const Statement &statement, const QList<TableLayout> &layouts)
{
    const int columns = statement.columnCount();
    QList<std::optional<ColumnOrigin>> origins;
    for (int column = 0; column < columns; ++column)
        origins << statement.columnOrigin(column);
    const auto layoutOf = [&](const QString &table) -> const TableLayout * {
        for (const TableLayout &layout : layouts)
            if (layout.name.compare(table, Qt::CaseInsensitive) == 0)
                return &layout;
        return nullptr;
    };
    // The result column that reads `column` of `table` as stored; -1 when none does.
    const auto resultColumnOf = [&](const QString &table, const QString &column) {
        for (int at = 0; at < columns; ++at)
            if (const std::optional<ColumnOrigin> &origin = origins.at(at); origin
                && origin->table.compare(table, Qt::CaseInsensitive) == 0
                && origin->column.compare(column, Qt::CaseInsensitive) == 0)
                return at;
        return -1;
    };
    // There is one slot for each result column, filled or not, because rowOf() indexes this list
    // by column.
    m_stored.assign(size_t(columns), std::nullopt);
    for (int column = 0; column < columns; ++column) {
        const std::optional<ColumnOrigin> &origin = origins.at(column);
        const TableLayout *layout = origin ? layoutOf(origin->table) : nullptr;
        const FieldDef *field = layout ? layout->field(origin->column) : nullptr;
        if (!field || !ColumnCheck(*field).mayRefuseStored())
            continue;
        StoredReading reading{StoredColumn(*layout, field->name), *layout, {}};
        for (const QString &name : layout->primaryKey) {
            const int at = resultColumnOf(origin->table, name);
            // A partial key could name several rows, so one missing field discards the rest, and
            // rowOf() then looks the row up by its value.
            if (at < 0) {
                reading.key.clear();
                break;
            }
            reading.key << std::pair(name, at);
        }
        m_stored[size_t(column)] = std::move(reading);
    }
}

// Turns the statement's current row into the values the program sees. A column with a
// StoredReading first goes through its rule, a column with no known field goes through the notice
// for computed values, and a typed column is last converted from its storage form. It needs
// m_types, m_fields and m_stored filled beforehand.
QVariantList Query::rowOf(const Statement &statement) const
{
    QVariantList row;
    for (int column = 0; column < m_types.size(); ++column) {
        QVariant value = statement.value(column);
        if (const std::optional<StoredReading> &stored = m_stored[size_t(column)]) {
            // The row's name is passed as a function, so the work of naming it is left to the
            // reading. The key values come straight from the statement, which still stands on this
            // row.
            value = stored->column.read(value, [&] {
                if (stored->key.isEmpty())
                    return rowHolding(*m_database, stored->table, stored->column.column().name, value);
                QStringList fields;
                QVariantList values;
                for (const auto &[name, at] : stored->key) {
                    fields << name;
                    values << statement.value(at);
                }
                return rowNamedByKey(fields, values);
            });
        } else if (!m_types.at(column)) {
            value = StoredValueNotice::computed(value, m_fields.at(column));
        }
        row << (m_types.at(column) ? FieldCodec::fromStorage(*m_types.at(column), value) : value);
    }
    return row;
}

bool Query::open()
{
    close();
    const std::unique_ptr<Prepared> prepared = prepare();
    if (!prepared)
        return false;
    auto stream = std::make_unique<Stream>();
    Database *source = m_database.get();
    // Under WAL a second connection can read while this one goes on writing. Inside a transaction
    // the result must come from this connection, since another one would not see changes not yet
    // committed.
    if (m_database->journalMode() == QLatin1String("WAL") && !m_database->inTransaction()) {
        stream->reader = m_database->openReader(&m_error);
        if (!stream->reader)
            return false;
        source = stream->reader.get();
    }
    auto statement = std::make_unique<Statement>(*source, prepared->sql);
    if (!statement->isValid() || !statement->bind(prepared->values)) {
        m_error = statement->error();
        return false;
    }
    if (statement->columnCount() == 0) {
        // A query the server refused tells its reason at the first step; any other statement
        // is refused before it runs: open() never writes.
        if (!statement->readsOnly() || statement->next() || !statement->error().isError())
            m_error = makeError(ErrorKind::InvalidOperation, QStringLiteral("La consulta no devuelve registros."));
        else
            m_error = statement->error();
        return false;
    }
    const bool server = serverOf(*m_database).has_value();
    // A column's type is found by its name, and the first table in the text that has such a field
    // decides: if two tables have a Fecha, the one named first gives the type.
    for (int column = 0; column < statement->columnCount(); ++column) {
        m_fields << statement->columnName(column);
        std::optional<FieldType> type;
        for (const TableLayout &layout : prepared->layouts) {
            if (const FieldDef *field = layout.field(m_fields.last()); field && !type) {
                type = field->type;
                // A server hands names back in lower case: the table's own spelling is shown.
                if (server)
                    m_fields.last() = field->name;
            }
        }
        if (server && !type)
            m_fields.last() = spellingIn(prepared->sql, m_fields.last());
        m_types << type;
    }
    // This must come before any row is read, because rowOf() uses what it learns.
    learnColumns(*statement, prepared->layouts);
    if (stream->reader) {
        stream->statement = std::move(statement);
        stream->sql = prepared->sql;
        stream->values = prepared->values;
        m_stream = std::move(stream);
        // The first window is read here so that a failing query fails in open() and not at the
        // first move. close() leaves m_error alone, so the reason survives.
        if (!readWindow(0)) {
            close();
            return false;
        }
    } else {
        if (!readAllowed()) {
            close();
            return false;
        }
        // With no reader, the whole result is taken at once and the statement ends with this call.
        // next() also returns false on a failure, so the error is checked after the loop.
        while (statement->next())
            m_rows << rowOf(*statement);
        if (statement->error().isError()) {
            m_error = statement->error();
            close();
            return false;
        }
        m_count = int(m_rows.size());
    }
    // reach() refuses a query that is not open, so the flag is set before moving to the first row.
    m_open = true;
    first();
    return true;
}

bool Query::readAllowed() const
{
    return !m_database->injectedFailure(Database::FailurePoint::QueryRead, &m_error);
}

// Loads up to WindowSize rows from row `start` into m_rows. The statement only steps forward, so
// an earlier start binds it again and steps from the top, while a later one passes over the rows
// between without converting them.
bool Query::readWindow(int start) const
{
    if (!readAllowed())
        return false;
    Stream &stream = *m_stream;
    Statement &statement = *stream.statement;
    if (start < stream.position) {
        statement.bind(stream.values);
        stream.position = 0;
        stream.atEnd = false;
    }
    QList<QVariantList> rows;
    while (!stream.atEnd && stream.position < start + WindowSize) {
        if (!statement.next()) {
            stream.atEnd = true;
            break;
        }
        if (stream.position++ >= start)
            rows << rowOf(statement);
    }
    // The check comes before m_rows is replaced, so a failed read leaves the previous window in
    // place.
    if (statement.error().isError()) {
        m_error = statement.error();
        return false;
    }
    // Reaching the end makes the number of rows known without a separate count.
    if (stream.atEnd)
        m_count = stream.position;
    // An empty window past the end is not kept, so the last row stays current and readable after
    // next() runs out. Only a window at 0 may be empty, for a result with no rows.
    if (!rows.isEmpty() || start == 0) {
        m_rows = rows;
        m_windowStart = start;
    }
    return true;
}

// Makes row `index` available in the window. None means there is no such row, which is a normal
// end; Failed means it could not be read, with the reason in m_error.
Query::Reach Query::reach(int index, bool backward) const
{
    if (!m_open) {
        // An error already noted, such as the one that made open() fail, is more useful than "not
        // open" and is kept.
        if (!m_error.isError())
            m_error = makeError(ErrorKind::InvalidOperation, QStringLiteral("La consulta no está abierta."));
        return Reach::Failed;
    }
    // A negative count means the total is not known yet, so only a read can tell whether the row
    // exists.
    if (index < 0 || (m_count >= 0 && index >= m_count))
        return Reach::None;
    if (index >= m_windowStart && index < m_windowStart + m_rows.size())
        return Reach::Row;
    if (!m_stream)
        return Reach::None;
    // Forward, the next window follows the stream where it stands; backward, the window ends at
    // the row wanted, so stepping back keeps to it for a whole window.
    const int start = backward ? qMax(0, index - WindowSize + 1) : index;
    // If windows held 100 rows, stepping back to row 499 would load 400 to 499, and the next 99
    // steps back would need no read. Starting at 499 would read the statement again from the top
    // at each step.
    if (!readWindow(start))
        return Reach::Failed;
    return index >= m_windowStart && index < m_windowStart + m_rows.size() ? Reach::Row : Reach::None;
}

bool Query::noteMove(Reach reached)
{
    if (reached != Reach::Failed)
        return true;
    // Both flags are set so that a loop waiting for eof() or bof() ends after a failure. Running
    // out of rows is not one, and returns true.
    m_eof = m_bof = true;
    return false;
}

void Query::close()
{
    // The text, the bound values and the last error are kept, so the query can be opened again as
    // it is. The count goes back to -1, meaning not known.
    m_open = false;
    m_fields.clear();
    m_types.clear();
    m_stored.clear();
    m_stream.reset();
    m_rows.clear();
    m_windowStart = 0;
    m_count = -1;
    m_row = 0;
    m_eof = m_bof = true;
}

bool Query::isOpen() const
{
    return m_open;
}

bool Query::first()
{
    const Reach reached = reach(0, false);
    if (reached == Reach::Row)
        m_row = 0;
    m_bof = true;
    m_eof = reached != Reach::Row;
    return noteMove(reached);
}

bool Query::next()
{
    const Reach reached = reach(m_row + 1, false);
    // At the end m_row does not move: the last row stays current while eof() becomes true.
    m_bof = false;
    if (reached == Reach::Row)
        ++m_row;
    else
        m_eof = true;
    return noteMove(reached);
}

bool Query::prior()
{
    const Reach reached = m_row > 0 ? reach(m_row - 1, true) : Reach::None;
    // Stepping back leaves the end, so eof() stays true only for a result with no rows. This may
    // run the count query if the total is not known yet.
    m_eof = recordCount() == 0;
    if (reached == Reach::Row)
        --m_row;
    else
        m_bof = true;
    return noteMove(reached);
}

bool Query::last()
{
    // As with a table, eof() is true after last() while the last row stays current.
    const int count = recordCount();
    // On a query that is not open, reach() is called only to note the error. A negative count is a
    // failed count query, and zero is an empty result, which is not a failure.
    Reach reached = !m_open ? reach(0, true) : count < 0 ? Reach::Failed : Reach::None;
    if (m_open && count > 0)
        reached = reach(count - 1, true);
    if (reached == Reach::Row)
        m_row = count - 1;
    m_eof = true;
    m_bof = count <= 0;
    return noteMove(reached);
}

bool Query::forEachRow(const std::function<void()> &row)
{
    // An empty result calls `row` no times and returns true; false means that a read failed,
    // perhaps after some rows were already handed over.
    bool read = first();
    for (; read && !m_eof; read = next())
        row();
    return read;
}

bool Query::eof() const
{
    return m_eof;
}

bool Query::bof() const
{
    return m_bof;
}

int Query::recordCount() const
{
    // While the stream has not reached its end the total is unknown, so it is counted once over
    // the same text and values and then remembered.
    if (m_count < 0 && m_stream) {
        // Counted on the reading connection, which still reads the result's own snapshot.
        Statement count(*m_stream->reader, QStringLiteral("SELECT count(*) FROM (%1)").arg(m_stream->sql));
        if (!count.bind(m_stream->values) || !count.next()) {
            m_error = count.error().isError() ? count.error()
                                              : makeError(ErrorKind::Io, QStringLiteral("No se pudieron contar las filas de la consulta."));
            return -1;
        }
        m_count = int(count.value(0).toLongLong());
    }
    // Without a stream, a count still at -1 belongs to a closed query and is given as 0. A result
    // of -1 therefore always means that counting failed.
    return qMax(m_count, 0);
}

int Query::recNo() const
{
    return m_open && recordCount() > 0 ? m_row + 1 : -1;
}

QStringList Query::fieldNames() const
{
    return m_fields;
}

bool Query::hasField(const QString &name) const
{
    return m_fields.contains(name, Qt::CaseInsensitive);
}

QVariant Query::value(const QString &name) const
{
    // When two columns share a name, the first one answers.
    for (int column = 0; column < m_fields.size(); ++column)
        if (m_fields.at(column).compare(name, Qt::CaseInsensitive) == 0)
            return value(column);
    return QVariant();
}

QVariant Query::value(int column) const
{
    // m_row counts from the start of the result and m_rows from the start of the window: row 450
    // in a window starting at 400 is entry 50. A row or column outside gives a null value.
    const int at = m_row - m_windowStart;
    if (at < 0 || at >= m_rows.size() || column < 0 || column >= m_rows.at(at).size())
        return QVariant();
    return m_rows.at(at).at(column);
}

const Error &Query::lastError() const
{
    return m_error;
}

} // namespace db
