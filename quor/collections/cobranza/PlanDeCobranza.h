#pragma once

#include "quor/collections/cobranza/ValoresRecibidos.h"

#include <QDate>
#include <QList>
#include <QStringList>
#include <QTime>
#include <QVariant>

#include <array>
#include <memory>
#include <optional>
#include <utility>

// The reserved rubros a manual collection posts to (CODIGO of "Rubros.db").
struct RubrosDeCobranza {
    int expensas = 0, adeudadas = 0, punitorios = 0, reintegros = 0, depositos = 0;
};

// Who pays at the desk, when, and the rubros the payment is booked to.
struct PagoDePropietario {
    double propietario = 0;       // the owner's COD, NOMBRE and UNIDAD
    QString nombre, unidad;
    int edificio = 0;             // the building's COD and current period
    int periodo = 0;
    QDate fecha;                  // the collection date
    QTime hora;                   // when it is posted
    RubrosDeCobranza rubros;
};

// One owner's payment at the desk in the manual modes, as "Aceptar" takes it.
struct CobranzaManual : PagoDePropietario {
    double cuenta = 0;            // the owner's balance row of the account collected
    double saldoE = 0, saldoI = 0, saldoG = 0;
    QString descripcion;          // its DESCRIPCIO
    bool legales = false;
    double E = 0, I = 0, G = 0;   // expenses (rounding included), interest, particular charges
    double redondeo = 0;          // the part of E that is the building's rounding, with its sign
    QString reciboTipeado;        // the pre-printed receipt's number; empty but in its mode
    qint64 saldoAnteriorLiquidado = 0; // the previous debt of the last liquidation, ten-thousandths
    double deudaLiquidada = 0;    // the previous debt and interest of the last liquidation
    QString periodoLiquidado;     // the last liquidated period, as the desk shows it
    double punitorio = 0;         // late-payment interest the clerk accepted for this collection
    // The expense composition copied into the receipt; it takes the place of the receipt's own
    // expense and interest lines.
    QStringList conceptosComposicion, importesComposicion;
    std::optional<TMyCheque> valor;
    QList<TMyMoneda> divisas;
    // The part of G the particular-expense composition has already booked (with the ledger
    // movements and the current-account entries it names), and its description.
    double gastosCompuestos = 0;
    QList<int> movimientosCompuestos;
    QList<qint64> asientosCompuestos;
    QString detalleGastos;
};

// A row the posting writes, in its order.
struct FilaDeCobranza {
    enum class Tabla { Recibos, Movimientos, Caja, CtaCte, Saldos, RecibosD };
    using Campos = QList<std::pair<QString, QVariant>>;
    // The names of a row's fields in order.
    using Nombres = std::shared_ptr<const QStringList>;
    Tabla tabla = Tabla::Recibos;
    Nombres nombres;
    QVariantList valores; // in the order of `nombres`
    // The field that takes the number of the collection's receipt, once it is posted.
    QString campoRecibo;
    // Saldos: the balance row's key and the three balances it must still hold, else another
    // program changed it since the desk read it; without a key the row is added.
    QVariantList clave;
    double antesE = 0, antesI = 0, antesG = 0;

    QVariant valor(const QString &campo) const;
};

// Every row of a manual collection, in the order it is written: the receipt, the ledger
// movements, the cash rows of a cheque and of each currency, the current-account entries with
// the balance after them, and the receipt's lines. The composed movements and entries are given
// the receipt's number when it is known.
struct PlanDeCobranza {
    QList<FilaDeCobranza> filas;
    QList<int> movimientosCompuestos;
    QList<qint64> asientosCompuestos;

    // The rows of one table, in order.
    QList<FilaDeCobranza> de(FilaDeCobranza::Tabla tabla) const;
    // A row added at the end.
    void agregar(FilaDeCobranza::Tabla tabla, const FilaDeCobranza::Campos &campos, const QString &campoRecibo = {});
    // The balance row `clave` edited to `campos`; it must still hold the balances E, I and G of
    // `antes` when it is written.
    void editarSaldo(const QVariantList &clave, const std::array<double, 3> &antes, const FilaDeCobranza::Campos &campos);
};

PlanDeCobranza PlanificarCobranza(const CobranzaManual &cobranza);
