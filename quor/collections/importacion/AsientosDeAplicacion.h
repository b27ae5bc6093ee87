#pragma once

#include "quor/collections/importacion/ConsultasDeAplicacion.h"
#include "quor/collections/importacion/PagoImportado.h"

#include <QList>
#include <QSet>

#include <functional>
#include <initializer_list>
#include <map>

// A balance row of an owner as the rows planned so far leave it (ten-thousandths).
struct SaldoEnCurso {
    int propietario = 0, edificio = 0;
    SaldoDeCuenta leido; // as read; an added row has none
    qint64 e = 0, i = 0, g = 0;
    QString descripcion; // of an added row: the account's name
    bool nuevo = false;
    bool cambiado = false;
    QDate fecha;         // of its last change
    int cuenta() const { return leido.cuenta; }
};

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
    // The owner, name, unit and building's period the next bookings are for.
    void propietario(const PropietarioDeCobranza &propietario, const EdificioDeAplicacion &edificio);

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
    // `texto` as first kept. The texts of a list repeat (its log lines, its entries' concepts, the
    // detail of each movement of a payment): rows sharing one copy spare the memory of thousands.
    QString compartido(const QString &texto);
    void movimiento(const PagoImportado &p, const QVariant &cuenta, const QString &rubro, const QString &detalle,
                    qint64 importe);
    void entrada(const PagoImportado &p, int cuenta, const FilaDeCobranza::Nombres &nombres,
                 std::initializer_list<QVariant> propios, qint64 e, qint64 i, qint64 g);
    void cambio(const PagoImportado &p, SaldoEnCurso &s);
    // Pays `deuda` of `s` whole, or, when not `entera`, with all the amount left, which then
    // ends; `asentar` books the payment after the balance took it.
    Pago saldar(PagoImportado &p, SaldoEnCurso &s, qint64 &deuda, bool entera, const std::function<void(qint64)> &asentar);

    PlanDeAplicacion &plan_;
    const OpcionesDeAplicacion &o_;
    ConsultasDeAplicacion &consultas_;
    bool log_ = true;
    QString nombreYUnidad_; // "name - unit" of the owner the bookings are for
    EdificioDeAplicacion edificio_;
    // Kept in a map, whose elements stay where they are, as callers hold them while others are read.
    std::map<int, QList<SaldoEnCurso>> saldos_;
    QList<int> orden_; // owners in the order first read
    QSet<QString> textos_;
};
