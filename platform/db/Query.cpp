#include "platform/db/Query.h"

#include "platform/db/Database.h"
#include "platform/db/FieldCodec.h"
#include "platform/db/LayoutStore.h"
#include "platform/db/LocalSqlText.h"
#include "platform/db/SqliteError.h"
#include "platform/db/Statement.h"

namespace db {

namespace {

QString parameterKey(const QString &name)
{
    return (name.startsWith(u':') ? name.mid(1) : name).toLower();
}

} // namespace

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
    close();
    m_changed = 0;
    const std::unique_ptr<Prepared> prepared = prepare();
    return prepared && m_database->execute(prepared->sql, prepared->values, &m_error, &m_changed);
}

int Query::changedRows() const
{
    return m_changed;
}

bool Query::open()
{
    close();
    const std::unique_ptr<Prepared> prepared = prepare();
    if (!prepared)
        return false;
    Statement statement(*m_database, prepared->sql);
    if (!statement.isValid() || !statement.bind(prepared->values)) {
        m_error = statement.error();
        return false;
    }
    if (statement.columnCount() == 0) { // refused before it runs: open() never writes
        m_error = makeError(ErrorKind::InvalidOperation, QStringLiteral("La consulta no devuelve registros."));
        return false;
    }
    QList<const FieldDef *> fields;
    for (int column = 0; column < statement.columnCount(); ++column) {
        m_fields << statement.columnName(column);
        const FieldDef *field = nullptr;
        for (const TableLayout &layout : prepared->layouts)
            if ((field = layout.field(m_fields.last())))
                break;
        fields << field;
    }
    while (statement.next()) {
        QVariantList row;
        for (int column = 0; column < fields.size(); ++column)
            row << (fields.at(column) ? FieldCodec::fromStorage(fields.at(column)->type, statement.value(column))
                                      : statement.value(column));
        m_rows << row;
    }
    if (statement.error().isError()) {
        m_error = statement.error();
        close();
        return false;
    }
    m_open = true;
    first();
    return true;
}

void Query::close()
{
    m_open = false;
    m_fields.clear();
    m_rows.clear();
    m_row = 0;
    m_eof = m_bof = true;
}

bool Query::isOpen() const
{
    return m_open;
}

void Query::first()
{
    m_row = 0;
    m_bof = true;
    m_eof = m_rows.isEmpty();
}

void Query::next()
{
    m_bof = false;
    if (m_row + 1 < m_rows.size())
        ++m_row;
    else
        m_eof = true;
}

void Query::prior()
{
    m_eof = m_rows.isEmpty();
    if (m_row > 0)
        --m_row;
    else
        m_bof = true;
}

void Query::last()
{
    // As with a table, eof() is true after last() while the last row stays current.
    m_row = qMax(0, int(m_rows.size()) - 1);
    m_eof = true;
    m_bof = m_rows.isEmpty();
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
    return int(m_rows.size());
}

int Query::recNo() const
{
    return m_rows.isEmpty() ? -1 : m_row + 1;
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
    for (int column = 0; column < m_fields.size(); ++column)
        if (m_fields.at(column).compare(name, Qt::CaseInsensitive) == 0)
            return value(column);
    return QVariant();
}

QVariant Query::value(int column) const
{
    if (m_row >= m_rows.size() || column < 0 || column >= m_rows.at(m_row).size())
        return QVariant();
    return m_rows.at(m_row).at(column);
}

const Error &Query::lastError() const
{
    return m_error;
}

} // namespace db
