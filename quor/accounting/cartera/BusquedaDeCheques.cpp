#include "quor/accounting/cartera/BusquedaDeCheques.h"

#include "platform/db/sql/Query.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include <QDir>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The table's file in the data folder, quoted as a local statement names it.
QString Tabla(const QString &carpeta, ChequesBuscados donde)
{
    const QString archivo = donde == ChequesBuscados::EnCartera ? q("Caja.db") : q("Diferidos.db");
    return QLatin1Char('"') + QDir::toNativeSeparators(carpeta + QLatin1Char('/') + archivo) + QLatin1Char('"');
}

bool Ejecutar(const std::shared_ptr<db::Database> &base, const QString &sql, const QVariant &numero, db::Error &error)
{
    db::Query sentencia(base);
    sentencia.setSql(sql);
    // An invalid `numero` means that the statement has no :NROREG to bind, as when the whole table
    // is emptied.
    if (numero.isValid())
        sentencia.bindValue(q("NROREG"), numero);
    if (sentencia.exec())
        return true;
    error = sentencia.lastError();
    return false;
}

} // namespace

PedidoDeBusqueda LeerPedido(const QString &texto)
{
    const QString pedido = MayusculasAcentos(texto.trimmed());
    if (pedido == q("TODOS"))
        return PedidoDeBusqueda::Todos;
    return pedido == q("BORRAR TODO") ? PedidoDeBusqueda::BorrarTodo : PedidoDeBusqueda::Buscar;
}

QString NumeroDeResultado(ChequesBuscados donde)
{
    return donde == ChequesBuscados::EnCartera ? q("REF") : q("NROOP");
}

bool BuscarCheques(db::Query &consulta, const QString &carpeta, ChequesBuscados donde, const QString &texto)
{
    const bool enCartera = donde == ChequesBuscados::EnCartera;
    // MONTO_IN is renamed IMPORTE, the heading by which the search window recognises an amount.
    QString sql = q("SELECT ")
                  + (enCartera ? q("REF,FECHA,COD,CONCEPTO,NUMERO,BANCO, FECHA_CH, MONTO_IN AS IMPORTE, COBRADO, GASTO_COD") : q("*"))
                  + q(" FROM ") + Tabla(carpeta, donde);
    const bool todos = LeerPedido(texto) == PedidoDeBusqueda::Todos;
    // The parentheses make the CHEQUE condition apply to all the alternatives; without them it
    // would bind only to the last one.
    if (!todos)
        sql += enCartera ? q(" WHERE (UPPER(CONCEPTO) LIKE UPPER(:TEXTO) or NUMERO LIKE :TEXTO or UPPER(BANCO) LIKE UPPER(:TEXTO) "
                             "or UPPER(NOMBRE) LIKE UPPER(:TEXTO)) and (CHEQUE = True)")
                         : q(" WHERE UPPER(Concepto) LIKE UPPER(:TEXTO) or Numero LIKE :TEXTO or UPPER(Banco) LIKE UPPER(:TEXTO)");
    // The caller's query is reused between searches, so the previous result is closed before the
    // statement changes.
    consulta.close();
    consulta.setSql(sql);
    // The text may stand anywhere in the column: "norte" is bound as "%norte%".
    if (!todos)
        consulta.bindValue(q("TEXTO"), QString(QLatin1Char('%') + texto.trimmed() + QLatin1Char('%')));
    return consulta.open();
}

bool BorrarTodosLosCheques(const std::shared_ptr<db::Database> &base, const QString &carpeta, ChequesBuscados donde, db::Error &error)
{
    return Ejecutar(base, q("DELETE FROM ") + Tabla(carpeta, donde), QVariant(), error);
}

bool BorrarChequeEncontrado(const std::shared_ptr<db::Database> &base, const QString &carpeta, ChequesBuscados donde, qint64 numero, db::Error &error)
{
    return Ejecutar(base, q("DELETE FROM ") + Tabla(carpeta, donde) + q(" WHERE ") + NumeroDeResultado(donde) + q(" = :NROREG"),
                    numero, error);
}
