#pragma once

#include "quor/collections/importacion/AsientosDeAplicacion.h"

#include <QHash>

#include <optional>

// Plans an import list row by row (AplicacionDeCobranza.h): over all the owner's accounts, or,
// for Plataforma de Pagos with "Cobrar cuentas por separado", on the one account each payment
// names.
class PlanificadorDeAplicacion
{
public:
    PlanificadorDeAplicacion(const OpcionesDeAplicacion &opciones, const LineasYaAplicadas &aplicadas,
                             ConsultasDeAplicacion &consultas, const DialogoDeAplicacion &dialogo);

    PlanDeAplicacion planificar(const QList<FilaImportada> &filas);

private:
    // A checked row with an owner: its payment unless booked before, its commission unless the
    // owner bore it before. A commission is borne once: charged as a particular expense, or
    // taken off the payment, never both.
    void fila(const FilaImportada &fila, int renglon);
    void todasLasCuentas(PagoImportado &p, const FilaImportada &fila);
    void porCuenta(PagoImportado &p, const FilaImportada &fila);

    const std::optional<EdificioDeAplicacion> &edificio(int codigo);
    // The building, or nothing when it or the owner is missing; the row is then listed as skipped.
    std::optional<EdificioDeAplicacion> aplicable(const PagoImportado &p, const FilaImportada &fila);
    void omitir(const PagoImportado &p, const FilaImportada &fila);
    // The due dates of the last liquidated sheet of the building's account; missing dates count
    // as the first day of the date scale.
    std::pair<QDate, QDate> vencimientos(int edificio, int cuenta);
    // The payment above `deuda`, when it is one cent or more.
    qint64 excedente(const PagoImportado &p, qint64 deuda) const;
    void deposito(const PagoImportado &p, const EdificioDeAplicacion &edificio);
    void registrar(const PagoImportado &p, bool comisionCobrada);

    const OpcionesDeAplicacion &o_;
    const LineasYaAplicadas &aplicadas_;
    ConsultasDeAplicacion &consultas_;
    const DialogoDeAplicacion &dialogo_;
    PlanDeAplicacion plan_;
    AsientosDeAplicacion asientos_;
    QHash<int, std::optional<EdificioDeAplicacion>> edificios_;
    bool pagar_ = true, cobrarComision_ = false, descontarComision_ = false;
    qsizetype primeraEntrada_ = 0; // of the row being planned
};
