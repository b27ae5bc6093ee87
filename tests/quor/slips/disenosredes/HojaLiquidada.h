#pragma once

#include "quor/slips/boletas/DisenoDeBoletas.h"
#include "quor/slips/boletas/RegistroDeDisenos.h"
#include "quor/slips/disenosredes/InstalarDisenosDeRedes.h"
#include "tests/quor/slips/boletas/BoletasDePrueba.h"

// Sheet 4 of building 7 liquidated for its three owners: 7001 owes 1,000.00 (column 1
// "Expensas A", fixed, 250.00 of 10,000.00 prorated at a coefficient of 0.025), 7002 2,500.50
// with a previous balance, 7003 has a credit of 100.00. The slip type carries agreement 1234
// and a 2 % commission; the building has the Banelco number 55.
class HojaLiquidada : public BoletasDePrueba
{
protected:
    static void SetUpTestSuite() { InstalarDisenosDeRedes(); }

    HojaLiquidada()
    {
        banco("305", 1234, {{q("COMISION"), 2}, {q("TITULAR"), q("Consorcio Torre Norte")}});
        Agregar(dm.Bancos, {{q("CODIGO"), 2}, {q("EDIFICIO"), 7}, {q("NOMBRE"), q("BANELCO")}, {q("NUMERO"), q("55")}});
        Cambiar(dm.Edificios, {7}, {{q("COL_DESC1"), q("Expensas A")}, {q("COL1_FIJO"), true}});
        Cambiar(dm.Propietarios, {7001}, {{q("COEF1"), 0.025}});
        EXPECT_TRUE(dm.CtaEdificio->edit());
        dm.CtaEdificio->fieldByName(q("PRORRATEAR1"))->setValue(10000);
        EXPECT_TRUE(dm.CtaEdificio->post());
        fila(1, 1000, 0, 0, 0, {{q("REDONDEO"), 1000}, {q("TOTAL_COL1"), 250}, {q("RECIBONRO"), 121}});
        fila(2, 2000, 500.5, 0, 0, {{q("REDONDEO"), 2500.5}, {q("TOTAL_COL1"), 500}, {q("RECIBONRO"), 122}});
        fila(3, 0, -100, 0, 0, {{q("REDONDEO"), -100}, {q("RECIBONRO"), 123}});
        filtrar();
    }

    DisenoDeBoletas &diseno(const char *nombre)
    {
        DisenoDeBoletas *d = RegistroDeDisenos::instancia().buscar(QString::fromLatin1(nombre));
        EXPECT_NE(d, nullptr) << nombre;
        return *d;
    }
};
