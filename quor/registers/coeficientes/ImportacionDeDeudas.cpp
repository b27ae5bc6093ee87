/*
 * Replaces the current-account entries of one building with a single opening entry per owner,
 * taken from a column of the roster. ImportarDeudas counts what exists, asks, deletes, then walks
 * the owners writing entry and balance together. Everything from the deletion on is in one
 * transaction, committed only after the last owner.
 */
#include "quor/registers/coeficientes/ImportacionDeDeudas.h"

#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/registers/comun/GrabarFila.h"
#include "quor/registers/comun/PosicionGuardada.h"
#include "quor/registers/comun/RecorridoDeRegistros.h"
#include "quor/registers/coeficientes/SaldosDeUnidad.h"
#include "quor/registers/coeficientes/ValoresImportados.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/foundation/utiles/UtilesFechas.h"

#include "platform/db/sql/Query.h"
#include "platform/db/storage/Transaction.h"
#include "platform/db/storage/WrittenColumns.h"
#include "platform/sys/Clock.h"

namespace {

// Building 12 covers the codes above 12000 up to 12999. The leading space joins this to the start
// of the statement, and the two marks are bound in this order.
const QString DelEdificio = QStringLiteral(" FROM CtaCte WHERE (PROPIETARI > ?) AND (PROPIETARI <= ?)");

// Gives `consulta` the statement `inicio` over the building's current-account rows.
void ConsultaDelEdificio(db::Query &consulta, const QString &inicio, int edificio)
{
    consulta.setSql(inicio + DelEdificio);
    consulta.addBindValue(edificio * 1000.0);
    consulta.addBindValue(edificio * 1000.0 + 999);
}

void Poner(db::Table &tabla, const char *campo, const QVariant &valor)
{
    PonerCampo(tabla, QString::fromLatin1(campo), valor);
}

// Works on the row Propietarios stands on. A debt of 150.25 sets EXPENSA_D, EXPENSA_S and TOTAL to
// 150.25; one of -80 sets EXPENSA_H to 80 and the other two to -80. Zero still adds an entry, with
// neither EXPENSA_D nor EXPENSA_H written.
void AgregarSaldoAnterior(TDM1 &dm, double deuda, const QDate &fecha)
{
    db::Table &ctaCte = *dm.CtaCte;
    ctaCte.append();
    Poner(ctaCte, "FECHA", fecha);
    Poner(ctaCte, "CUENTA", 0);
    Poner(ctaCte, "PROPIETARI", dm.Propietarios->fieldByName(QStringLiteral("COD"))->value());
    Poner(ctaCte, "CONCEPTO", QStringLiteral("Saldo anterior"));
    Poner(ctaCte, "CLASE", int(ClaseDeEntrada::SaldoInicial));
    if (deuda > 0)
        Poner(ctaCte, "EXPENSA_D", deuda);
    else if (deuda < 0)
        Poner(ctaCte, "EXPENSA_H", -deuda);
    Poner(ctaCte, "EXPENSA_S", deuda);
    Poner(ctaCte, "TOTAL", deuda);
    GrabarFila(ctaCte);
}

} // namespace

int MovimientosDelEdificio(TDM1 &dm, int edificio)
{
    db::Query consulta(dm.Database1);
    ConsultaDelEdificio(consulta, QStringLiteral("SELECT COUNT(*)"), edificio);
    if (!consulta.open())
        throw ErrorRegistros(consulta.lastError().message);
    return consulta.value(0).toInt();
}

bool ImportarDeudas(TDM1 &dm, const Padron &padron, int columna, const std::function<bool()> &borrarExistentes)
{
    const int edificio = int(dm.Edificios->fieldByName(QStringLiteral("COD"))->asInteger());
    const bool hayMovimientos = MovimientosDelEdificio(dm, edificio) > 0;
    // Asked before the transaction opens, so none is held while waiting for the answer and a No
    // leaves nothing to undo.
    if (hayMovimientos && !borrarExistentes())
        return false;

    db::Transaction operacion(*dm.Database1);
    if (!operacion.isActive())
        throw ErrorRegistros(operacion.error().message);
    if (hayMovimientos) {
        db::Query borrado(dm.Database1);
        ConsultaDelEdificio(borrado, QStringLiteral("DELETE"), edificio);
        // The networks' payments booked to these owners stay booked, their entries gone with the rest.
        db::Query olvidadas(dm.Database1);
        olvidadas.setSql(QStringLiteral("UPDATE EntradasDePagos SET Entradas = '' WHERE Propietario > ? AND Propietario <= ?"));
        olvidadas.setWrittenColumns(db::WrittenColumns(QStringLiteral("EntradasDePagos")).compared(2));
        olvidadas.addBindValue(edificio * 1000);
        olvidadas.addBindValue(edificio * 1000 + 999);
        // A failed DELETE stops the || before the UPDATE runs, and the error thrown is that of the
        // statement that failed.
        if (!borrado.exec() || !olvidadas.exec())
            throw ErrorRegistros((borrado.lastError().isError() ? borrado : olvidadas).lastError().message);
    }
    // The DELETE went by SQL, past the table object, which could still hold the old rows.
    dm.CtaCte->refresh();

    const QDate fecha = PrimerDiaMes(sys::Clock::today());
    db::Table &propietarios = *dm.Propietarios;
    const PosicionGuardada posicion(propietarios);
    int fila = 0;
    // The scope is undone on any throw: no debt of the roster is kept.
    RecorrerRegistros(propietarios, QStringLiteral("los propietarios"), [&](db::Table &) {
        // Paired by position, not by code: the third owner in view takes roster row 2, so the
        // owners must stand in the roster's order.
        const double deuda = DeudaImportada(padron.celda(fila, columna));
        try {
            AgregarSaldoAnterior(dm, deuda, fecha);
            PonerSaldoDeExpensas(dm, deuda);
        } catch (const ErrorRegistros &rechazo) {
            // Adds the roster line to the reason, so the user can find the refused amount.
            throw ErrorRegistros(padron.lineaRechazada(fila, rechazo.mensaje()) + QStringLiteral(" No se importó ninguna deuda."));
        }
        ++fila;
    });
    if (!operacion.commit())
        throw ErrorRegistros(operacion.error().message);
    return true;
}
