#pragma once

#include "quor/foundation/datos/TDM1.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

// Building 5 with the prorated columns "A" and "B" (and a fixed third one), rubros 1
// "ADMINISTRACION" (sub-account "Honorarios") and 2 "MANTENIMIENTO" (sub-account "Luz"), and
// helpers to write sheets and lines as plain rows.
class PlanillaDePrueba : public ::testing::Test
{
protected:
    PlanillaDePrueba();

    using Valores = QList<std::pair<QString, QVariant>>;
    static void Agregar(db::Table *t, const Valores &valores);
    // A sheet row of building 5 (not through the window) made current with its lines shown.
    void hoja(int planilla, int cuenta = 0, const Valores &mas = {});
    // A line of sheet `planilla` (account 0) as a plain row.
    void linea(int planilla, int rubro, double item, double col1, const Valores &mas = {});
    QVariant valor(db::Table *t, const char *campo) const;
    bool irALinea(int rubro, double item);

    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();
};
