#pragma once

#include <QDate>
#include <QList>
#include <QString>

// The rows applying an import list writes, worked out before anything is written. A list of fifty
// thousand payments books hundreds of thousands of rows: each is a record of typed values, amounts
// in ten-thousandths, its texts shared with the rows that repeat them, so that the plan costs a
// fraction of the memory of rows of named values and is written without converting a value twice.

// A ledger movement: money in, on the building's account `cuenta`, under a rubro.
struct MovimientoDeAplicacion {
    int periodo = 0, edificio = 0;
    QDate fecha;
    int cuenta = 0;
    QString rubro; // the rubro's code; empty when the rubro does not exist, and the field stays empty
    QString detalle;
    qint64 haber = 0;
    int propietario = 0; // Ref
    int columna = 0;     // the mode the file was opened in
};

// A current-account entry of an owner's account, with the account's balances after it.
struct EntradaDeAplicacion {
    // What the entry books, and so the field of its amount: INTERES_PA, EXPENSA_H, GASTOS_H or GASTOS_D.
    enum class Clase { PagoDeIntereses, PagoDeExpensas, PagoDeGastos, CargoDeGastos };
    Clase clase = Clase::PagoDeExpensas;
    int propietario = 0, cuenta = 0;
    QDate fecha;
    QString concepto;
    QString gastos; // GASTOS_DES, of the entries on particular expenses only
    qint64 importe = 0;
    qint64 e = 0, i = 0, g = 0;
};

// A balance row of an owner as the rows planned so far leave it (ten-thousandths).
struct SaldoEnCurso {
    int propietario = 0, edificio = 0, numeroDeCuenta = 0;
    // As read, in the unit the write compares them in: the row is changed only while it still
    // holds them. An added row has none.
    qint64 leidoE = 0, leidoI = 0, leidoG = 0;
    qint64 e = 0, i = 0, g = 0;
    QString descripcion; // of an added row: the account's name
    bool nuevo = false;
    bool cambiado = false;
    QDate fecha;         // of its last change
    int cuenta() const { return numeroDeCuenta; }
};

// Every member moves as its bytes: a list of hundreds of thousands of them grows by moving its
// memory, not by moving each row member by member (a third of the planning before).
Q_DECLARE_TYPEINFO(MovimientoDeAplicacion, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(EntradaDeAplicacion, Q_RELOCATABLE_TYPE);
Q_DECLARE_TYPEINFO(SaldoEnCurso, Q_RELOCATABLE_TYPE);

// Each table's rows in the order they are written. A balance row that changed is written once,
// after every movement and entry, and only while it still holds the balances it was read with.
struct FilasDeAplicacion {
    int red = 0; // the network mode the payments are recorded in: every entry is that network's booking
    QList<MovimientoDeAplicacion> movimientos;
    QList<EntradaDeAplicacion> entradas;
    QList<SaldoEnCurso> saldos; // added or changed
};
