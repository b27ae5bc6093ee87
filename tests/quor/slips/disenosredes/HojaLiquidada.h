#pragma once

#include "quor/slips/boletas/DisenoDeBoletas.h"
#include "quor/slips/boletas/RegistroDeDisenos.h"
#include "quor/slips/disenosredes/InstalarDisenosDeRedes.h"

#include "quor/foundation/datos/TDM1.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

#include <initializer_list>

using Valores = std::initializer_list<std::pair<const char *, QVariant>>;

inline void Poner(db::Table &tabla, Valores valores)
{
    for (const auto &[campo, valor] : valores)
        tabla.fieldByName(QString::fromLatin1(campo))->setValue(valor);
}

// Building 5 with the sheet 3 of March 2026 (due the 10th and the 20th) liquidated for its three
// owners: 5001 owes 1,000.00, 5002 2,500.50 with a previous balance, 5003 has a credit of
// 100.00. The building's slip type (collection account 1, agreement 1234, 2 % commission) and a
// Banelco number 55.
class HojaLiquidada : public testing::Test
{
protected:
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();

    static void SetUpTestSuite() { InstalarDisenosDeRedes(); }

    void SetUp() override
    {
        dm.Bancos->append();
        Poner(*dm.Bancos, {{"CODIGO", 1}, {"NUMERO", QStringLiteral("305")}, {"NOMBRE", QStringLiteral("Pago Fácil")},
                           {"CONVENIO", 1234}, {"COMISION", 2}, {"TITULAR", QStringLiteral("Consorcio")}});
        ASSERT_TRUE(dm.Bancos->post());
        dm.Bancos->append();
        Poner(*dm.Bancos, {{"CODIGO", 2}, {"EDIFICIO", 5}, {"NOMBRE", QStringLiteral("BANELCO")},
                           {"NUMERO", QStringLiteral("55")}});
        ASSERT_TRUE(dm.Bancos->post());
        ASSERT_TRUE(dm.Edificios->locate(QStringLiteral("COD"), {5}));
        dm.Edificios->edit();
        Poner(*dm.Edificios, {{"BANCO", 1}, {"INTXEXP", 3}, {"COL_DESC1", QStringLiteral("Expensas A")},
                              {"COL1_FIJO", true}});
        ASSERT_TRUE(dm.Edificios->post());
        ASSERT_TRUE(dm.Propietarios->locate(QStringLiteral("COD"), {5001}));
        dm.Propietarios->edit();
        Poner(*dm.Propietarios, {{"COEF1", 0.025}});
        ASSERT_TRUE(dm.Propietarios->post());
        dm.CtaEdificio->append();
        Poner(*dm.CtaEdificio, {{"EDIFICIO", 5}, {"PLANILLA", 3}, {"CUENTA", 0}, {"NOMBRE", QStringLiteral("Expensas comunes")},
                                {"DESCRIPCIO", QStringLiteral("Marzo 2026")}, {"FECHA", QDate(2026, 3, 1)},
                                {"VENCE", QDate(2026, 3, 10)}, {"VENCE2", QDate(2026, 3, 20)}, {"PRORRATEAR1", 10000}});
        ASSERT_TRUE(dm.CtaEdificio->post());
        fila(5001, 1000, 0);
        fila(5002, 2000, 500.5);
        fila(5003, 0, -100);
        dm.Liquidacion->setFilter(QStringLiteral("(Edificio = 5) and (Numero = 3) and (TipoCuenta = 0)"));
        dm.Liquidacion->setFiltered(true);
        dm.Liquidacion->first();
    }

    void fila(int propietario, double expensas, double anterior)
    {
        const double subtotal = expensas + anterior;
        dm.Liquidacion->append();
        Poner(*dm.Liquidacion, {{"EDIFICIO", 5}, {"NUMERO", 3}, {"TIPOCUENTA", 0}, {"PROPIETARI", propietario},
                                {"UNIDAD", QString::number(propietario % 1000)}, {"NOMBREPRO", QStringLiteral("Dueño %1").arg(propietario)},
                                {"FECHA", QDate(2026, 3, 1)}, {"VENCE", QDate(2026, 3, 10)}, {"TOTAL_EXPE", expensas},
                                {"SALDO_ANTE", anterior}, {"SUBTOTAL", subtotal}, {"REDONDEO", subtotal},
                                {"TOTAL_COL1", expensas / 4}, {"RECIBONRO", 120 + propietario % 1000}});
        ASSERT_TRUE(dm.Liquidacion->post());
    }

    DisenoDeBoletas &diseno(const char *nombre)
    {
        DisenoDeBoletas *d = RegistroDeDisenos::instancia().buscar(QString::fromLatin1(nombre));
        EXPECT_NE(d, nullptr) << nombre;
        return *d;
    }
};
