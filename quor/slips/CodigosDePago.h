#pragma once

#include <QDate>
#include <QString>

// The payment codes of the collection networks: digit strings printed as bar codes and as text.
// Pure functions: the callers fetch the values from the tables.
//
// Arguments: `convenio` is the agreement of the building's collection account, `edificio` the
// building code, `propietario` the owner's number within the building (owner code - building x
// 1000), `importe1`/`fecha1` and `importe2`/`fecha2` the amounts payable up to the first and the
// second due date. Number fields are left-padded with "0" and never cut unless the network's
// layout cuts them (then the leftmost digits stay); amounts go in whole cents, half to even.
//
// A code that would hold "-" (a negative amount, surcharge, number, or a second due date before
// the first where the day count is written) is refused: the result is the empty text and the slip
// prints no code. Only the BAPRO builders take a negative amount as 0 instead.

// Pago Fácil and RIPSA: "305", agreement, building, owner, amounts and FechaAADDD dates,
// DigitoVerificador13579. A 5-digit agreement shortens the building to 3 digits, an 8-digit one
// drops it: 42 digits for agreements of 4, 5 or 8 digits.
QString CodigoPagoFacil(qint64 convenio, qint64 edificio, qint64 propietario, double importe1,
                        const QDate &fecha1, double importe2, const QDate &fecha2);
// CUCEI: "171", agreement (4), building (4), owner (4), amounts and FechaAADDD dates; 42 digits.
QString CodigoCUCEI(qint64 convenio, qint64 edificio, qint64 propietario, double importe1,
                    const QDate &fecha1, double importe2, const QDate &fecha2);
// Pago Mi Expensa: agreement (9), building (3), owner (3), FechaAAMMDD dates before their
// amounts (8), DigitoVerificador31; 44 digits.
QString CodigoPagoMiExpensa(qint64 convenio, qint64 edificio, qint64 propietario, double importe1,
                            const QDate &fecha1, double importe2, const QDate &fecha2);
// Rapipago (and the Macro Rapipago copy, with the branch as first number): first number (3; a
// 4-digit one gets a "0" appended), building (4), owner (4), sheet (11), amount1 (8), FechaAADDD
// of date1, surcharge amount2 - amount1 (6), days to date2 (2), DigitoVerificador13579; 44 digits.
QString CodigoRapipago(qint64 primerNumero, qint64 edificio, qint64 propietario, qint64 planilla,
                       double importe1, const QDate &fecha1, double importe2, const QDate &fecha2);
// Nuevo Banco de Santa Fe; the caller passes amount2 - amount1 as `recargo`; 48 digits.
QString CodigoNBSF(qint64 convenio, qint64 edificio, qint64 propietario, qint64 recibo,
                   double importe1, const QDate &fecha1, double recargo, const QDate &fecha2);
// The second NBSF layout; amounts as fixed-point money in ten-thousandths; 54 digits.
QString CodigoNBSF3(qint64 convenio, qint64 edificio, qint64 propietario, qint64 recibo,
                    qint64 importe1, const QDate &fecha1, qint64 importe2, const QDate &fecha2);
// The one-due-date code of the template element BarCodeQU; `periodo` is the sheet's period as
// year and month (six digits), `numeroCuenta` the collection account's NUMERO; 39 digits.
QString CodigoQU(qint64 convenio, qint64 edificio, qint64 propietario, qint64 numeroCuenta,
                 const QString &periodo, double importe, const QDate &fecha);
// Roela; `identificador` is the account identifier (TITULAR of the collection account); two
// DigitoVerificador13579; 56 digits.
QString CodigoRoela(qint64 convenio, qint64 edificio, qint64 propietario, const QString &identificador,
                    double importe1, const QDate &fecha1, double importe2, const QDate &fecha2);
// Roela with an open amount, completed by the payer at the counter; 56 digits.
QString CodigoRoelaAbierto(qint64 convenio, qint64 edificio, qint64 propietario,
                           const QString &identificador);
// The Roela electronic payment code printed as text: "0", building and owner cut to 4, the
// identifier as it stands; no check digit.
QString CodigoElectronicoRoela(const QString &identificador, qint64 edificio, qint64 propietario);
// Plataforma de Pagos; amounts of 100000.00 or more are written "9999999"; 56 digits.
QString CodigoPlataformaPagos(qint64 convenio, qint64 edificio, qint64 cuenta, qint64 propietario,
                              double importe1, const QDate &fecha1, double importe2,
                              const QDate &fecha2);
// The Plataforma de Pagos electronic payment code printed as text; 14 digits.
QString CodigoElectronicoPlataformaPagos(qint64 convenio, qint64 edificio, qint64 cuenta,
                                         qint64 propietario);
// Banco Macro: FechaDDMMAA dates, DigitoVerificadorLuhn; 63 digits.
QString CodigoMacro(qint64 convenio, qint64 edificio, qint64 propietario, qint64 recibo,
                    double importe1, const QDate &fecha1, double importe2, const QDate &fecha2);
// Plus Pagos; `periodo` is the sheet's description (month name and year), written as aamm;
// amounts as fixed-point money in ten-thousandths; DigitoVerificadorRaiz; 48 digits.
QString CodigoPlusPagos(qint64 convenio, qint64 edificio, qint64 propietario, qint64 recibo,
                        const QString &periodo, qint64 importe1, const QDate &fecha1,
                        qint64 importe2, const QDate &fecha2);
// DIMA, drawn as Code 128 C; amounts of 10000.00 or more are written "999999";
// DigitoVerificadorDIMA; 33 digits.
QString CodigoDIMA(qint64 convenio, qint64 propietario, double importe1, const QDate &fecha1,
                   double importe2, const QDate &fecha2);
// Banco de la Provincia de Buenos Aires: agreement (9), the full owner code (11), sheet (3), then
// each amount (6) before its FechaAADDD date, and "01"; 47 digits, to which every caller appends
// DigitoVerificadorBAPRO. A negative amount counts as 0.
QString CodigoBAPRO(qint64 convenio, qint64 codigoPropietario, qint64 planilla, double importe1,
                    const QDate &fecha1, double importe2, const QDate &fecha2);
// As CodigoBAPRO, each date before its amount.
QString CodigoBAPRO2(qint64 convenio, qint64 codigoPropietario, qint64 planilla, double importe1,
                     const QDate &fecha1, double importe2, const QDate &fecha2);
// The electronic payment code printed as text (Banelco, templates, coupons, web export): the
// three numbers each left-padded to 4 digits and joined; no check digit.
QString CodigoPagoElectronico(qint64 primerNumero, qint64 edificio, qint64 propietario);

// The names under which the slip templates call some of the builders above.
inline QString CodigoSIRO(const QString &identificador, qint64 edificio, qint64 propietario)
{
    return CodigoElectronicoRoela(identificador, edificio, propietario);
}
inline QString CodigoPlataformaDePagos(qint64 convenio, qint64 edificio, qint64 cuenta,
                                       qint64 propietario, double importe1, const QDate &fecha1,
                                       double importe2, const QDate &fecha2)
{
    return CodigoPlataformaPagos(convenio, edificio, cuenta, propietario, importe1, fecha1,
                                 importe2, fecha2);
}
inline QString CodigoPagoElectronicoPDP(qint64 convenio, qint64 edificio, qint64 cuenta,
                                        qint64 propietario)
{
    return CodigoElectronicoPlataformaPagos(convenio, edificio, cuenta, propietario);
}
