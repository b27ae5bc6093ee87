/*
 * Changes or deletes the current expense sheet together with the rows that hang on its key. A
 * sheet is tied to its lines and liquidation rows by building, number and account, so those rows
 * are moved or deleted by SQL in the same operation as the sheet's record. Failures are thrown as
 * FallaDePlanilla, which leaves the function before the operation is confirmed. The tables open on
 * the rows are refreshed only after confirmation.
 */
#include "quor/liquidation/planilla/CambiosDePlanilla.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/NuevaPlanilla.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "platform/db/storage/WrittenColumns.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

struct Clave {
    QVariant edificio, planilla, cuenta;
};

// The values are copied out, so a key taken before an edit or a deletion still names the old sheet
// afterwards.
Clave ClaveActual(const db::Table &hoja)
{
    return {hoja.fieldByName(q("EDIFICIO"))->value(), hoja.fieldByName(q("PLANILLA"))->value(),
            hoja.fieldByName(q("CUENTA"))->value()};
}

QString Tabla(TDM1 &dm, const char *archivo)
{
    return db::Database::quoted(dm.Database1->findTable(q(archivo)));
}

// Runs on the table of `archivo` the statement `sql` ("%1" stands for the table) with its values
// bound, the first ones written into `columnas` in order and the rest compared; a failure (a value
// refused among them) is the operation's.
void Ejecutar(TDM1 &dm, const char *archivo, const QString &sql, const QStringList &columnas, const QVariantList &valores)
{
    const QString tabla = dm.Database1->findTable(q(archivo));
    db::WrittenColumns escritas(tabla);
    for (const QString &columna : columnas)
        escritas.into(columna);
    // Values beyond the written columns belong to the WHERE clause: moving rows passes five values
    // for two columns, so three are compared; deleting passes three for none, so all three are.
    // The order of the values must follow that of the question marks.
    escritas.compared(int(valores.size() - columnas.size()));
    db::Error error;
    if (!dm.Database1->execute(escritas, sql.arg(db::Database::quoted(tabla)), valores, &error))
        throw FallaDePlanilla{error.message};
}

// Lines ("Planillas": NUMERO, TIPOCUENTA) and liquidation rows ("Liquidacion": the same) of the
// sheet `antes` moved to `despues`.
void MoverFilas(TDM1 &dm, const Clave &antes, const Clave &despues)
{
    // Both tables name the sheet's number and account alike, so one statement serves for the two.
    for (const char *archivo : {"Planillas.DB", "Liquidacion.DB"})
        Ejecutar(dm, archivo,
                 q("UPDATE %1 SET \"NUMERO\" = ?, \"TIPOCUENTA\" = ? WHERE \"EDIFICIO\" = ? AND \"NUMERO\" = ? AND \"TIPOCUENTA\" = ?"),
                 {q("NUMERO"), q("TIPOCUENTA")}, {despues.planilla, despues.cuenta, antes.edificio, antes.planilla, antes.cuenta});
}

// The rows were changed by direct statements and not through these tables, which must read them
// again to show the result.
void Refrescar(TDM1 &dm)
{
    dm.Planillas->refresh();
    dm.Liquidacion->refresh();
}

} // namespace

bool NumeroDePlanillaUsado(TDM1 &dm, int edificio, int cuenta, int numero)
{
    const std::optional<QVariant> fila = dm.Database1->scalar(
        q("SELECT COUNT(*) FROM ") + Tabla(dm, "CtaEdificio.DB") + q(" WHERE \"EDIFICIO\" = ? AND \"CUENTA\" = ? AND \"PLANILLA\" = ?"),
        {edificio, cuenta, numero});
    // A query that gives no value counts as "not used".
    return fila && fila->toInt() > 0;
}

// `edificio` must be the building the sheet already belongs to: it is written into the sheet, but
// the dependent rows are moved by number and account only.
void ModificarPlanilla(TDM1 &dm, int edificio, const DatosDePlanilla &datos)
{
    db::Table &hoja = *dm.CtaEdificio;
    // Has to be read before the edit, which overwrites the very fields that find the dependent
    // rows.
    const Clave antes = ClaveActual(hoja);
    const int periodo = PeriodoDeLaPlanilla(dm, edificio, datos.descripcion);
    OperacionDePlanilla operacion(dm);
    if (!hoja.edit())
        throw FallaDePlanilla{hoja.lastError().message};
    Poner(hoja, "EDIFICIO", edificio);
    Poner(hoja, "PLANILLA", datos.numero);
    Poner(hoja, "CUENTA", datos.cuenta);
    EscribirDatos(hoja, datos, periodo);
    Grabar(hoja);
    // Read back from the posted record, so both keys compared come from the same fields and not
    // from `datos`.
    const Clave despues = ClaveActual(hoja);
    // Going from number 4 to 5 in the same account moves the rows; a change of dates or texts
    // alone leaves them untouched.
    if (despues.planilla != antes.planilla || despues.cuenta != antes.cuenta)
        MoverFilas(dm, antes, despues);
    operacion.confirmar();
    Refrescar(dm);
    // Called by hand because the sheet was changed in place and not reached by scrolling.
    dm.CtaEdificioAfterScroll();
}

void BorrarPlanilla(TDM1 &dm)
{
    db::Table &hoja = *dm.CtaEdificio;
    if (hoja.isEmpty())
        return;
    // Taken while the record still exists, since the statements below need it.
    const Clave clave = ClaveActual(hoja);
    OperacionDePlanilla operacion(dm);
    for (const char *archivo : {"Planillas.DB", "Liquidacion.DB"})
        Ejecutar(dm, archivo, q("DELETE FROM %1 WHERE \"EDIFICIO\" = ? AND \"NUMERO\" = ? AND \"TIPOCUENTA\" = ?"), {},
                 {clave.edificio, clave.planilla, clave.cuenta});
    // The sheet goes last, after its dependent rows; a failure here leaves before the confirmation
    // that covers all three deletions.
    if (!hoja.deleteRecord())
        throw FallaDePlanilla{hoja.lastError().message};
    operacion.confirmar();
    Refrescar(dm);
}
