/*
 * Searches the Propieta table for one text in several columns at once and words the outcome.
 * BuscarPropietarios escapes the trimmed text into a LIKE pattern, builds one condition per
 * searched column and hands the rows over only as a complete set. TextoDeResultado sees just the
 * text and a row count, so it cannot tell a failed search from an empty one; the returned bool has
 * to be checked first.
 */
#include "quor/registers/busqueda/BusquedaDePropietarios.h"

#include "platform/db/sql/Query.h"

// BuscarPropietarios skips the first two entries by position, so EDIFICIO and COD are shown but
// not searched and must stay in front.
const QStringList ColumnasDeBusqueda{QStringLiteral("EDIFICIO"), QStringLiteral("COD"),       QStringLiteral("NOMBRE"),
                                     QStringLiteral("DIRECCION"), QStringLiteral("CPOSTAL"),  QStringLiteral("LOCALIDAD"),
                                     QStringLiteral("PROVINCIA"), QStringLiteral("TELEFONO"), QStringLiteral("TELEFONO2"),
                                     QStringLiteral("MAIL"),      QStringLiteral("LLAVES")};

namespace {

// "%" and "_" are wildcards of LIKE; escaped they stand for themselves.
QString PatronLiteral(const QString &texto)
{
    QString patron = texto;
    // The backslash goes first, or those added for % and _ would be doubled: 50%_a becomes
    // %50\%\_a%.
    patron.replace(QLatin1Char('\\'), QStringLiteral("\\\\"));
    patron.replace(QLatin1Char('%'), QStringLiteral("\\%"));
    patron.replace(QLatin1Char('_'), QStringLiteral("\\_"));
    return QLatin1Char('%') + patron + QLatin1Char('%');
}

} // namespace

bool BuscarPropietarios(const std::shared_ptr<db::Database> &base, const QString &texto, QList<QVariantList> &filas,
                        QString *motivo)
{
    filas.clear();
    const QString buscado = texto.trimmed();
    if (buscado.isEmpty())
        return true;
    static const QStringList buscadas = ColumnasDeBusqueda.mid(2);
    QStringList condiciones;
    // The nine conditions share the parameter TEXTO, bound once; the doubled backslash in the
    // literal reaches SQL as a single one.
    for (const QString &columna : buscadas)
        condiciones << QStringLiteral("UPPER(%1) LIKE UPPER(:TEXTO) ESCAPE '\\'").arg(columna);
    db::Query consulta(base);
    consulta.setSql(QStringLiteral("SELECT ") + ColumnasDeBusqueda.join(QLatin1Char(',')) + QStringLiteral(" FROM Propieta WHERE ")
                    + condiciones.join(QStringLiteral(" or ")) + QStringLiteral(" ORDER BY COD"));
    consulta.bindValue(QStringLiteral("TEXTO"), PatronLiteral(buscado));
    const bool leidas = consulta.open() && consulta.forEachRow([&] {
        QVariantList fila;
        for (int c = 0; c < ColumnasDeBusqueda.size(); ++c)
            fila << consulta.value(c);
        filas << fila;
    });
    // Owners that could not all be read are no result: a list of part of them would pass for all.
    if (!leidas) {
        filas.clear();
        if (motivo)
            *motivo = consulta.lastError().message;
    }
    return leidas;
}

QString TextoDeResultado(const QString &texto, int filas)
{
    if (filas == 0)
        return QStringLiteral("La búsqueda de ") + texto + QStringLiteral(" no obtuvo ningún resultado.");
    if (filas == 1)
        return QStringLiteral("Se encontró un registro.");
    return QStringLiteral("Se encontraron %1 registros.").arg(filas);
}
