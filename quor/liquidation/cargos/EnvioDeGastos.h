#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class TDM1;
namespace db { class Table; }

// How the line of a voucher sent into a sheet is written.
struct OpcionesDeEnvio {
    bool iram = false;      // "Aplicar norma IRAM": date, supplier and voucher number before the text
    bool cuit = false;      // with IRAM: the supplier's CUIT
    bool direccion = false; // with IRAM: the supplier's address
    bool titulos = false;   // a rubro without its title line gets one
    bool subtotales = false; // a rubro without its subtotal line gets one
};

// The sheet line text of the current voucher of `gastos` (its supplier read from `proveedores`; a
// read of it that fails throws FallaDePlanilla).
QString DetalleDeGasto(const db::Table &gastos, db::Table &proveedores, const OpcionesDeEnvio &opciones);

// Sends every voucher of the `Gastos` view that is marked and not liquidated into the current
// sheet (`CtaEdificio`, of the building `Edificios` stands on): under its rubro, after the last
// line before the rubro's subtotal, item + 5, with up to three continuation lines at + 6, + 7
// and + 8 for DESC2-DESC4; its amount in the prorated column its COLUMNA names. Titles and
// subtotals are made as `opciones` ask; a rubro missing from "Rubros" gets neither and
// `faltaRubro` hears the message. One operation: every line or none (FallaDePlanilla). Returns
// the number of vouchers sent. The vouchers keep their mark and stay unliquidated.
int EnviarGastos(TDM1 &dm, const OpcionesDeEnvio &opciones, const std::function<void(const QString &)> &faltaRubro);

// The message that closes a send of `enviados` vouchers.
QString MensajeDeEnvio(int enviados);
