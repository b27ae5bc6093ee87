#pragma once

#include <QString>

struct pg_conn;

namespace db {

// What the user's box says of a failure of the server or its line, after the sentence that tells
// what happened to the data: the server named as the user knows it, and libpq's or the server's
// own words (English) said in Spanish.
namespace PostgresDetail {

// `servidor "x", puerto N, base de datos "y"`; a server named by no host is "este equipo".
QString serverNamed(const QString &host, int port, const QString &database);
// The same for the server of `connection`.
QString serverOf(const pg_conn *connection);
// libpq's or the server's `words`, each known phrase in Spanish. The guesses libpq adds to a
// closed line ("This probably means the server terminated abnormally…", "Is the server
// running…?") are left out: a network that dropped the line is no server that ended. A phrase
// this table does not know is quoted as the server's answer.
QString inSpanish(const QString &words);
// `sentence`, then "Detalle técnico: " and inSpanish(`words`) on a line of their own, when
// there are words.
QString withDetail(const QString &sentence, const QString &words);

} // namespace PostgresDetail

} // namespace db
