#pragma once

#include <QDateTime>
#include <QString>

class TDM1;
namespace db { class Table; }

// The rubros a deposited cheque books its parts under, as codes.
struct RubrosDeCobro {
    QString expensas, punitorios, reintegros;
};

// What the deposit dialog chose: the bank account (`NUMERO`) and its building's current period,
// the rubro of the bank movement, and the date, detail and amount typed.
struct DepositoElegido {
    int cuenta = 0;
    int periodo = 0;
    QString subcuenta;
    QDate fecha;
    QString detalle;
    double monto = 0;
};

// The deposit dialog's detail of the cheque `caja` stands on: its number, bank, holder and owner.
QString DetalleDelDeposito(const db::Table &caja);

enum class Deposito { Hecho, EdificioCero };

// Deposits the cheque `dm.Caja` stands on: the bank movement of the amount typed (in `Debe`, or
// its absolute value in `Haber` when negative), the cheque's expense, interest and charge parts
// each booked as income on the owner's account when above 0, and the cheque marked collected.
// Nothing is written for a cheque of building 0. One operation: all of it or nothing,
// FallaDePlanilla with the reason when it fails.
Deposito DepositarCheque(TDM1 &dm, const DepositoElegido &elegido, const RubrosDeCobro &rubros, const QTime &hora);
