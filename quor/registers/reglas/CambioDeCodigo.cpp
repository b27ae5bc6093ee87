/*
 * Checks a new owner code and then moves the owner to it in every table that refers to the owner
 * by code. RevisarCodigoNuevo only reads, and gives the parsed code that the caller can pass to
 * CambiarCodigoPropietario. The latter does not repeat the checks, so they have to come first.
 */
#include "quor/registers/reglas/CambioDeCodigo.h"

#include "platform/db/sql/Query.h"
#include "quor/registers/reglas/Sentencias.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

// The checks run in order and the first that fails is the answer. For building 5, " 1500 " is read
// as 1500 and accepted if free, "12a" and an empty text are NoValido, and a free 999 is Corto.
// `codigo` is written even when the code is refused.
RechazoDeCodigo RevisarCodigoNuevo(const std::shared_ptr<db::Database> &base, const QString &texto, int edificio,
                                   qint64 &codigo)
{
    bool numero = false;
    codigo = texto.trimmed().toLongLong(&numero);
    if (!numero || codigo == 0)
        return RechazoDeCodigo::NoValido;
    db::Query consulta(base);
    consulta.setSql(q("SELECT COUNT(*) FROM Propieta WHERE COD = ?"));
    consulta.addBindValue(codigo);
    // A count that cannot be read refuses the code as well, since nothing shows that it is free.
    if (!consulta.open() || consulta.value(0).toInt() > 0)
        return RechazoDeCodigo::EnUso;
    if (edificio != 0 && codigo < 1000)
        return RechazoDeCodigo::Corto;
    return RechazoDeCodigo::Ninguno;
}

bool CambiarCodigoPropietario(const std::shared_ptr<db::Database> &base, qint64 viejo, qint64 nuevo, int edificio,
                              db::Error &error)
{
    // The values follow the order of the question marks: the new code for SET, then the old one
    // for WHERE.
    const QVariantList codigos{nuevo, viejo};
    // Each statement writes the new code into its table's column and looks for the old one.
    const auto codigo = [](const char *tabla, const char *columna) {
        return db::WrittenColumns(q(tabla)).into(q(columna)).compared();
    };
    // Movimientos differs from the others: Ref is matched only within the building and under the
    // collection rubros, so it binds a third value, the building, and its description carries one
    // more compared().
    return EjecutarSentencias(
        base,
        {
            {q("UPDATE Saldos SET PROPIETARI = ? WHERE PROPIETARI = ?"), codigos, codigo("Saldos", "PROPIETARI")},
            {q("UPDATE CtaCte SET PROPIETARI = ? WHERE PROPIETARI = ?"), codigos, codigo("CtaCte", "PROPIETARI")},
            {q("UPDATE Liquidacion SET PROPIETARI = ? WHERE PROPIETARI = ?"), codigos,
             codigo("Liquidacion", "PROPIETARI")},
            {q("UPDATE Recibos SET PROPIETARIO = ? WHERE PROPIETARIO = ?"), codigos, codigo("Recibos", "PROPIETARIO")},
            {q("UPDATE Movimientos SET Ref = ? WHERE Ref = ? AND Edificio = ? AND Subcuenta IN "
               "(SELECT CODIGO FROM Rubros WHERE UPPER(TRIM(DESCRIPCION)) IN ('EXPENSAS', "
               "'EXPENSAS ADEUDADAS', 'PUNITORIOS', 'REINTEGROS', 'DEPOSITOS', 'DEPOSITOS RIPSA'))"),
             {nuevo, viejo, edificio}, codigo("Movimientos", "Ref").compared()},
            {q("UPDATE Caja SET COD = ? WHERE COD = ?"), codigos, codigo("Caja", "COD")},
            // The networks' payments booked to the owner, and the record of the entries each wrote,
            // follow their entries: a later payment of the owner is then told from them.
            {q("UPDATE PagosAplicados SET Propietario = ? WHERE Propietario = ?"), codigos,
             codigo("PagosAplicados", "Propietario")},
            {q("UPDATE EntradasDePagos SET Propietario = ? WHERE Propietario = ?"), codigos,
             codigo("EntradasDePagos", "Propietario")},
            {q("UPDATE Propieta SET COD = ? WHERE COD = ?"), codigos, codigo("Propieta", "COD")},
        },
        error);
}
