#pragma once

#include <QByteArray>
#include <QVariantList>

namespace db {

// How a program tells, after the answer to its commit was lost, whether the transaction is
// stored: each writing transaction writes a row of its own (a random token) into a small table
// of the server, in the transaction itself, sent with its commit in the same round trip. Once
// the session that held it is gone, the row is there exactly when the transaction is stored. A
// transaction number would not do: a server that crashed hands out again the numbers of
// transactions whose records never reached its disk.
//
// Each transaction removes the row of the one stored before it, so the table keeps about one row
// per program; rows a program left when it ended are removed a day later by the next one that
// opens the folder.
class CommitToken
{
public:
    static constexpr const char *Table = "quor_commit_tokens";

    // Makes the table (under the folder's write lock, so that programs started together do not
    // both make it); the rows left for more than a day are removed by removeLeftovers().
    static QByteArray createSql();
    static QByteArray removeLeftoversSql();
    // Counts the rows of token $1.
    static QByteArray presenceSql();

    // A new token for the transaction about to begin.
    void renew();
    const QByteArray &current() const;
    // The transaction of current() is stored: the next one removes its row.
    void stored();

    // Writes current(), removing the row of the transaction stored before.
    QByteArray writeSql() const;
    QVariantList writeValues() const;
    // `update` (in the server's terms, `valueCount` values) so that it writes current() too, and
    // fails on the server (NOT NULL on the token, told as a changed row by postgresError()) unless
    // it changes exactly one row: the whole transaction is then undone, its commit with it.
    static QByteArray updateWriting(const QByteArray &update, int valueCount);
    QVariantList updateValues(const QVariantList &values) const;

private:
    QByteArray m_current;
    QByteArray m_stored; // the last token known stored; empty before the first
};

} // namespace db
