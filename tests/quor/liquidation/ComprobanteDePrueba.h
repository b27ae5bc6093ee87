#pragma once

#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/gastos/ComprobantesDeGastos.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

// Building 5 "Consorcio de prueba" whose sheet columns are 1 "Fijo" (a fixed amount), 3
// "Ordinarias" and 4 "Extraordinarias" (prorated), rubros 10 "MANTENIMIENTO", 20 "Reintegros" and
// 30 "LIMPIEZA", and the suppliers 101 "Proveedor de prueba" and 102 "Gasista Pérez".
class ComprobanteDePrueba : public ::testing::Test
{
protected:
    ComprobanteDePrueba();

    // An invoice of `importe` with number `numero` of supplier `proveedor`, charged to building 5,
    // account 0, rubro 10 and the first prorated column, as the voucher window hands it over.
    static DatosDeComprobante Datos(double importe, double numero = 1234, double proveedor = 101);
    // A voucher accepted through the rules; it stays current.
    void agregar(double importe, double numero = 1234, double proveedor = 101);
    QVariant valor(db::Table *t, const char *campo) const;
    // Rows of `t` whose filter is `filtro` (the filter is removed afterwards).
    int filas(db::Table *t, const QString &filtro) const;

    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();
};
