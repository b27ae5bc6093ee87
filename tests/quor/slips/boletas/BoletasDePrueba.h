#pragma once

#include "quor/foundation/datos/TDM1.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QDate>

#include <gtest/gtest.h>

// Building 7 "Torre Norte" (owners 7001 to 7003, accounts 0 and 1) with 3 % monthly interest,
// its collection account 1 of slip type `tipo` and agreement 123, and sheet 4 of account 0
// "Expensas Marzo" ("Marzo 2026") due 10/03/2026 and 20/03/2026, current in `CtaEdificio`.
// Liquidation rows are written as plain rows.
class BoletasDePrueba : public ::testing::Test
{
protected:
    using Valores = QList<std::pair<QString, QVariant>>;
    static QString q(const char *texto) { return QString::fromUtf8(texto); }

    BoletasDePrueba()
    {
        carpeta.agregarEdificio(7, q("Torre Norte"), 3);
        Agregar(dm.Bancos, {{q("CODIGO"), 1}, {q("EDIFICIO"), 7}, {q("NUMERO"), q("303")}, {q("CONVENIO"), 123}});
        Cambiar(dm.Edificios, {7}, {{q("BANCO"), 1}, {q("INTXEXP"), 3}, {q("DIRECCION"), q("Mitre 220")}});
        hoja(4, 0);
    }

    static void Agregar(db::Table *t, const Valores &valores)
    {
        ASSERT_TRUE(t->append());
        for (const auto &[campo, v] : valores)
            ASSERT_TRUE(t->fieldByName(campo)->setValue(v)) << campo.toStdString();
        ASSERT_TRUE(t->post()) << t->lastError().message.toStdString();
    }
    static void Cambiar(db::Table *t, const QVariantList &clave, const Valores &valores)
    {
        ASSERT_TRUE(t->findKey(clave));
        ASSERT_TRUE(t->edit());
        for (const auto &[campo, v] : valores)
            ASSERT_TRUE(t->fieldByName(campo)->setValue(v)) << campo.toStdString();
        ASSERT_TRUE(t->post()) << t->lastError().message.toStdString();
    }

    // The collection account's slip type and agreement, and more of its columns.
    void banco(const char *tipo, double convenio = 123, const Valores &mas = {})
    {
        Cambiar(dm.Bancos, {1}, Valores{{q("NUMERO"), q(tipo)}, {q("CONVENIO"), convenio}} + mas);
    }
    // A sheet of building 7 made current, `Edificios` on its building.
    void hoja(int planilla, int cuenta, const Valores &mas = {})
    {
        Agregar(dm.CtaEdificio, Valores{{q("EDIFICIO"), 7}, {q("PLANILLA"), planilla}, {q("CUENTA"), cuenta},
                                        {q("NOMBRE"), cuenta ? q("Extraordinaria") : q("Expensas Marzo")},
                                        {q("DESCRIPCIO"), q("Marzo 2026")}, {q("VENCE"), kVence}, {q("VENCE2"), kVence2}}
                    + mas);
        mostrarHoja(planilla, cuenta);
    }
    void mostrarHoja(int planilla, int cuenta)
    {
        ASSERT_TRUE(dm.CtaEdificio->locate(q("EDIFICIO;CUENTA;PLANILLA"), {7, cuenta, planilla}));
        ASSERT_TRUE(dm.Edificios->findKey({7}));
    }
    // The liquidation row of owner 7000 + `unidad` in sheet `planilla` of account `cuenta`; SUBTOTAL
    // is the sum of the four amounts unless `mas` gives it.
    void fila(int unidad, double expensa, double anterior = 0, double intereses = 0, double gastos = 0,
              const Valores &mas = {}, int planilla = 4, int cuenta = 0)
    {
        Agregar(dm.Liquidacion, Valores{{q("EDIFICIO"), 7}, {q("NUMERO"), planilla}, {q("TIPOCUENTA"), cuenta},
                                        {q("PROPIETARI"), 7000 + unidad}, {q("UNIDAD"), QString::number(unidad)},
                                        {q("NOMBREPRO"), q("Propietario %1").arg(unidad)}, {q("FECHA"), kVence},
                                        {q("VENCE"), kVence}, {q("TOTAL_EXPE"), expensa}, {q("SALDO_ANTE"), anterior},
                                        {q("INTERESES"), intereses}, {q("GASTOS_EXT"), gastos},
                                        {q("SUBTOTAL"), expensa + anterior + intereses + gastos}}
                    + mas);
    }
    // `Liquidacion` filtered to the current sheet's rows, as the dispatch leaves it.
    void filtrar()
    {
        dm.Liquidacion->setFilter(q("(Edificio = 7) and (Numero = %1) and (TipoCuenta = %2)")
                                      .arg(dm.CtaEdificio->fieldByName(q("PLANILLA"))->asString(),
                                           dm.CtaEdificio->fieldByName(q("CUENTA"))->asString()));
        dm.Liquidacion->setFiltered(true);
        dm.Liquidacion->first();
    }

    static inline const QDate kVence{2026, 3, 10};
    static inline const QDate kVence2{2026, 3, 20};

    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
};
