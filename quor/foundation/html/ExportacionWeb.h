#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>

namespace db {
class Database;
}

// The "QuorWeb" files that another system publishes: the chosen buildings, and for each one
// collected through Banelco its units with their electronic payment codes. Nothing is uploaded.

// The text without the characters that would break a line of the files: " ' and ;.
QString QuitarSeparadoresWeb(const QString &texto);

// The folder "QuorWeb" of the program folder, with a trailing "/".
QString CarpetaQuorWeb();

// A building the export can offer: every one whose name does not begin with "@", code 0 too.
// A read of the tables these functions need that fails throws FallaDePlanilla (NoSePudoLeer):
// no list or file is made of part of the rows.
struct EdificioWeb {
    int codigo;
    QString nombre;
};
QList<EdificioWeb> EdificiosWeb(const std::shared_ptr<db::Database> &base);

// The lines of "Edificios.txt" for the chosen building codes, in their order, header first; a
// code no longer in the table gets no line.
QStringList LineasEdificiosWeb(const std::shared_ptr<db::Database> &base, const QList<int> &codigos);
// The lines of one building's file: header and one line per owner, in code order, when the
// building has a slip row named "BANELCO..."; none otherwise.
QStringList LineasPropietariosWeb(const std::shared_ptr<db::Database> &base, int edificio);

// Writes "Edificios.txt" and one file per chosen building into CarpetaQuorWeb(), in the Windows
// code page with CR LF, and returns the full path of the last file written. Throws ErrorArchivo
// when a file cannot be written, FallaDePlanilla when a read fails; the files written before stay.
QString ExportarQuorWeb(const std::shared_ptr<db::Database> &base, const QList<int> &codigos);
