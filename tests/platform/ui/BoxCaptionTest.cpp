#include "platform/ui/BoxCaption.h"

#include <QFormLayout>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *text) { return QString::fromUtf8(text); };

} // namespace

// A box is named by the label the user sees beside it, however its window lays it out: the label
// whose buddy it is, its form row's label (a row of several controls too), the nearest label
// before it in its grid row (past another box of the row), else the nearest label above it in its
// grid column; mnemonic marks and the closing colon do not show in its name.
TEST(BoxCaption, ABoxIsNamedByTheLabelBesideIt)
{
    QWidget window;
    auto *column = new QVBoxLayout(&window);

    auto *form = new QFormLayout;
    auto *days = new QLineEdit;
    form->addRow(q("Período (&días):"), days);
    auto *line = new QHBoxLayout;
    auto *rate = new QLineEdit;
    line->addWidget(rate);
    line->addWidget(new QLabel(q("%")));
    form->addRow(q("Interés:"), line);
    column->addLayout(form);

    auto *grid = new QGridLayout;
    grid->addWidget(new QLabel(q("Otros egresos 1")), 0, 0);
    auto *text = new QLineEdit;
    auto *amount = new QLineEdit;
    grid->addWidget(text, 0, 1);
    grid->addWidget(amount, 0, 2);
    grid->addWidget(new QLabel(q("Valores:")), 1, 3);
    auto *value = new QLineEdit;
    grid->addWidget(new QLineEdit, 2, 2);
    grid->addWidget(value, 2, 3);
    column->addLayout(grid);

    auto *buddy = new QLabel(q("&Legajo:"));
    auto *file = new QLineEdit;
    buddy->setBuddy(file);
    column->addWidget(file);
    column->addWidget(buddy);
    auto *alone = new QLineEdit;
    column->addWidget(alone);

    EXPECT_EQ(ui::captionOf(*days), q("Período (días)"));
    EXPECT_EQ(ui::captionOf(*rate), q("Interés"));
    EXPECT_EQ(ui::captionOf(*text), q("Otros egresos 1"));
    EXPECT_EQ(ui::captionOf(*amount), q("Otros egresos 1"));
    EXPECT_EQ(ui::captionOf(*value), q("Valores"));
    EXPECT_EQ(ui::captionOf(*file), q("Legajo"));
    EXPECT_EQ(ui::captionOf(*alone), QString());
    EXPECT_EQ(ui::withCaption(q("Legajo"), q("'x' no es un número entero.")), q("Legajo: 'x' no es un número entero."));
    EXPECT_EQ(ui::withCaption(QString(), q("'x' no es un número entero.")), q("'x' no es un número entero."));
    // A message that names its box says it once; one that only names a kind of value keeps the caption.
    const struct { const char *caption, *message, *told; } casos[] = {
        {"Importe", "Falta el importe: la casilla no puede quedar vacía.", "Falta el importe: la casilla no puede quedar vacía."},
        {"Monto", "Falta el importe: la casilla no puede quedar vacía.", "Monto: Falta el importe: la casilla no puede quedar vacía."},
        {"Fecha", "'31/02/2026' no es una fecha válida.", "Fecha: '31/02/2026' no es una fecha válida."},
        {"Código", "No se puede ingresar códigos negativos.", "Código: No se puede ingresar códigos negativos."},
        {"Número", "Falta el número: la casilla admite de 1 a 9999.", "Falta el número: la casilla admite de 1 a 9999."},
        {"Importe total", "Falta el importe: la casilla no puede quedar vacía.", "Importe total: Falta el importe: la casilla no puede quedar vacía."},
    };
    for (const auto &c : casos)
        EXPECT_EQ(ui::withCaption(q(c.caption), q(c.message)), q(c.told)) << c.caption;
}
