#pragma once

#include "quor/collections/cobranza/ImputacionDeCobranza.h"
#include "quor/collections/importacion/ConsultasDeCobranza.h"

#include <QList>
#include <QString>

#include <optional>

// The building's row as the application of a list needs it: its current accounting period and
// the bank account text (`CBU`) of the collection account its `BANCO` names, empty without one.
struct EdificioDeAplicacion {
    int periodo = 0;
    QString cuentaBancaria;
};

// What applying an import list looks up in the data folder. The desk answers from its tables; a
// test fills the answers itself.
class ConsultasDeAplicacion
{
public:
    virtual ~ConsultasDeAplicacion() = default;

    virtual std::optional<PropietarioDeCobranza> propietario(int codigo) = 0;
    virtual std::optional<EdificioDeAplicacion> edificioDeAplicacion(int codigo) = 0;
    // The last liquidated sheet of the building's account.
    virtual std::optional<HojaDeCobranza> ultimaHojaLiquidada(int edificio, int cuenta) = 0;
    // Every balance row of the owner, by account.
    virtual QList<SaldoDeCuenta> saldos(int propietario) = 0;
    // The name of the building's expense account `numero`; nothing when the building lacks it.
    virtual std::optional<QString> cuenta(int edificio, int numero) = 0;
};
