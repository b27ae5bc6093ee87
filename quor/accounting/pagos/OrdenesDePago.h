#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QVariant>

class TDM1;

// An invoice of a payment order, as the order lists it.
struct FacturaDeOrden {
    double ref = 0;
    QString edificio;    // the building's name
    QDate fecha;
    QString comprobante; // "F3 123"
    QString descripcion;
    qint64 saldo = 0;    // what it owed when listed, in ten-thousandths
};

// A means of payment of an order. `tipo` is "EFECTIVO", "CHEQUE", "CHEQUE DIF.", "DEPOSITO" or
// "TRANSFER."; `banco` is the account's text for a cheque, "De " + it + " a " + the destination
// for a transfer, the destination for a deposit and nothing for cash.
struct MedioDePago {
    QString tipo;
    QDate fecha;
    QString numero; // a cheque's, whole; empty for the others
    QString banco;
    qint64 monto = 0; // in ten-thousandths
    QVariant cuenta;  // the bank account's NUMERO (cheques and transfers)
    int edificioCuenta = -1;
};

struct OrdenDePago {
    QDate fecha;             // the payment window's
    QVariant proveedor;      // the invoices' supplier
    QString nombreProveedor;
    QString notas;
    int numeroInicial = -1;  // the number of the first order ever, when set
    QList<FacturaDeOrden> facturas;
    QList<MedioDePago> medios;
};

// Stores the order, numbered after the last one (the first one `numeroInicial`, else 1), with its
// invoices and means, and pays the invoices with each means in turn: each means goes to the
// invoices from the first still owing while it lasts, booking the expense, the bank extraction,
// the deferred cheque and the supplier's account rows its kind books, and noting in the record of
// payments what it booked for each invoice (an extraction or a cheque's row under each invoice
// the means paid). One operation: all of it or
// nothing, FallaDePlanilla with the reason when it fails ("Las facturas ya fueron pagadas." when
// none is left to pay, ImporteNoPositivo() for a means of 0 or less, "No se encontró el edificio "
// + code). Returns the order's number.
int EmitirOrdenDePago(TDM1 &dm, const OrdenDePago &orden);
