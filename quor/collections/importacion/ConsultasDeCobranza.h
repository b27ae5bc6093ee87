#pragma once

#include <QDate>
#include <QString>

#include <optional>

// What the readers of the collection files look up in the data folder. The desk answers from
// its tables; a test fills the answers itself.

struct PropietarioDeCobranza {
    QString nombre, unidad;
};

// The building's row: its slip type, monthly interest rate and rounding flag.
struct EdificioDeCobranza {
    double banco = 0;
    double intxexp = 0;
    bool redondeo = false;
};

// The commission of a slip type ("Bancos.DB"): a percentage, and below or at the threshold a
// fixed amount instead.
struct ComisionDeBoleta {
    double comision = 0;
    double montoMinimo = 0;
    double comisionMinima = 0;
};

// The due dates of an expense sheet.
struct HojaDeCobranza {
    QDate vence, vence2;
};

// The sums over an owner's liquidation rows of one due date.
struct LiquidadoDePropietario {
    double subtotal = 0, redondeo = 0, intereses = 0, saldoAnterior = 0;
};

class ConsultasDeCobranza
{
public:
    virtual ~ConsultasDeCobranza() = default;

    virtual std::optional<PropietarioDeCobranza> propietario(int codigo) = 0;
    virtual std::optional<EdificioDeCobranza> edificio(int codigo) = 0;
    virtual std::optional<ComisionDeBoleta> comisionDeBoleta(double codigo) = 0;
    // The last liquidated sheet of the building's account.
    virtual std::optional<HojaDeCobranza> ultimaHojaLiquidada(int edificio, int cuenta) = 0;
    // The sheet with that number of the building's account.
    virtual std::optional<HojaDeCobranza> hoja(int edificio, int numero, int cuenta) = 0;
    virtual LiquidadoDePropietario liquidado(int propietario, const QDate &vence) = 0;
};
