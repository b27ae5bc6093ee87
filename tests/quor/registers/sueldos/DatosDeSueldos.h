/*
 * Gives the pay tests a common starting point in a fresh data folder. SetUp writes the rows in
 * order of dependence: building and task first, then the caretaker who refers to both, then the
 * concepts. Tests work on the current row of each table, so a helper that moves a cursor also
 * changes what Valor reads next.
 */
#pragma once

#include "quor/foundation/datos/TDM1.h"
#include "quor/registers/sueldos/Conceptos.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

// A data folder with building 5 of category 2, task 1 paying 1500 in that category, caretaker 1
// of building 5 on task 1 standing current, and the pay concepts a slip needs.
class DatosDeSueldos : public ::testing::Test
{
protected:
    // ASSERT_TRUE leaves only this helper: a refused value marks the test as failed, but the
    // caller carries on.
    static void Poner(db::Table *t, const char *campo, const QVariant &valor)
    {
        ASSERT_TRUE(t->fieldByName(QString::fromLatin1(campo))->setValue(valor)) << campo;
    }
    static QVariant Valor(db::Table *t, const char *campo) { return t->fieldByName(QString::fromLatin1(campo))->value(); }

    void SetUp() override
    {
        ASSERT_TRUE(dm.Edificios->findKey({5}));
        ASSERT_TRUE(dm.Edificios->edit());
        Poner(dm.Edificios, "CATEGORIA", 2);
        ASSERT_TRUE(dm.Edificios->post());
        ASSERT_TRUE(dm.Tareas->append());
        Poner(dm.Tareas, "CODIGO", 1);
        Poner(dm.Tareas, "DESCRIPCION", QStringLiteral("Encargado permanente con vivienda"));
        // Gives 1000, 1500, 3000 and 4000. All four differ, so pay taken from a wrong category
        // shows up.
        for (int c = 1; c <= 4; ++c)
            Poner(dm.Tareas, QStringLiteral("CAT%1").arg(c).toLatin1().constData(), c == 2 ? 1500.0 : 1000.0 * c);
        ASSERT_TRUE(dm.Tareas->post());
        ASSERT_TRUE(dm.Admin->first());
        ASSERT_TRUE(dm.Admin->edit());
        Poner(dm.Admin, "NOMBRE", QStringLiteral("Administración Pérez"));
        Poner(dm.Admin, "DIRECCION", QStringLiteral("Buenos Aires"));
        ASSERT_TRUE(dm.Admin->post());
        encargado(QStringLiteral("Gómez, Juan"));
        // The fifth value goes with the column where the slip tests find the amount: 1 with
        // REM_CON_RET, 2 with REM_EXENTAS, 3 with DESCUENTOS.
        concepto({1, QStringLiteral("SUELDO BASICO"), 0, 0, 1, false, false});
        concepto({2, QStringLiteral("Antigüedad"), 0, 0, 1, false, false});
        concepto({3, QStringLiteral("Jubilación"), 11, 0, 3, false, true});
        concepto({4, QStringLiteral("Viáticos"), 0, 0, 2, true, false});
        concepto({5, QStringLiteral("REDONDEO"), 0, 0, 2, true, false});
    }

    // CODIGO is not set here; the tests count on the first caretaker being 1 and the next one 2.
    void encargado(const QString &nombre, int tarea = 1)
    {
        ASSERT_TRUE(dm.Encargados->append());
        Poner(dm.Encargados, "NOMBRE", nombre);
        Poner(dm.Encargados, "EDIFICIO", 5);
        Poner(dm.Encargados, "TAREA", tarea);
        ASSERT_TRUE(dm.Encargados->post());
    }

    void concepto(const DatosConcepto &datos) { AgregarConcepto(dm, datos); }

    // Must stay declared before dm, which is a reference taken from it during construction.
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();
};
