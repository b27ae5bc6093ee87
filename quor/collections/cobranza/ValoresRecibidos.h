#pragma once

#include <QDateTime>
#include <QString>

// A value received at the desk and kept in its "Cheques" list until the collection is posted: a
// cheque, or money paid into one of the building's bank accounts.
struct TMyCheque {
    QDateTime FechaRecepcion;
    QString Numero;        // the cheque's number; for the other kinds the bank account's CODIGO
    QString Banco;         // the issuing bank; for the other kinds the bank account's name
    double Importe = 0;
    QDateTime FechaCobro;  // when a cheque can be collected, or when the money is credited
    int TipoPago = 0;      // the kind, as the value dialog lists them (TipoCheque...)
    int IndiceCuenta = -1; // the bank account's place in the dialog's list
    QString Nota;          // the note of the kind "Otros"
};

// Foreign currency received at the desk, an item of its "Otras monedas" list.
struct TMyMoneda {
    int Codigo = 0;        // CODIGO of "Divisas.db"
    QString Nombre;
    double Cantidad = 0;   // in the foreign currency
    double Cotizacion = 0; // pesos per unit
    double Importe = 0;    // in pesos
    QString Numeros;       // the notes' serial numbers
};

// The kinds of value, by their place in the value dialog.
enum TipoDeValor { TipoCheque = 0, TipoDeposito, TipoTransferencia, TipoDepBanelco, TipoDebito, TipoOtros };

// The dialog's caption of a kind: "Cheque", "Depósito", ..., "Debito Automático/Postnet", "Otros".
QString NombreDeTipo(int tipo);

// What the ledger details and current-account concepts of a collection paid with `valor` begin
// with: "(Cheque) " or "(" + the kind's caption + ") ".
QString PrefijoDeValor(const TMyCheque &valor);

// The receipt's line for the value: the kind's name, the note (or number and bank), the
// collection date and the amount ("Cheque 123 Banco Sur 10/03/2026 $500.00").
QString LineaDeValor(const TMyCheque &valor);

// The cash row's concept and receipt line of a currency item:
// "Dólar100=$105000 (Dólar1 = $ 1,050.00)".
QString ConceptoDeDivisa(const TMyMoneda &divisa);

// The description of the particular charges paid with a value, by its kind ("RGP con cheque",
// ...; empty for the last two kinds).
QString GastosConValor(int tipo);

// The question before a value of the kind is deleted from the list.
QString PreguntaAlBorrar(int tipo);

// The money available at the desk as it is kept: from 0.005 up to 0.01 counts as 0.01, a
// positive amount below 0.005 as 0; anything else unchanged.
double AjustarDisponible(double disponible);
