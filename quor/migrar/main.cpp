// quor-migrar: copies every table of a data folder (its SQLite file) into an empty database on a
// PostgreSQL server, all or nothing, checking each table's rows and checksum, one line per table.
//
//   quor-migrar CARPETA BASE [--servidor HOST] [--puerto N] [--usuario USUARIO]
//
// The password comes from the user's ~/.pgpass (or the server's own authentication); it is never
// asked for on the command line.

#include "platform/db/storage/Database.h"
#include "platform/db/storage/ServerAddress.h"
#include "platform/db/transfer/FolderTransfer.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

namespace {

int fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", qPrintable(message));
    return 1;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Copia las tablas de una carpeta de datos a una base vacía de un servidor PostgreSQL."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("carpeta"), QStringLiteral("La carpeta de datos de origen."));
    parser.addPositionalArgument(QStringLiteral("base"), QStringLiteral("La base de datos de destino, vacía."));
    const QCommandLineOption servidor(QStringLiteral("servidor"), QStringLiteral("El servidor (nombre, dirección o carpeta del socket)."), QStringLiteral("host"));
    const QCommandLineOption puerto(QStringLiteral("puerto"), QStringLiteral("El puerto del servidor."), QStringLiteral("n"), QStringLiteral("5432"));
    const QCommandLineOption usuario(QStringLiteral("usuario"), QStringLiteral("El usuario del servidor."), QStringLiteral("usuario"));
    parser.addOptions({servidor, puerto, usuario});
    parser.process(app);
    if (parser.positionalArguments().size() != 2)
        parser.showHelp(2);

    db::Error error;
    const std::shared_ptr<db::Database> origen = db::Database::open(parser.positionalArguments().at(0), &error);
    if (!origen)
        return fail(error.message);
    // The target is reached as a folder of its own whose tables the resolver puts on the server.
    const QTemporaryDir lugar;
    const QString clave = QDir::cleanPath(QFileInfo(lugar.path()).absoluteFilePath());
    const db::ServerAddress destino{parser.value(servidor), parser.value(puerto).toInt(), parser.positionalArguments().at(1),
                                    parser.value(usuario)};
    db::setServerResolver([&](const QString &carpeta) {
        return carpeta == clave ? std::optional<db::ServerAddress>(destino) : std::nullopt;
    });
    const std::shared_ptr<db::Database> base = db::Database::open(lugar.path(), &error);
    if (!base)
        return fail(error.message);
    const bool copiado = db::copyFolder(*origen, *base, [](const QString &linea) {
        std::printf("%s\n", qPrintable(linea));
        std::fflush(stdout);
    }, &error);
    if (!copiado)
        return fail(QStringLiteral("No se copió nada: %1").arg(error.message));
    std::printf("Listo: todas las tablas se copiaron y verificaron.\n");
    return 0;
}
