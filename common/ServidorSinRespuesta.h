#pragma once

#include <QString>

// What to tell the user when the tables of `carpeta` are kept on a server that does not answer
// (or does not let its user in): which server (host, port, database) and where to check it, or,
// for a server that refuses the programs (older than PostgreSQL 14) or a user that cannot write
// the database, that cause alone; empty
// when the folder keeps its tables in its own file or the server answers. Asked after the folder
// could not be opened, so that the user is not sent to look for a file that was never there.
QString ServidorSinRespuesta(const QString &carpeta);
