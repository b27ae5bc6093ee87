#include "tests/support/ListasCortadas.h"

#include <QComboBox>
#include <QDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString Corto = QStringLiteral("Todos");
const QString Largo = QString::fromUtf8("Consorcio Avenida Rivadavia 4850 Torre Norte, Ciudad Autónoma de Buenos Aires");

struct Llenado {
    const char *como;
    std::function<void(QComboBox &)> antes;   // before the window shows
    std::function<void(QComboBox &)> despues; // once it is up
};

} // namespace

// A combo box shows the whole name it holds however its window filled it: before showing it,
// once shown (as a window fills its boxes when it opens), again when a choice changes, or by
// changing an item's text; a window that gave it room for some characters only does not cut it.
TEST(ComboFit, ABoxShowsItsItemWholeHoweverItWasFilled)
{
    const Llenado llenados[] = {
        {"antes de mostrarse", [](QComboBox &c) { c.addItems({Corto, Largo}); }, {}},
        {"al mostrarse", {}, [](QComboBox &c) { c.addItems({Corto, Largo}); }},
        {"de nuevo", [](QComboBox &c) { c.addItem(Corto); },
         [](QComboBox &c) {
             c.clear();
             c.addItems({Corto, Largo});
         }},
        {"cambiando un texto", [](QComboBox &c) { c.addItems({Corto, Corto}); }, [](QComboBox &c) { c.setItemText(1, Largo); }},
    };
    for (const Llenado &llenado : llenados) {
        QDialog ventana;
        auto *fila = new QHBoxLayout(&ventana);
        fila->addWidget(new QLabel(QStringLiteral("Edificio:")));
        auto *combo = new QComboBox;
        combo->setMinimumContentsLength(20);
        fila->addWidget(combo);
        if (llenado.antes)
            llenado.antes(*combo);
        ventana.show();
        if (llenado.despues)
            llenado.despues(*combo);
        combo->setCurrentIndex(1);
        EXPECT_TRUE(QTest::qWaitFor([combo] { return TextosCortadosEnCombo(*combo).isEmpty(); }, 5000))
            << llenado.como << ": " << combo->width() << " px";
    }
}
