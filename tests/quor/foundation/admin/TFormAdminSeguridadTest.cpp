/*
 * Drives the password controls of the administration window and checks their effect on the
 * Seguridad table, on the global PasswordEncriptado and on the access gate. Configuring with
 * SpeedButton5 unlocks the switch and shows btnGuardar once the password is accepted, and
 * btnGuardar then stores the switch in ESTADO. The fixture's helpers type into the window, run the
 * gate with scripted answers and read the stored row back.
 */
#include "quor/foundation/admin/TFormAdmin.h"

#include "quor/foundation/admin/ClaveDeAcceso.h"
#include "quor/foundation/admin/Encript.h"
#include "quor/foundation/admin/EstadoDeSeguridad.h"
#include "quor/foundation/admin/PuertaDeAcceso.h"
#include "quor/foundation/admin/TFormCambiarPassword.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/ClavesRespondidas.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A data folder with its tables open and no password in use, the state of a fresh start.
class SeguridadTest : public ::testing::Test
{
protected:
    // The global outlives a test, so it is cleared on both sides to keep one test's password from
    // reaching the next.
    SeguridadTest() { PasswordEncriptado.clear(); }
    ~SeguridadTest() override { PasswordEncriptado.clear(); }

    // Opens the table just for this read and closes it again; the security data is taken from the
    // first row.
    QString campo(const char *nombre)
    {
        db::Table *tabla = carpeta.dm().Seguridad;
        EXPECT_TRUE(tabla->open());
        tabla->first();
        const QString valor = tabla->fieldByName(QString::fromLatin1(nombre))->asString();
        tabla->close();
        return valor;
    }
    // What the gate does with `respuestas`: whether it let through and how often it asked.
    std::pair<bool, int> puerta(QStringList respuestas)
    {
        // The answers replace the password prompt while this object lives. The count separates a
        // gate that is open, (true, 0), from one passed with a right answer, (true, 1).
        ClavesRespondidas claves(std::move(respuestas));
        const bool paso = PuertaDeAcceso();
        return {paso, claves.preguntas()};
    }
    // A failed ASSERT leaves only this helper, not the test that called it.
    void configurar(TFormAdmin &ventana, const QString &texto)
    {
        // The button starts disabled and typing enables it, so the text has to go in before the
        // click.
        ventana.EditPassword->clear();
        QTest::keyClicks(ventana.EditPassword, texto);
        ASSERT_TRUE(ventana.SpeedButton5->isEnabled());
        ventana.SpeedButton5->click();
    }

    CarpetaDePrueba carpeta;
};

} // namespace

TEST_F(SeguridadTest, FirstPasswordIsAskedTwiceAndGuardarEnablesTheGate)
{
    TFormAdmin ventana;
    ventana.show();
    EXPECT_FALSE(ventana.CBPasswordEnabled->isChecked());
    EXPECT_FALSE(ventana.CBPasswordEnabled->isEnabled());
    EXPECT_FALSE(ventana.LabelChangePass->isEnabled());
    EXPECT_TRUE(ventana.btnGuardar->isHidden());
    EXPECT_FALSE(ventana.SpeedButton5->isEnabled());
    EXPECT_EQ(puerta({}), std::pair(true, 0)) << "switch off: no gate asks";

    {
        // With no password stored, the text in the field does not count: the new password and its
        // repetition come from these two prompts, so clave1 is stored and not cualquiera.
        ClavesRespondidas claves({"clave1", "clave1"});
        configurar(ventana, "cualquiera");
        EXPECT_EQ(claves.preguntas(), 2);
    }
    EXPECT_TRUE(ventana.CBPasswordEnabled->isEnabled());
    EXPECT_TRUE(ventana.LabelChangePass->isEnabled());
    EXPECT_FALSE(ventana.btnGuardar->isHidden());

    const QString guardado = campo("PASSWORD");
    EXPECT_FALSE(guardado.isEmpty());
    EXPECT_FALSE(guardado.contains("clave1"));
    EXPECT_FALSE(Desencriptar(guardado).contains("clave1"));
    EXPECT_TRUE(PasswordCorrecto("clave1", guardado));

    ventana.CBPasswordEnabled->setChecked(true);
    ventana.btnGuardar->click();
    // ESTADO can be decrypted back to its word, while PASSWORD can only be compared through
    // PasswordCorrecto.
    EXPECT_EQ(Desencriptar(campo("ESTADO")), "ENABLED");
    // Saving locks the window again, back to how it was before a password was accepted.
    EXPECT_TRUE(ventana.btnGuardar->isHidden());
    EXPECT_FALSE(ventana.CBPasswordEnabled->isEnabled());
    EXPECT_TRUE(ventana.EditPassword->text().isEmpty());

    EXPECT_EQ(puerta({"clave2"}), std::pair(false, 1)) << "a wrong password, refused without a message";
    EXPECT_EQ(puerta({""}), std::pair(false, 1));
    EXPECT_EQ(puerta({"clave1"}), std::pair(true, 1));

    // Emptying the global imitates a new run, which has to recover the state from the table.
    PasswordEncriptado.clear();
    EXPECT_TRUE(CargarEstadoPassword()) << "the next start reads the switch on";
    EXPECT_EQ(puerta({"clave1"}), std::pair(true, 1));
}

