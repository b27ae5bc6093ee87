#pragma once

struct pg_conn;

// The network goes silent under a program's session: the line stays open on both ends and carries
// nothing more. The session's real socket is kept open here, so the server does not see it go
// either.
class SilentLine
{
public:
    explicit SilentLine(pg_conn *session);
    ~SilentLine();
    SilentLine(const SilentLine &) = delete;
    SilentLine &operator=(const SilentLine &) = delete;

private:
    int m_serverSide;
    int m_silentEnd = -1;
};
