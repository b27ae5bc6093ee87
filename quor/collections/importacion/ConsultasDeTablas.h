#pragma once

#include "quor/collections/importacion/ConsultasDeAplicacion.h"
#include "quor/collections/importacion/ConsultasDeCobranza.h"

#include <QHash>

class TDM1;

// The look-ups of the readers and of the application of a list answered from the data folder:
// owners, buildings, slip types, balances and accounts by key, the sheets and liquidations by
// typed values. Moves no shared table the desk shows. One is made for each list read or applied:
// the owners and balance rows are read whole at the first ask, and each building and slip type
// once, and kept for the list.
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
    // A list of thousands of payments asks for most owners: one pass over each table costs far
    // less than a statement per owner.
    const QHash<int, PropietarioDeCobranza> &propietarios();
    const QHash<int, QList<SaldoDeCuenta>> &saldosPorPropietario();

    TDM1 &dm_;
    std::optional<QHash<int, PropietarioDeCobranza>> propietarios_;
    std::optional<QHash<int, QList<SaldoDeCuenta>>> saldos_;
    QHash<int, std::optional<EdificioDeCobranza>> edificios_;
    QHash<double, std::optional<ComisionDeBoleta>> comisiones_;
};
