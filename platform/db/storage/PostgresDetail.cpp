/*
 * Turns English failure text from libpq or the server into one Spanish line that can follow an
 * error sentence. withDetail() hands the raw text to inSpanish(), which takes it line by line,
 * drops libpq's guesses, and looks each remaining line up in an ordered table of patterns where
 * the first match wins. A line without a match is still reported, quoted as it came. serverNamed()
 * and serverOf() stand apart from that path and only word which server is meant. The only state
 * kept is the patterns, built on first use and constant afterwards.
 */
#include "platform/db/storage/PostgresDetail.h"

#include <QList>
#include <QRegularExpression>
#include <QStringList>

#include <libpq-fe.h>

namespace db::PostgresDetail {

namespace {

// One row of the translation table: a line that `english` matches anywhere is replaced whole by
// `spanish`, so the rest of that line is not shown.
struct Phrase {
    QRegularExpression english;
    QString spanish; // %1: the first name the English one quotes
};

// The pattern is a regular expression, not plain text, so brackets, bars and dots keep their
// special meaning; letter case is ignored.
QRegularExpression words(const char *pattern)
{
    return QRegularExpression(QString::fromLatin1(pattern), QRegularExpression::CaseInsensitiveOption);
}

// libpq's and the server's phrases about sessions and lines, most particular first.
const QList<Phrase> &phrases()
{
    // Order decides the outcome when a line fits several rows. "could not receive data from
    // server: Connection timed out" is told as a cut connection, because that row stands before
    // the one for "timed out". A row that uses %1 needs a capture group in its pattern, since
    // group 1 fills it.
    static const QList<Phrase> list = {
        {words("terminating connection due to administrator command"), QStringLiteral("el administrador del servidor terminó la sesión")},
        {words("terminating connection due to idle-in-transaction timeout"),
         QStringLiteral("el servidor terminó la sesión porque esperó demasiado al programa en medio de una operación")},
        {words("terminating connection due to (unexpected postmaster exit|conflict)|the database system is shutting down"),
         QStringLiteral("el servidor de datos se está deteniendo")},
        {words("the database system is (starting up|in recovery mode|not yet accepting connections)"),
         QStringLiteral("el servidor de datos se está iniciando y todavía no admite conexiones")},
        {words("database \"([^\"]*)\" is not currently accepting connections"),
         QStringLiteral("la base de datos \"%1\" no admite conexiones por ahora")},
        {words("database \"([^\"]*)\" does not exist"), QStringLiteral("la base de datos \"%1\" no existe en el servidor")},
        {words("role \"([^\"]*)\" does not exist"), QStringLiteral("el usuario \"%1\" no existe en el servidor")},
        {words("password authentication failed|no password supplied|authentication failed"),
         QStringLiteral("el servidor rechazó el usuario o la contraseña")},
        {words("no pg_hba.conf entry"), QStringLiteral("el servidor no admite conexiones de este equipo")},
        {words("too many clients|remaining connection slots"), QStringLiteral("el servidor no admite más conexiones por ahora")},
        {words("server closed the connection unexpectedly"), QStringLiteral("la conexión con el servidor se cerró sin aviso")},
        {words("no connection to the server"), QStringLiteral("no hay conexión con el servidor")},
        {words("connection reset by peer|could not receive data from server|SSL SYSCALL error|EOF detected"),
         QStringLiteral("la conexión con el servidor se cortó")},
        {words("broken pipe|could not send data to server"), QStringLiteral("no se pudieron enviar datos al servidor: la conexión se cortó")},
        {words("timeout expired|timed out"), QStringLiteral("se agotó el tiempo de espera")},
        {words("connection refused"), QStringLiteral("el equipo del servidor rechazó la conexión: el servidor de datos no está en marcha "
                                                     "o no atiende en ese puerto")},
        {words("no such file or directory"), QStringLiteral("no hay ningún servidor de datos en marcha en ese equipo y puerto")},
        {words("could not translate host name|name or service not known|temporary failure in name resolution"),
         QStringLiteral("no se encontró el nombre del servidor en la red")},
        {words("no route to host|network is unreachable|host is unreachable"), QStringLiteral("no hay camino en la red hasta el servidor")},
        {words("permission denied"), QStringLiteral("el servidor no le permite esa operación a este usuario")},
        {words("canceling statement due to (lock timeout|statement timeout)"),
         QStringLiteral("el servidor dejó de esperar los datos que tenía otro usuario")},
        {words("canceling statement due to user request"), QStringLiteral("el programa canceló la operación")},
        {words("cannot enter pipeline mode|connection not idle|another command is already in progress"),
         QStringLiteral("la conexión no estaba lista para otra consulta")},
        {words("out of memory"), QStringLiteral("no hubo memoria suficiente")},
    };
    return list;
}

// libpq's guesses about a failure, which need not be true.
bool isGuess(const QString &line)
{
    // Anchored to the start, so a line that merely contains such words further on is kept. The
    // caller must trim first, as libpq indents these lines with a tab. A guess wrapped over two
    // lines needs an alternative for each, hence "before or while processing".
    static const QRegularExpression guess = words("^(this probably means|before or while processing|is the server running|"
                                                  "and accepting)");
    return guess.match(line).hasMatch();
}

} // namespace

QString serverNamed(const QString &host, int port, const QString &database)
{
    return QStringLiteral("servidor \"%1\", puerto %2, base de datos \"%3\"")
        .arg(host.isEmpty() ? QStringLiteral("este equipo") : host)
        .arg(port)
        .arg(database);
}

QString serverOf(const pg_conn *connection)
{
    // libpq gives the port as text; text that is not a number becomes 0.
    return serverNamed(QString::fromUtf8(PQhost(connection)), QByteArray(PQport(connection)).toInt(),
                       QString::fromUtf8(PQdb(connection)));
}

QString inSpanish(const QString &words)
{
    QStringList said;
    for (QString line : words.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        line = line.trimmed();
        // Checked after trimming, because splitting drops empty lines but not those made only of
        // blanks.
        if (line.isEmpty() || isGuess(line))
            continue;
        QString spanish;
        for (const Phrase &phrase : phrases()) {
            const QRegularExpressionMatch found = phrase.english.match(line);
            if (found.hasMatch()) {
                // arg() is called only when there is a %1 to fill, since Qt warns about an
                // argument without a place. `database "ventas" does not exist` captures ventas and
                // gives `la base de datos "ventas" no existe en el servidor`.
                spanish = phrase.spanish.contains(QLatin1String("%1")) ? phrase.spanish.arg(found.captured(1)) : phrase.spanish;
                break;
            }
        }
        if (spanish.isEmpty())
            spanish = QStringLiteral("el servidor respondió «%1»").arg(line);
        // Compared in Spanish, so two different English lines with the same translation are said
        // once.
        if (!said.contains(spanish))
            said << spanish;
    }
    // Empty when the text was empty or held nothing but guesses; withDetail() relies on this to
    // leave out its heading.
    return said.join(QStringLiteral("; "));
}

QString withDetail(const QString &sentence, const QString &words)
{
    const QString detail = inSpanish(words);
    return detail.isEmpty() ? sentence : sentence + QStringLiteral("\nDetalle técnico: ") + detail;
}

} // namespace db::PostgresDetail
