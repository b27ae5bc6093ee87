#include "platform/db/storage/Transaction.h"

namespace db {

Transaction::Transaction(Database &database)
    : m_database(database)
{
    m_active = m_database.beginScope(&m_error);
}

Transaction::~Transaction()
{
    if (!m_done)
        m_database.endScope(false, nullptr);
}

bool Transaction::isActive() const
{
    return m_active && !m_done;
}

bool Transaction::commit()
{
    if (m_done)
        return false;
    m_done = true;
    return m_database.endScope(true, &m_error);
}

void Transaction::sendNewRowsAhead(bool send)
{
    if (isActive())
        m_database.sendNewRowsAhead(send);
}

const Error &Transaction::error() const
{
    return m_error;
}

} // namespace db
