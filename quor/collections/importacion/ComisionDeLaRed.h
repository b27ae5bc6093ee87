#pragma once

#include "quor/collections/importacion/ConsultasDeCobranza.h"

#include <QtGlobal>

#include <optional>

// The commission a network charges on each payment, as its reader works it out.

// A slip type's ("Bancos.DB"): its percentage of an amount over its threshold, its minimum at or
// under it; 0 when it has no percentage. Not rounded.
double ComisionDeLaBoleta(double importe, const ComisionDeBoleta &tipo);

// Pago mis cuentas keeps a fixed rate of every amount; BBVA Netcash the same rate, with a minimum
// for each payment.
constexpr double TasaDeComisionFija = 1.21;
constexpr double ComisionMinimaDeBBVA = 2.42;
double ComisionDeBanelco(double importe);
double ComisionDeBBVA(double importe);

// The commission the reader of network mode `red` (RedDelModo) lists for a payment of `importe`
// (ten-thousandths) of owner `propietario`, to the cent as the row shows it, by the rules the
// books hold now (the slip type of the owner's building). Nothing for Plataforma de Pagos: each
// of its files tells every payment's commission, which the books do not keep.
std::optional<qint64> ComisionListadaDeLaRed(int red, int propietario, qint64 importe, ConsultasDeCobranza &consultas);
