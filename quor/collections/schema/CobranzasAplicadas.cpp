#include "CobranzasAplicadas.h"

#include "TablasCobranzas.h"

#include "platform/db/storage/Statement.h"

#include <QCryptographicHash>

namespace {

QString Tabla()
{
    return db::Database::quoted(TablaCobranzasAplicadas().name);
}

} // namespace

QString HuellaDeArchivo(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool AsegurarCobranzasAplicadas(db::Database &base, db::Error *error)
{
    return base.createTable(TablaCobranzasAplicadas(), error);
}

std::optional<QSet<int>> LineasAplicadas(db::Database &base, const QString &huella, ClaseAplicada clase,
                                         db::Error *error)
{
    db::Statement consulta(base, QStringLiteral("SELECT \"Linea\" FROM %1 WHERE \"Archivo\" = ? AND \"Clase\" = ?").arg(Tabla()));
    QSet<int> lineas;
    if (consulta.isValid() && consulta.bind({huella, int(clase)})) {
        while (consulta.next())
            lineas.insert(consulta.value(0).toInt());
        if (!consulta.error().isError())
            return lineas;
    }
    if (error)
        *error = consulta.error();
    return std::nullopt;
}

bool RegistrarAplicadas(db::Database &base, const QString &huella, ClaseAplicada clase, const QList<int> &lineas,
                        const QDateTime &cuando, db::Error *error)
{
    const QString sql = QStringLiteral("INSERT INTO %1 (\"Archivo\", \"Linea\", \"Clase\", \"Fecha\") VALUES (?, ?, ?, ?)").arg(Tabla());
    for (int linea : lineas)
        if (!base.execute(sql, {huella, linea, int(clase), cuando}, error))
            return false;
    return true;
}
