#include "platform/sys/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <vector>

namespace sys {

namespace {

const QByteArray kRaise = QByteArrayLiteral("raise\n");

// A socket path must fit in a sockaddr_un (about 100 bytes) together with its folder.
constexpr qsizetype kMaxNameLength = 60;

} // namespace

struct SingleInstance::Private
{
    QString folder;
    QString name;
    int maximum = 0;
    std::unique_ptr<QLockFile> place; // held while this copy is counted in
    QLocalServer server;
    QString error;

    QString lockPath(int i) const { return folder + QStringLiteral("/%1.%2.lock").arg(name).arg(i); }
    QString socketPath() const { return folder + QLatin1Char('/') + name + QStringLiteral(".sock"); }

    // The place at `path`, or nullptr when another copy holds it or it cannot be made; with
    // `refused`, notes the system's reason when it cannot be made.
    static std::unique_ptr<QLockFile> tryPlace(const QString &path, QString *refused = nullptr)
    {
        auto lock = std::make_unique<QLockFile>(path);
        lock->setStaleLockTime(0); // stale only when its owner is gone, however long the copy runs
        if (lock->tryLock(0))
            return lock;
        if (refused && lock->error() != QLockFile::LockFailedError) {
            // QLockFile keeps the system's reason to itself: a plain open of the same file tells it.
            QFile probe(path);
            *refused = probe.open(QIODevice::ReadWrite) ? QStringLiteral("error desconocido") : probe.errorString();
        }
        return nullptr;
    }

    void askRunningCopyToRaise() const
    {
        QLocalSocket socket;
        socket.connectToServer(socketPath());
        if (!socket.waitForConnected(1000))
            return; // the running copy is not listening (yet): end silently all the same
        socket.write(kRaise);
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
    }
};

SingleInstance::SingleInstance(const QString &programPath, const QString &folder, QObject *parent)
    : QObject(parent), d(std::make_unique<Private>())
{
    d->folder = folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
    if (d->folder.isEmpty())
        d->folder = QDir::tempPath();
    d->name = instanceName(programPath);
    d->server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&d->server, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket *socket = d->server.nextPendingConnection()) {
            connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
                if (socket->readAll().contains(kRaise.trimmed()))
                    emit raiseRequested();
            });
        }
    });
}

SingleInstance::~SingleInstance() = default;

QString SingleInstance::instanceName(const QString &programPath)
{
    QString name = QDir::fromNativeSeparators(programPath);
    name.remove(QLatin1Char('/'));
    if (name.size() > kMaxNameLength)
        name = QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha1).toHex());
    return name;
}

bool SingleInstance::checkPreviousInstance(int maximum)
{
    d->maximum = maximum;
    d->error.clear();
    QDir().mkpath(d->folder);
    QString refused;
    for (int i = 0; i < maximum && !d->place && refused.isEmpty(); ++i)
        d->place = Private::tryPlace(d->lockPath(i), &refused);
    if (!d->place && !refused.isEmpty()) {
        d->error = QStringLiteral("No se pudo crear el bloqueo de instancia única en %1: %2")
                       .arg(QDir::toNativeSeparators(d->folder), refused);
        return true;
    }
    if (!d->place) {
        d->askRunningCopyToRaise();
        return true;
    }
    // The copy counted in last is the one a new copy raises, as it takes the socket over.
    QLocalServer::removeServer(d->socketPath());
    d->server.listen(d->socketPath());
    return false;
}

QString SingleInstance::lastError() const { return d->error; }

int SingleInstance::instanceCount() const
{
    int count = 0;
    for (int i = 0; i < d->maximum; ++i) {
        if (d->place && d->place->fileName() == d->lockPath(i))
            ++count;
        else if (!Private::tryPlace(d->lockPath(i)))
            ++count;
    }
    return count;
}

} // namespace sys
