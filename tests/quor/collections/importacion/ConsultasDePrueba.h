#pragma once

#include "quor/collections/importacion/ConsultasDeCobranza.h"
#include "tests/quor/collections/LineasDeArchivo.h"

#include <QList>
#include <QStringList>

#include <map>
#include <tuple>
#include <utility>

// The look-ups of a reading filled by hand: what is not put in is not found.
class ConsultasDePrueba : public ConsultasDeCobranza
{
public:
    std::map<int, PropietarioDeCobranza> propietarios;
    std::map<int, EdificioDeCobranza> edificios;
    std::map<double, ComisionDeBoleta> tipos;
    std::map<std::pair<int, int>, HojaDeCobranza> ultimasHojas;       // (building, account)
    std::map<std::tuple<int, int, int>, HojaDeCobranza> hojas;        // (building, sheet, account)
    std::map<std::pair<int, QDate>, LiquidadoDePropietario> liquidados; // (owner, due date)

    std::optional<PropietarioDeCobranza> propietario(int codigo) override { return buscar(propietarios, codigo); }
    std::optional<EdificioDeCobranza> edificio(int codigo) override { return buscar(edificios, codigo); }
    std::optional<ComisionDeBoleta> comisionDeBoleta(double codigo) override { return buscar(tipos, codigo); }
    std::optional<HojaDeCobranza> ultimaHojaLiquidada(int edificio, int cuenta) override
    {
        return buscar(ultimasHojas, std::pair(edificio, cuenta));
    }
    std::optional<HojaDeCobranza> hoja(int edificio, int numero, int cuenta) override
    {
        return buscar(hojas, std::tuple(edificio, numero, cuenta));
    }
    LiquidadoDePropietario liquidado(int propietario, const QDate &vence) override
    {
        return buscar(liquidados, std::pair(propietario, vence)).value_or(LiquidadoDePropietario{});
    }

private:
    template <typename Mapa, typename Clave>
    static std::optional<typename Mapa::mapped_type> buscar(const Mapa &mapa, const Clave &clave)
    {
        const auto it = mapa.find(clave);
        return it == mapa.end() ? std::nullopt : std::optional(it->second);
    }
};

// Owner 12004 ("García", unit "3B") of building 12, whose slip type 7 charges 2 % and 15.00 at or
// under 1,000.00, interest 3 % a month; building 13's slip type 8 charges no percentage.
ConsultasDePrueba ConsultasConComision();
// The first cells of a row of that owner: code, name and unit.
QStringList CeldasDeGarcia();
