#include "common/ComboQueSeVuelveALeer.h"
#include "platform/db/storage/Database.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

// A drop-down whose read failed is filled again once the tables are free: the item the user chose
// meanwhile stays chosen while it is offered, and the open window is told whether its choice
// changed; a window put away is told nothing.
TEST(ComboQueSeVuelveALeer, AlLlenarseOtraVezConservaLaEleccionYAvisaSiCambio)
{
    CarpetaDePrueba carpeta;
    db::Database &base = *carpeta.dm().Database1;
    const struct {
        const char *caso;
        QStringList antes;
        int elegido; // chosen by the user once the first filling showed
        QStringList despues;
        bool elegirElPrimero, visible;
        QString eleccion;
        QList<bool> avisos;
    } casos[] = {
        {"la elegida sigue", {"Todos", "A"}, 1, {"Todos", "A", "B"}, true, true, "A", {false}},
        {"la elegida ya no está", {"A", "B"}, 1, {"A", "C"}, true, true, "A", {true}},
        {"nada leído antes", {}, -1, {"A", "B"}, true, true, "A", {true}},
        {"ninguna sin el primero", {}, -1, {"A", "B"}, false, true, "", {false}},
        {"ventana guardada", {}, -1, {"A"}, true, false, "A", {}},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.caso);
        QWidget ventana;
        QComboBox combo(&ventana);
        if (caso.visible)
            ventana.show();
        QStringList items = caso.antes;
        int lecturas = 0;
        QList<bool> avisos;
        LlenarComboYVolverALeer(combo, base, [&] {
            for (const QString &item : std::as_const(items))
                combo.addItem(item, item);
            return ++lecturas > 1;
        }, [&avisos](bool otra) { avisos << otra; }, caso.elegirElPrimero);
        combo.setCurrentIndex(caso.elegido);
        items = caso.despues;
        avisos.clear();
        Q_EMIT base.tablesFreed();
        ASSERT_TRUE(QTest::qWaitFor([&lecturas] { return lecturas == 2; }));
        EXPECT_EQ(combo.currentText(), caso.eleccion);
        EXPECT_EQ(combo.count(), caso.despues.size());
        EXPECT_EQ(avisos, caso.avisos);
    }
}
