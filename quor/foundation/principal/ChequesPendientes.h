#pragma once

#include <QDate>
#include <QList>
#include <QMetaType>
#include <QString>

#include <memory>

namespace db { class Database; }

// The cheques the main window's panels show for a day: those received and not yet collected
// ("Caja.DB") and the deferred cheques issued and not yet paid ("Diferidos.DB"). Both are read
// through cursors of their own, so the data module's shared objects keep their filter and order.

// A cheque in portfolio.
struct TMyChequeData {
    QDate FechaCheque;  // FECHA_CH
    QString Numero;
    QString Banco;
    double Monto = 0;   // MONTO_IN
    QDate FechaCobro;   // FECHA_CH as well: the day it can be collected
    QString Nombre;     // who the cheque came from
    bool Cobrado = false;
};

// A deferred cheque issued and unpaid.
struct TMyChequeDData {
    QDate Fecha;
    QString Numero;
    QString Banco;
    double Importe = 0;
    QDate FechaCheque;  // Fecha_Ch: the day it is paid
    int Edificio = 0;
};

// The cheques received that can be collected by `hasta` and are not collected, in order of the
// day they were received. When they cannot all be read the user is told so, and none is given.
QList<TMyChequeData> ChequesEnCartera(const std::shared_ptr<db::Database> &base, const QDate &hasta);
// Every deferred cheque not yet paid, in order of its date; none, told, when they cannot all be read.
QList<TMyChequeDData> ChequesDiferidosImpagos(const std::shared_ptr<db::Database> &base);

// The tips of the panels' items; `hoy` decides how the collection day of a cheque is told.
QString TipCheque(const TMyChequeData &cheque, const QDate &hoy);
QString TipDiferido(const TMyChequeDData &cheque);
// The lines a sticky note gets when an item is double-clicked.
QStringList LineasNotaCheque(const TMyChequeData &cheque);
QStringList LineasNotaDiferido(const TMyChequeDData &cheque);

Q_DECLARE_METATYPE(TMyChequeData)
Q_DECLARE_METATYPE(TMyChequeDData)
