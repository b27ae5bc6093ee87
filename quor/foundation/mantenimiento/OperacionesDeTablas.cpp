#include "quor/foundation/mantenimiento/OperacionesDeTablas.h"

#include "platform/db/Database.h"
#include "platform/db/Maintenance.h"
#include "platform/db/Table.h"
#include "quor/foundation/datos/CarpetaDeDatos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringEncoder>

namespace {

bool Exportable(const db::Field *campo)
{
    return campo->kind() != db::Field::Kind::Calculated && campo->type() != db::FieldType::Memo
        && campo->type() != db::FieldType::FormattedMemo;
}

QString TextoXLS(const db::Field *campo)
{
    QString texto = campo->asString();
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

std::shared_ptr<db::Database> BaseDeMantenimiento(TDM1 &dm)
{
    if (dm.Database1)
        return dm.Database1;
    return HayBaseDeDatos(DirDatos) ? db::Database::open(DirDatos) : nullptr;
}

bool ReindexarTabla(db::Database &base, const QString &archivo, db::Error &error)
{
    return db::Maintenance::reindex(base, archivo, &error);
}

bool CompactarTabla(TDM1 &dm, const QString &archivo, db::Error &error)
{
    const std::shared_ptr<db::Database> base = BaseDeMantenimiento(dm);
    dm.CerrarTablas();
    bool hecho = false;
    if (base)
        hecho = db::Maintenance::pack(*base, archivo, &error);
    else
        error = db::Error{db::ErrorKind::TableMissing, QStringLiteral("No se encuentra la base de datos en ") + DirDatos};
    dm.AbrirTablas();
    return hecho;
}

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
    QFile salida(carpeta + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".XLS"));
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
    const db::Table::Bookmark marca = tabla->bookmark();
    tabla->disableControls();
    for (bool hay = tabla->first(); hay && !tabla->eof(); hay = tabla->next()) {
        for (const db::Field *campo : std::as_const(campos))
            texto += TextoXLS(campo) + QLatin1Char('\t');
        texto += QStringLiteral("\r\n");
    }
    if (marca.isValid())
        tabla->gotoBookmark(marca);
    tabla->enableControls();
    QStringEncoder cp1252("windows-1252");
    QByteArray bytes = cp1252.isValid() ? QByteArray(cp1252.encode(texto)) : texto.toLatin1();
    if (salida.write(bytes) != bytes.size() || !salida.flush()) {
        error = ErrorDeArchivo(QStringLiteral("No se puede escribir ") + salida.fileName());
        return false;
    }
    return true;
}
