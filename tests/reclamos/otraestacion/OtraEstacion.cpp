// Another workstation on a data folder: runs one SQL statement through its own connection and
// prints "ok", or the error it met, on its last line.
//   reclamos_otra_estacion <folder> <statement>

#include "platform/db/storage/Database.h"

#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    db::Error error;
    const auto base = db::Database::open(QString::fromUtf8(argv[1]), &error);
    const bool hecho = base && base->execute(QString::fromUtf8(argv[2]), {}, &error);
    std::printf("%s\n", hecho ? "ok" : qPrintable(error.message));
    return hecho ? 0 : 1;
}
