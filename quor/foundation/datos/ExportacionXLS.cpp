/*
 * Builds the whole sheet in memory as tab-separated text and only then writes it, in Windows-1252,
 * through a QSaveFile. One pass over the fields picks the exported columns and writes the header;
 * the walk over the rows reuses that list, so values line up with their headings. An earlier file
 * is replaced only at commit(), so a failure before it leaves that file untouched.
 */
#include "quor/foundation/datos/ExportacionXLS.h"

#include "common/LecturaFallida.h"
#include "platform/db/Table.h"
#include "platform/sys/Windows1252.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace {

bool Exportable(const db::Field *campo)
{
    return campo->kind() != db::Field::Kind::Calculated && campo->type() != db::FieldType::Memo
        && campo->type() != db::FieldType::FormattedMemo;
}

QString TextoXLS(const db::Field *campo)
{
    QString texto = campo->asString();
    // Only numeric fields swap the point for a comma: 1234.5 becomes 1234,5, while a text such as
    // "A.1" keeps its point.
    if (db::isNumeric(campo->type()))
        texto.replace(QLatin1Char('.'), QLatin1Char(','));
    // A tab or a line end inside a value would break the sheet's columns and rows.
    for (QChar separador : {QLatin1Char('\t'), QLatin1Char('\r'), QLatin1Char('\n')})
        texto.replace(separador, QLatin1Char(' '));
    return texto;
}

db::Error ErrorDeArchivo(const QString &mensaje)
{
    return db::Error{db::ErrorKind::Io, mensaje};
}

} // namespace

bool ExportarXLS(db::Table *tabla, const QString &archivo, db::Error &error)
{
    if (!tabla)
        return true;
    const QFileInfo info(archivo);
    const QString carpeta = info.absolutePath();
    if (!QDir().mkpath(carpeta)) {
        error = ErrorDeArchivo(QStringLiteral("No se puede crear ") + carpeta);
        return false;
    }
    // completeBaseName() drops only the last extension: "saldos.enero.txt" gives
    // "saldos.enero.XLS".
    QSaveFile salida(carpeta + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".XLS"));
    if (!salida.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        error = ErrorDeArchivo(QStringLiteral("No se puede crear ") + salida.fileName());
        return false;
    }
    QList<const db::Field *> campos;
    QString texto;
    for (int i = 0; i < tabla->fieldCount(); ++i) {
        const db::Field *campo = tabla->field(i);
        if (!Exportable(campo))
            continue;
        campos << campo;
        texto += (campo->name().compare(QLatin1String("COD"), Qt::CaseInsensitive) == 0 ? QStringLiteral("CODIGO")
                                                                                          : campo->name())
            + QLatin1Char('\t');
    }
    texto += QStringLiteral("\r\n");
    // The walk moves the table's own cursor, so its position is kept first and the controls are
    // held until it is back.
    const db::Table::Bookmark marca = tabla->bookmark();
    tabla->disableControls();
    bool hay = tabla->first();
    // The loop ends at eof or on a false from first() or next(); that false is taken below as a
    // failed read.
    for (; hay && !tabla->eof(); hay = tabla->next()) {
        for (const db::Field *campo : std::as_const(campos))
            texto += TextoXLS(campo) + QLatin1Char('\t');
        texto += QStringLiteral("\r\n");
    }
    // A sheet of part of the rows is not written as the sheet: the file is left uncommitted.
    const db::Error lectura = tabla->lastError();
    // The read's error was copied before this move, so going back to the bookmark cannot change
    // what is reported.
    if (marca.isValid())
        tabla->gotoBookmark(marca);
    tabla->enableControls();
    if (!hay) {
        error = db::Error{lectura.kind, NoSePudoLeer(QStringLiteral("las filas de ") + tabla->tableName(), lectura.message)
                                            + QStringLiteral("\rNo se escribió el archivo %1.").arg(salida.fileName())};
        return false;
    }
    const QByteArray bytes = sys::toWindows1252(texto);
    // A short write counts as a failure too, and commit() is then never reached.
    if (salida.write(bytes) != bytes.size() || !salida.commit()) {
        error = ErrorDeArchivo(QStringLiteral("No se puede escribir ") + salida.fileName());
        return false;
    }
    return true;
}
