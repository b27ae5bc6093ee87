#pragma once

#include "quor/foundation/datos/TDM1.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

// Building 5 (period 1) with its bank account 1001 "Banco Nación", the building-0 account 1000
// "Caja central" (not a current account), the rubros 10 "MANTENIMIENTO", 40 "EXTRACCIONES" and 41
// "DEPOSITOS", and the supplier 101 "Proveedor de prueba".
class PagoDePrueba : public ::testing::Test
{
protected:
    PagoDePrueba();

    // An unpaid invoice "F" number `numero` of supplier 101 owing `saldo`, on building 5, account
    // 0, rubro 10; `dm.Gastos` stands on it. Returns its REF.
    double factura(double saldo, double numero = 123, const QDate &vence = QDate(2026, 6, 30), int edificio = 5);
    int contar(const char *tabla, const QString &condicion, const QVariantList &valores = {})
    {
        return Contar(dm.Gastos, QString::fromLatin1(tabla), condicion, valores);
    }
    QVariant consultar(const QString &sql, const QVariantList &valores = {}) { return Consultar(dm.Gastos, sql, valores); }

    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();
};
