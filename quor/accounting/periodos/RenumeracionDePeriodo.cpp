/*
 * Renumbers a period by updating its movements and posting the edited period row inside one
 * transaction.
 */
#include "quor/accounting/periodos/RenumeracionDePeriodo.h"

#include "platform/db/sql/Query.h"
#include "platform/db/storage/Transaction.h"
#include "quor/foundation/datos/TDM1.h"

bool RenumerarPeriodo(TDM1 &dm, int edificio, int anterior, int nuevo, db::Error &error)
{
    db::Transaction alcance(*dm.Database1);
    if (!alcance.isActive()) {
        error = alcance.error();
        return false;
    }
    db::Query mover(dm.Database1);
    mover.setSql(QStringLiteral("UPDATE Movimientos SET Periodo = ? WHERE Edificio = ? AND Periodo = ?"));
    // Declares the first marker as a value written into Periodo and the other two as compared
    // values, matching the binding order below: new number, building, old number.
    mover.setWrittenColumns(db::WrittenColumns(QStringLiteral("Movimientos")).into(QStringLiteral("Periodo")).compared(2));
    for (const int valor : {nuevo, edificio, anterior})
        mover.addBindValue(valor);
    if (!mover.exec()) {
        error = mover.lastError();
        return false;
    }
    // The row is posted last, so that a refused post leaves it in edit as the user left it.
    if (!dm.Periodos->post()) {
        error = dm.Periodos->lastError();
        return false;
    }
    if (alcance.commit())
        return true;
    error = alcance.error();
    // The row was already posted when the commit failed, so the table is read again.
    dm.Periodos->refresh();
    return false;
}
