#pragma once

#include <QDeadlineTimer>

namespace db {

// When a lost server is tried again: at once (a server that restarted answers again within a
// moment), then after a wait that doubles up to a bound. A program that keeps asking while the
// server is away (a loop over a table, a window's own timer) neither gives up on a server that
// comes back nor tries it without pause; an operation that asks before the next attempt is due
// fails at once instead of waiting for it.
class ReconnectionPace
{
public:
    static constexpr int FirstWaitMs = 250;
    static constexpr int LongestWaitMs = 2000;

    // True when the next attempt may be made now.
    bool due() const;
    // Milliseconds until the next attempt is due; 0 when it is.
    int remainingMs() const;
    // Waits (blocking) until the next attempt is due, and not past `until`: for what must know
    // the server's answer (a commit whose answer was lost), up to LongestWaitMs.
    void awaitTurn(const QDeadlineTimer &until) const;
    // The attempt failed: the next one waits longer.
    void failed();
    // The server answered: a later loss is tried again at once.
    void succeeded();

private:
    QDeadlineTimer m_due{0};
    int m_waitMs = 0;
};

} // namespace db
