#include "quor/foundation/datos/MovimientoCerrado.h"

#include "common/LecturaFallida.h"
#include "platform/db/Abort.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Statement.h"

void ExigirMovimientoAbierto(db::Table &movimientos, bool borrar)
{
    // The row as it is stored, not as the edit left the buffer.
    const db::Field *nroOp = movimientos.fieldByName(QStringLiteral("NroOp"));
    const QVariant numero = movimientos.state() == db::Table::State::Edit ? nroOp->oldValue() : nroOp->value();
    db::Statement consulta(*movimientos.database(),
                           QStringLiteral("SELECT m.Cerrada, m.Edificio, m.Periodo, p.Descripcion, e.NOMBRE FROM Movimientos m "
                                          "LEFT JOIN Periodos p ON p.Edificio = m.Edificio AND p.Periodo = m.Periodo "
                                          "LEFT JOIN Edificio e ON e.COD = m.Edificio WHERE m.NroOp = ?"));
    const QString que = QStringLiteral("el movimiento ") + numero.toString();
    if (!consulta.isValid() || !consulta.bind({numero}) || !consulta.next()) {
        // A row already gone is told by the write itself.
        if (!consulta.error().isError())
            return;
        throw db::Abort{NoSePudoLeer(que, consulta.error().message)};
    }
    if (consulta.value(0).toLongLong() == 0)
        return;
    const QString periodo = consulta.value(3).isNull() ? consulta.value(2).toString()
                                                        : QStringLiteral("\"") + consulta.value(3).toString() + QStringLiteral("\"");
    const QString edificio = consulta.value(4).isNull() ? consulta.value(1).toString()
                                                         : QStringLiteral("\"") + consulta.value(4).toString() + QStringLiteral("\"");
    throw db::Abort{QStringLiteral("El movimiento %1 es del período %2 del edificio %3, que ya fue cerrado: no se lo puede %4. "
                                   "Un período cerrado queda como lo sumó su cierre; registre la corrección con un "
                                   "movimiento nuevo en el período en curso.")
                        .arg(numero.toString(), periodo, edificio, borrar ? QStringLiteral("borrar") : QStringLiteral("modificar"))};
}
