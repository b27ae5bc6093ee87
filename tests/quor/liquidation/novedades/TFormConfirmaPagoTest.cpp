/*
 * Checks the payment confirmation dialog on its own, without a database: the texts it shows, that
 * its accept button follows the amount as it is typed, and that the accepted amount can be read
 * back from the edit.
 */
#include "quor/liquidation/novedades/TFormConfirmaPago.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Call it after show(): isVisible() is false for the labels of a window not yet shown, and the
// list would be empty.
QStringList TextosVisibles(const QWidget &w)
{
    QStringList textos;
    for (const QLabel *l : w.findChildren<QLabel *>())
        if (l->isVisible() && !l->text().isEmpty())
            textos << l->text();
    return textos;
}

} // namespace

TEST(TFormConfirmaPago, AceptaSoloUnImportePositivoYLoDevuelveEntero)
{
    TFormConfirmaPago dialogo;
    dialogo.LabelFechadePago->setText(q("15/03/2026"));
    dialogo.EditMonto->setValue(1234567.89);
    dialogo.show();
    EXPECT_EQ(dialogo.windowTitle(), q("Forma de de pago"));
    const QStringList textos = TextosVisibles(dialogo);
    for (const char *t : {"Pagos a terceros en efectivo", "Importe pagado:", "Fecha de Pago:", "15/03/2026"})
        EXPECT_TRUE(textos.contains(q(t))) << t;
    // The largest amount is read whole.
    EXPECT_EQ(dialogo.EditMonto->text(), q("1234567.89"));
    EXPECT_GE(dialogo.EditMonto->width(), dialogo.EditMonto->fontMetrics().horizontalAdvance(q("1234567.89")));
    EXPECT_TRUE(dialogo.BtnAceptar->isEnabled());
    dialogo.EditMonto->clear();
    QTest::keyClicks(dialogo.EditMonto, q("0"));
    EXPECT_FALSE(dialogo.BtnAceptar->isEnabled());
    // The keys are added to the "0" already typed, giving "0.5": the button must come back while
    // typing, without leaving the edit.
    QTest::keyClicks(dialogo.EditMonto, q(".5"));
    EXPECT_TRUE(dialogo.BtnAceptar->isEnabled());
    QTest::mouseClick(dialogo.BtnAceptar, Qt::LeftButton);
    EXPECT_EQ(dialogo.result(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialogo.EditMonto->value(), 0.5);
}
