#pragma once

#include "quor/collections/importacion/ConsultasDeAplicacion.h"
#include "quor/collections/importacion/ConsultasDeCobranza.h"

class TDM1;

// The look-ups of the readers and of the application of a list answered from the data folder:
// owners, buildings, slip types, balances and accounts by key, the sheets and liquidations by
// typed values. Moves no shared table the desk shows.
class ConsultasDeTablas : public ConsultasDeCobranza, public ConsultasDeAplicacion
{
public:
    explicit ConsultasDeTablas(TDM1 &dm) : dm_(dm) {}

    std::optional<PropietarioDeCobranza> propietario(int codigo) override;
    std::optional<EdificioDeCobranza> edificio(int codigo) override;
    std::optional<ComisionDeBoleta> comisionDeBoleta(double codigo) override;
    std::optional<HojaDeCobranza> ultimaHojaLiquidada(int edificio, int cuenta) override;
    std::optional<HojaDeCobranza> hoja(int edificio, int numero, int cuenta) override;
    LiquidadoDePropietario liquidado(int propietario, const QDate &vence) override;
    std::optional<EdificioDeAplicacion> edificioDeAplicacion(int codigo) override;
    QList<SaldoDeCuenta> saldos(int propietario) override;
    std::optional<QString> cuenta(int edificio, int numero) override;

private:
    TDM1 &dm_;
};
