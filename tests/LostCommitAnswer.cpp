/*
 * Hooks the connection's commit so that its answer is lost at the chosen stage, with new sessions
 * refused until serverBack() or the destructor.
 */
#include "tests/LostCommitAnswer.h"

#include "tests/ServerSide.h"

#include "platform/db/storage/Statement.h"

#include <memory>

LostCommitAnswer::LostCommitAnswer(db::Database &database, const ServerSide &server,
                                   db::PostgresConnection::CommitStage lostAt)
    : m_engine(static_cast<db::PostgresConnection &>(db::Statement::engine(database)))
    , m_server(server)
{
    // Shared with the hook, which clears it at the first match: later commits go through
    // untouched.
    auto armed = std::make_shared<bool>(true);
    m_engine.setCommitHook([this, armed, lostAt](db::PostgresConnection::CommitStage stage) {
        if (!*armed || stage != lostAt)
            return;
        *armed = false;
        const int pid = m_engine.session().pid;
        m_server.allowConnections(false);
        if (stage == db::PostgresConnection::CommitStage::Sending) {
            m_server.endSession(pid);
        } else {
            // The commit has to be finished on the server before the line is cut, or it might not
            // be stored.
            m_server.awaitIdle(pid);
            ServerSide::cutNetwork(m_engine.handle());
        }
    });
}

LostCommitAnswer::~LostCommitAnswer()
{
    m_engine.setCommitHook(nullptr);
    serverBack();
}

void LostCommitAnswer::serverBack()
{
    m_server.allowConnections(true);
}
