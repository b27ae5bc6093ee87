#pragma once

#include <QString>
#include <QVariant>

// The text of a read that failed, told as such and never as something missing ("no existe",
// "falta", "no se encontró"): "No se pudo leer <que>: <motivo>", and that no data changed. `que`
// names what was read with its article ("la tabla de rubros", "el propietario 1008"); one named
// with a plural article ("los saldos del propietario 5001") reads "No se pudieron leer".
QString NoSePudoLeer(const QString &que, const QString &motivo);
// The sentence NoSePudoLeer ends with: "No se cambió ningún dato."
QString NingunDatoCambiado();

// How these messages name building `edificio` ("el edificio 5") and owner `propietario` ("el
// propietario 5001").
QString ElEdificio(const QVariant &edificio);
QString ElPropietario(const QVariant &propietario);
// How they name the balances of owner `propietario` ("los saldos del propietario 5001").
QString LosSaldos(const QVariant &propietario);
// How they name the last liquidation of building `edificio` ("la última liquidación del edificio
// 5") and the last sheet of its account `cuenta` ("la última planilla de la cuenta 1 del edificio 5").
QString LaUltimaLiquidacion(const QVariant &edificio);
QString LaUltimaPlanilla(const QVariant &edificio, const QVariant &cuenta);
// How they name the lists a window offers to choose from: "la lista de edificios", "la lista de
// proveedores", "la lista de rubros", "la lista de cuentas bancarias" and "la lista de cuentas del
// edificio 5".
QString LaListaDeEdificios();
QString LaListaDeProveedores();
QString LaListaDeRubros();
QString LaListaDeCuentasBancarias();
QString LaListaDeCuentas(const QVariant &edificio);
// "la lista de períodos del edificio 5": its accounting periods.
QString LaListaDePeriodos(const QVariant &edificio);
// "la lista de propietarios del edificio 5".
QString LaListaDePropietarios(const QVariant &edificio);
// "la cuenta de cobranza del edificio 5": the bank account its slips are paid into.
QString LaCuentaDeCobranza(const QVariant &edificio);
