#include "OtherConnection.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/SpanishCollation.h"

#include <QDir>
#include <QProcess>

#include <sqlite3.h>

OtherConnection::OtherConnection(const QString &folder)
{
    const QByteArray path = QDir(folder).filePath(QString::fromLatin1(db::Database::FileName)).toUtf8();
    sqlite3_open(path.constData(), &m_db);
    sqlite3_busy_timeout(m_db, 5000);
    db::SpanishCollation::install(m_db);
}

OtherConnection::~OtherConnection()
{
    sqlite3_close(m_db);
}

bool OtherConnection::exec(const QString &sql)
{
    return sqlite3_exec(m_db, sql.toUtf8().constData(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

QString dbWorkerPath()
{
    return QStringLiteral(QUOR_DB_WORKER);
}

QString runWorker(const QStringList &arguments, int timeoutMs)
{
    QProcess worker;
    worker.start(dbWorkerPath(), arguments);
    if (!worker.waitForFinished(timeoutMs))
        return QStringLiteral("no terminó");
    return QString::fromUtf8(worker.readAllStandardOutput()).trimmed().section(QLatin1Char('\n'), -1);
}
