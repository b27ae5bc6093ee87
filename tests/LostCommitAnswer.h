#pragma once

#include "platform/db/storage/PostgresConnection.h"

class ServerSide;
namespace db { class Database; }

// The answer to the next commit of a folder's connection never comes back, and the server lets no
// new session in meanwhile, so the program cannot learn the outcome: lost at Sent, the server
// stores the commit first; at Sending, the session ends before the commit reaches it. The server
// lets sessions in again at serverBack(), at the latest when this goes.
class LostCommitAnswer
{
public:
    LostCommitAnswer(db::Database &database, const ServerSide &server, db::PostgresConnection::CommitStage lostAt);
    ~LostCommitAnswer();
    LostCommitAnswer(const LostCommitAnswer &) = delete;
    LostCommitAnswer &operator=(const LostCommitAnswer &) = delete;

    void serverBack();

private:
    db::PostgresConnection &m_engine;
    const ServerSide &m_server;
};

// The two outcomes a lost answer hides, and where the answer is lost for each.
struct LostCommitOutcome {
    const char *name;
    db::PostgresConnection::CommitStage lostAt;
    bool stored;
};
inline constexpr LostCommitOutcome LostCommitOutcomes[] = {{"stored", db::PostgresConnection::CommitStage::Sent, true},
                                                            {"not stored", db::PostgresConnection::CommitStage::Sending, false}};