TEST_F(SeguridadTest, FirstPasswordsThatDifferAreReportedAndNothingIsStored)
{
    TFormAdmin ventana;
    // Catches the message boxes, which are separate from the password prompts that
    // ClavesRespondidas answers.
    ui::ScriptedAnswers respuestas;
    {
        ClavesRespondidas claves({"una", "otra"});
        configurar(ventana, "x");
    }
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, "La contraseña nueva y su repetición no coinciden.");
    EXPECT_TRUE(campo("PASSWORD").isEmpty());
    EXPECT_TRUE(ventana.btnGuardar->isHidden());
    EXPECT_TRUE(PasswordEncriptado.isEmpty());
}

TEST_F(SeguridadTest, AfterConfigurarTheGatesAskWhileDisabledUntilGuardarUnticked)
{
    // The storage functions prepare a password with the switch off, before the window is built and
    // reads it.
    ASSERT_TRUE(GuardarPassword(HashDePassword("clave1")));
    QString guardado;
    ASSERT_TRUE(GuardarEstadoPassword(false, guardado));

    TFormAdmin ventana;
    EXPECT_FALSE(ventana.CBPasswordEnabled->isChecked());
    EXPECT_EQ(puerta({}), std::pair(true, 0));

    // A refused password leaves the window locked, yet the gate goes from (true, 0) to asking. It
    // compares with the stored hash and not with the text typed here, so incorrecta fails and
    // clave1 passes.
    configurar(ventana, "incorrecta");
    EXPECT_FALSE(ventana.CBPasswordEnabled->isEnabled());
    EXPECT_TRUE(ventana.btnGuardar->isHidden());
    EXPECT_EQ(puerta({"incorrecta"}), std::pair(false, 1));
    EXPECT_EQ(puerta({"clave1"}), std::pair(true, 1)) << "the stored password, although the switch is off";

    configurar(ventana, "clave1");
    ASSERT_FALSE(ventana.btnGuardar->isHidden());
    EXPECT_EQ(puerta({"clave1"}), std::pair(true, 1));
    // The switch was already off in the table; saving it again is what stops the gate from asking.
    ventana.CBPasswordEnabled->setChecked(false);
    ventana.btnGuardar->click();
    EXPECT_EQ(Desencriptar(campo("ESTADO")), "DISABLED");
    EXPECT_EQ(puerta({}), std::pair(true, 0));
}

TEST_F(SeguridadTest, ChangingThePasswordChecksTheOldOneAndTheRepetition)
{
    ASSERT_TRUE(GuardarPassword(HashDePassword("vieja")));
    TFormAdmin ventana;
    configurar(ventana, "vieja");
    ASSERT_TRUE(ventana.LabelChangePass->isEnabled());
    TFormCambiarPassword *dialogo = ventana.FormCambiar;

    const struct {
        const char *anterior, *nueva, *repetida, *mensaje;
    } rechazos[] = {
        {"mala", "nueva", "nueva", "La contraseña anterior no es correcta."},
        {"vieja", "nueva", "nuevo", "La contraseña nueva y su repetición no coinciden."},
    };
    // Each case breaks one check: the first has a wrong old password with a matching repetition,
    // the second a right old password with a differing one. Fresh ScriptedAnswers restart the
    // message count at zero for each.
    for (const auto &r : rechazos) {
        ui::ScriptedAnswers respuestas;
        dialogo->EditAnterior->setText(QString::fromUtf8(r.anterior));
        dialogo->EditNueva->setText(QString::fromUtf8(r.nueva));
        dialogo->EditNueva2->setText(QString::fromUtf8(r.repetida));
        dialogo->BitBtn1->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, QString::fromUtf8(r.mensaje));
        EXPECT_TRUE(PasswordCorrecto("vieja", campo("PASSWORD")));
    }

    ui::ScriptedAnswers respuestas;
    // The click on LabelChangePass opens a modal dialog and does not return until it closes. The
    // filling is therefore queued beforehand and runs inside the dialog's own event loop; queued
    // after the click, it would never run.
    QTimer::singleShot(0, [] {
        auto *d = qobject_cast<TFormCambiarPassword *>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        // The rejected attempts left text in these fields, and the keys typed next would be added
        // to it.
        EXPECT_TRUE(d->EditAnterior->text().isEmpty()) << "emptied when shown";
        QTest::keyClicks(d->EditAnterior, "vieja");
        QTest::keyClicks(d->EditNueva, "nueva");
        QTest::keyClicks(d->EditNueva2, "nueva");
        d->BitBtn1->click();
    });
    ventana.LabelChangePass->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, "La contraseña ha sido cambiada");
    EXPECT_EQ(ventana.EditPassword->text(), "nueva");
    EXPECT_TRUE(PasswordCorrecto("nueva", campo("PASSWORD")));
    EXPECT_FALSE(campo("PASSWORD").contains("nueva"));
    EXPECT_EQ(puerta({"vieja"}), std::pair(false, 1)) << "the gates of the same run ask the new one at once";
    EXPECT_EQ(puerta({"nueva"}), std::pair(true, 1));
}

TEST_F(SeguridadTest, WithoutTheSecurityTableNothingIsAskedOrStored)
{
    TFormAdmin ventana;
    // The table goes away after the window was built, so the window must cope with losing it while
    // in use.
    ASSERT_TRUE(carpeta.dm().Database1->dropTable("seguridad.db"));
    EXPECT_FALSE(HaySeguridad());
    // No scripted prompts are in place here, so this has to return without asking for a password.
    configurar(ventana, "x");
    EXPECT_TRUE(ventana.btnGuardar->isHidden());
    EXPECT_TRUE(PasswordEncriptado.isEmpty());
    // A missing table reads as the switch being off.
    EXPECT_FALSE(CargarEstadoPassword());
}
