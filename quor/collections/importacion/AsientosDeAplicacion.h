#pragma once

#include "quor/collections/importacion/ConsultasDeAplicacion.h"
#include "quor/collections/importacion/PagoImportado.h"
#include "quor/collections/importacion/TextosDeAplicacion.h"

#include <QList>

#include <functional>
#include <map>

// The bookings of an imported payment, shared by the application over all accounts and the one
// per account: each adds its ledger movement, current-account entries and log line to the plan
// and changes the balance row in memory. The payment's amount left is `p.importe`. The balance
// rows are read once per owner and written once each, by terminar().
class AsientosDeAplicacion
{
public:
    AsientosDeAplicacion(PlanDeAplicacion &plan, const OpcionesDeAplicacion &opciones, ConsultasDeAplicacion &consultas)
        : plan_(plan), o_(opciones), consultas_(consultas) {}

    // The owner's balance rows by account, read when first asked for.
    QList<SaldoEnCurso> &saldos(int propietario);
    // The owner's balance row of `cuenta`, or null.
    SaldoEnCurso *saldo(int propietario, int cuenta);
    // Adds the owner's balance row of `cuenta`, named `descripcion`, with nothing owed. Rows taken
    // from saldos() before are no longer valid.
    SaldoEnCurso &agregarSaldo(const PagoImportado &p, int cuenta, const QString &descripcion);

    // Whether the booking step writes its log line.
    void conLog(bool registrar) { log_ = registrar; }
    // The payment, owner (name and unit) and building's period the next bookings are for.
    void pago(const PagoImportado &p, const PropietarioDeCobranza &propietario, const EdificioDeAplicacion &edificio);

    void deposito(const PagoImportado &p, int cuentaBancaria);
    // The second-due surcharge charged and paid at once on `s`, under account `cuenta`.
    void recargo(PagoImportado &p, const SaldoEnCurso &s, int cuenta);
    void intereses(PagoImportado &p, SaldoEnCurso &s);
    enum class Pago { Nada, Entero, Parte };
    Pago expensas(PagoImportado &p, SaldoEnCurso &s);
    Pago particulares(PagoImportado &p, SaldoEnCurso &s);
    // What is left, as a payment on account of expenses of `s`, under account `cuenta`.
    void resto(PagoImportado &p, SaldoEnCurso &s, int cuenta);
    // The network's commission charged to `s` as a particular expense, under account `cuenta`.
    void comision(const PagoImportado &p, SaldoEnCurso &s, int cuenta);

    // Adds the balance rows that changed, each once, after every other row.
    void terminar();

private:
    void registrar(const QString &linea);
    void movimiento(const PagoImportado &p, int cuenta, const QString &rubro, const QString &detalle, qint64 importe);
    // An entry of `clase` with the balances of `s` after it.
    void entrada(const PagoImportado &p, int cuenta, EntradaDeAplicacion::Clase clase, const QString &concepto,
                 qint64 importe, const SaldoEnCurso &s, const QString &gastos = {});
    void cambio(const PagoImportado &p, SaldoEnCurso &s);
    // Pays `deuda` of `s` whole, or, when not `entera`, with all the amount left, which then
    // ends; `asentar` books the payment after the balance took it.
    Pago saldar(PagoImportado &p, SaldoEnCurso &s, qint64 &deuda, bool entera, const std::function<void(qint64)> &asentar);

    PlanDeAplicacion &plan_;
    const OpcionesDeAplicacion &o_;
    ConsultasDeAplicacion &consultas_;
    bool log_ = true;
    QString nombreYUnidad_; // "name - unit" of the owner the bookings are for
    QString detalle_;       // "(word) name - unit": the detail of most movements of the payment
    const ConceptosDeLaRed *conceptos_ = nullptr; // of the payment's network
    EdificioDeAplicacion edificio_;
    // Kept in a map, whose elements stay where they are, as callers hold them while others are read.
    std::map<int, QList<SaldoEnCurso>> saldos_;
    QList<int> orden_; // owners in the order first read
    TextosDeAplicacion textos_;
};
