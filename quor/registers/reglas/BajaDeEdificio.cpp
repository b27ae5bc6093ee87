/*
 * Builds the list of deletions that remove a building and hands it to EjecutarSentencias to run as
 * one transaction. The order of the list matters, because some statements find their rows through
 * tables that later ones empty.
 */
#include "quor/registers/reglas/BajaDeEdificio.h"

#include "quor/registers/reglas/Sentencias.h"

bool BorrarEdificio(const std::shared_ptr<db::Database> &base, int codigo, db::Error &error)
{
    QList<Sentencia> sentencias{
        {QStringLiteral("DELETE FROM Edificio WHERE COD = ?"), {codigo}},
        {QStringLiteral("DELETE FROM CtaCte WHERE PROPIETARI IN (SELECT COD FROM Propieta WHERE EDIFICIO = ?)"), {codigo}},
        // The record of the vouchers' payments names no movement that goes: its number may be given again.
        {QStringLiteral("DELETE FROM RegistroDePagos WHERE MOVIMIENTO IN (SELECT NroOp FROM Movimientos WHERE Edificio = ?)"),
         {codigo}},
    };
    // Payments are released while Propieta still lists the building's owners; only then do the
    // owners go. The CtaCte deletion above depends on those rows in the same way.
    sentencias << PagosSinPropietario(QStringLiteral("IN (SELECT COD FROM Propieta WHERE EDIFICIO = ?)"), {codigo})
               << Sentencia{QStringLiteral("DELETE FROM Propieta WHERE EDIFICIO = ?"), {codigo}};
    // Movimientos is emptied here, after RegistroDePagos was cleared through its numbers. Table
    // names cannot be bound as values, so they are put into the text from this fixed list.
    for (const char *tabla : {"Accounts", "Periodos", "Saldos", "Movimientos", "Resumen", "CtaEdificio", "Liquidacion",
                              "Planillas"})
        sentencias << Sentencia{QStringLiteral("DELETE FROM %1 WHERE EDIFICIO = ?").arg(QLatin1String(tabla)), {codigo}};
    return EjecutarSentencias(base, sentencias, error);
}
