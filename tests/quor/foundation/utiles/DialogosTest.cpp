#include "quor/foundation/utiles/TFormBorrarMensaje.h"
#include "quor/foundation/utiles/TFormPedirPassword.h"
#include "quor/foundation/utiles/TFormReemplazarDialog.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// Runs `accion` on the modal dialog as soon as it is open.
template <typename Dialogo, typename Accion>
void alAbrirse(Accion accion)
{
    QTimer::singleShot(0, [accion] {
        auto *dialogo = qobject_cast<Dialogo *>(QApplication::activeModalWidget());
        ASSERT_NE(dialogo, nullptr);
        accion(dialogo);
    });
}

} // namespace

TEST(PedirPassword, AcceptedGivesTheTypedText)
{
    alAbrirse<TFormPedirPassword>([](TFormPedirPassword *d) {
        EXPECT_EQ(d->windowTitle(), "Seguridad");
        EXPECT_EQ(d->LabelIndicacion->text(), "Contraseña");
        EXPECT_EQ(d->EditPassword->echoMode(), QLineEdit::Password);
        EXPECT_EQ(d->EditPassword->maxLength(), 255);
        d->EditPassword->clear();
        QTest::keyClicks(d->EditPassword, "secreta");
        d->BtnAceptar->click();
    });
    QString valor;
    EXPECT_TRUE(PedirPassword("Seguridad", "Contraseña", "", valor));
    EXPECT_EQ(valor, "secreta");
}

TEST(PedirPassword, CancelledKeepsTheInitialValue)
{
    alAbrirse<TFormPedirPassword>([](TFormPedirPassword *d) {
        EXPECT_EQ(d->EditPassword->text(), "previa");
        QTest::keyClicks(d->EditPassword, "otra");
        d->BtnCancelar->click();
    });
    QString valor = "x";
    EXPECT_FALSE(PedirPassword("Seguridad", "Contraseña", "previa", valor));
    EXPECT_EQ(valor, "previa");
}

TEST(PedirPassword, EnterAccepts)
{
    alAbrirse<TFormPedirPassword>([](TFormPedirPassword *d) {
        QTest::keyClicks(d->EditPassword, "abc");
        QTest::keyClick(d->EditPassword, Qt::Key_Return);
    });
    QString valor;
    EXPECT_TRUE(PedirPassword("Seguridad", "Contraseña", "", valor));
    EXPECT_EQ(valor, "abc");
}

TEST(TFormBorrarMensaje, ShowsTheCallersQuestionOrTheDefault)
{
    TFormBorrarMensaje dialogo;
    EXPECT_EQ(dialogo.windowTitle(), "Confirmar la eliminación");
    EXPECT_EQ(dialogo.palette().color(QPalette::Window), ColorFormulario);

    alAbrirse<TFormBorrarMensaje>([](TFormBorrarMensaje *d) {
        EXPECT_EQ(d->LabelMsg->text(), "¿Está seguro de que desea eliminar este registro?");
        d->BtnSi->click();
    });
    EXPECT_EQ(dialogo.exec(), 6);

    dialogo.Mensaje = "¿Eliminar el reclamo 12?";
    alAbrirse<TFormBorrarMensaje>([](TFormBorrarMensaje *d) {
        EXPECT_EQ(d->LabelMsg->text(), "¿Eliminar el reclamo 12?");
        d->BtnNo->click();
    });
    EXPECT_EQ(dialogo.exec(), 7);
}

// Enter in the delete confirmation keeps the row: only "Si" deletes it.
TEST(TFormBorrarMensaje, EnterAnswersNo)
{
    TFormBorrarMensaje dialogo;
    alAbrirse<TFormBorrarMensaje>([](TFormBorrarMensaje *d) {
        EXPECT_TRUE(d->BtnNo->isDefault());
        QTest::keyClick(d, Qt::Key_Return);
    });
    EXPECT_EQ(dialogo.exec(), 7);
}

TEST(TFormReemplazarDialog, FocusGoesWhereTheAmountIsMissing)
{
    TFormReemplazarDialog dialogo;
    EXPECT_EQ(dialogo.windowTitle(), "Reemplazar");
    dialogo.show();
    EXPECT_EQ(dialogo.focusWidget(), dialogo.EditAnterior);
    dialogo.hide();

    dialogo.EditAnterior->setValue(150);
    dialogo.show();
    EXPECT_EQ(dialogo.focusWidget(), dialogo.EditNuevo);
    dialogo.hide();
}

TEST(TFormReemplazarDialog, EnterMovesFromThePreviousToTheNewAmountThenAccepts)
{
    TFormReemplazarDialog dialogo;
    dialogo.LabelGastoNro->setText("Gasto 3");
    alAbrirse<TFormReemplazarDialog>([](TFormReemplazarDialog *d) {
        QTest::keyClicks(d->EditAnterior, "1500.5");
        QTest::keyClick(d->EditAnterior, Qt::Key_Return);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(d->focusWidget(), d->EditNuevo);
        QTest::keyClicks(d->EditNuevo, "1750.25");
        QTest::keyClick(d->EditNuevo, Qt::Key_Return);
    });
    EXPECT_EQ(dialogo.exec(), QDialog::Accepted);
    EXPECT_DOUBLE_EQ(dialogo.EditAnterior->value(), 1500.5);
    EXPECT_DOUBLE_EQ(dialogo.EditNuevo->value(), 1750.25);
    EXPECT_EQ(dialogo.EditNuevo->text(), "1750.25");
}

TEST(TFormReemplazarDialog, CancelRejects)
{
    TFormReemplazarDialog dialogo;
    alAbrirse<TFormReemplazarDialog>([](TFormReemplazarDialog *d) { d->BtnCancelar->click(); });
    EXPECT_EQ(dialogo.exec(), QDialog::Rejected);
}
