/*
 * Replaces the session's descriptor with one end of a local socket pair whose other end stays open
 * and unused, keeping a duplicate of the real socket.
 */
#include "tests/SilentLine.h"

#include <libpq-fe.h>
#include <sys/socket.h>
#include <unistd.h>

SilentLine::SilentLine(pg_conn *session)
    : m_serverSide(dup(PQsocket(session)))
{
    int ends[2];
    if (socketpair(AF_UNIX, SOCK_STREAM, 0, ends) != 0)
        return;
    dup2(ends[0], PQsocket(session));
    close(ends[0]);
    m_silentEnd = ends[1];
}

SilentLine::~SilentLine()
{
    close(m_serverSide);
    if (m_silentEnd >= 0)
        close(m_silentEnd);
}
