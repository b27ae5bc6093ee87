#pragma once

#include <QDate>
#include <QList>
#include <QString>

#include <array>

class TDM1;
struct ContextoDeBoletas;

// One balance of the owner's other accounts printed on the slip (a row of `Saldos` with CUENTA
// above 0, marked BOLETA and not all zero).
struct SaldoDeOtraCuenta {
    int cuenta = 0;
    QString descripcion;       // DESCRIPCIO
    double saldoE = 0, saldoI = 0, saldoG = 0;
    double total = 0;          // SALDO_E + SALDO_I + SALDO_G
    bool legales = false;
    QString textoLega;
};

// Another liquidation row of the same owner falling due on the sheet's first due date (the
// Rapipago layout's other-accounts block).
struct LiquidacionDeOtraCuenta {
    int cuenta = 0;
    QString nombre;            // the account's NOMBRE in `Accounts`
    double totalExpe = 0, saldoAnte = 0, intereses = 0, gastosExt = 0, subtotal = 0;
    bool legales = false;
    QString textoLega;
};

// A fixed charge of the owner (GASTOn with MONTOFIJOn).
struct GastoFijo {
    QString texto;
    double monto = 0;
};

// Everything one slip reads from the tables, before any rule of a layout: the liquidation row,
// its owner, the owner's balance row of account 0 and the balances of the other accounts.
struct DatosDeBoleta {
    // The liquidation row.
    int edificio = 0;
    int planilla = 0;           // NUMERO, the sheet number
    int cuenta = 0;             // TIPOCUENTA
    qint64 propietario = 0;     // PROPIETARI, building x 1000 + number
    qint64 numero = 0;          // the owner's number within the building
    QDate fecha, vence;
    QString unidad, nombrePro;
    double totalExpe = 0, saldoAnte = 0, intereses = 0, gastosExt = 0, subtotal = 0;
    double redondeo = 0;        // the rounded subtotal stored by the liquidation
    bool legales = false;
    QString textoLega;
    qint64 reciboNro = 0;
    std::array<double, 10> totalCol{};

    // The owner (`Propietarios`); empty texts when the code is missing there.
    bool propietarioEncontrado = false;
    QString nombre, direccion, cpostal, localidad, provincia;
    // The postal code and town as every slip prints them: "1406 CABA".
    QString localidadPostal() const { return cpostal + QLatin1Char(' ') + localidad; }
    std::array<GastoFijo, 4> gastosFijos;
    std::array<double, 10> coef{};
    QString poligono;

    // The owner's balance row of account 0.
    bool saldoEncontrado = false;
    bool legalesSaldo = false;
    QString notaLegal;

    // The balances of the other accounts printed on the slip (only read on a sheet of account 0
    // when asked: see LeerDatosDeBoleta).
    QList<SaldoDeOtraCuenta> otrasCuentas;
    // The owner's liquidation rows of any account due on the same date (when asked).
    QList<LiquidacionDeOtraCuenta> otrasLiquidaciones;
    // The particular charges of the slip's account from the first day of the row's month on,
    // "description ($ amount) " each, and " (Saldo anterior: $ x)" for the part of GASTOS_EXT
    // that comes from earlier months (when asked).
    QString detalleGastos;
};

// What a layout wants read beyond the row, the owner and the account-0 balance.
struct LecturaDeBoleta {
    bool saldos = false;        // otrasCuentas (the balance sub-detail)
    bool liquidaciones = false; // otrasLiquidaciones (same-date rows of every account)
    bool gastos = false;        // detalleGastos
};

// The current row of `Liquidacion` with what it names. Moves `Propietarios` to the owner; leaves
// `Saldos` and `Liquidacion` as they were.
DatosDeBoleta LeerDatosDeBoleta(TDM1 &dm, const ContextoDeBoletas &contexto, LecturaDeBoleta lectura);

// Every row of `Liquidacion` in its current view, from the first, read as above; the table is
// left on its first row. A step that fails throws FallaDePlanilla: no slips of part of the rows.
QList<DatosDeBoleta> LeerBoletas(TDM1 &dm, const ContextoDeBoletas &contexto, LecturaDeBoleta lectura);
