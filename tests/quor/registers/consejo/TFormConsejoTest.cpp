/*
 * Sends mail to council members from their window and checks the link it would open. Members are
 * added to the table before the window is shown, and links are collected in a list instead of
 * reaching a mail program. An address that is not valid is skipped when writing to all, but stops
 * the sending when it belongs to the only recipient.
 */
#include "platform/ui/ScriptedAnswers.h"
#include "quor/registers/consejo/TFormConsejo.h"
#include "quor/registers/consejo/TFormConsejoABM.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

class VentanaConsejo : public ::testing::Test
{
protected:
    void SetUp() override
    {
        FormConsejoABM = new TFormConsejoABM;
        FormConsejo = ventana = new TFormConsejo;
        ventana->AbrirEnlace = [this](const QString &enlace) { enlaces << enlace; };
    }
    // FormConsejo and ventana point to the same window, so it is deleted once. The globals are
    // cleared to leave no dangling pointers for the next test, and carpeta, a member, outlives
    // both windows.
    void TearDown() override
    {
        delete ventana;
        delete FormConsejoABM;
        FormConsejo = nullptr;
        FormConsejoABM = nullptr;
    }
    void miembro(const QString &nombre, const QString &mail)
    {
        db::Table *c = carpeta.dm().Consejo;
        ASSERT_TRUE(c->append());
        c->fieldByName(QStringLiteral("CONSORCIO"))->setValue(5);
        c->fieldByName(QStringLiteral("NOMBRE"))->setValue(nombre);
        c->fieldByName(QStringLiteral("MAIL"))->setValue(mail);
        ASSERT_TRUE(c->post());
    }

    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TFormConsejo *ventana = nullptr;
    QStringList enlaces;
};

} // namespace

TEST_F(VentanaConsejo, ATodosEscribeALasDireccionesValidasCadaUnaConPuntoYComa)
{
    miembro(QStringLiteral("Ana"), QStringLiteral("a@correo.com"));
    miembro(QStringLiteral("Beto"), QStringLiteral("no es un mail"));
    miembro(QStringLiteral("Carla"), QStringLiteral("b@correo.com.ar"));
    ventana->show();
    EXPECT_EQ(ventana->DBGrid1->rowCountShown(), 3);
    ventana->CBTodos->setChecked(true);
    ventana->BtnEnviar->click();
    // Beto's text is not an address and is left out; the last address also carries its semicolon.
    EXPECT_EQ(enlaces, QStringList{QStringLiteral("mailto:a@correo.com;b@correo.com.ar;")});
}

TEST_F(VentanaConsejo, UnMiembroConMailInvalidoNoAbreNada)
{
    miembro(QStringLiteral("Beto"), QStringLiteral("no es un mail"));
    ventana->show();
    ui::ScriptedAnswers respuestas;
    // CBTodos is not ticked, so the mail goes to the current member, and Beto is the only row.
    ventana->BtnEnviar->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("El mail no es válido."));
    EXPECT_TRUE(enlaces.isEmpty());
}
