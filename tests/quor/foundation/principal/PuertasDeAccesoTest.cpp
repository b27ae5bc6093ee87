/*
 * Checks which commands ask for the access password before they run. DeclararComandosMain sets the
 * commands up, the test gives three of them an action that counts runs, and ClavesRespondidas
 * supplies the typed password and counts the questions.
 */
#include "quor/foundation/admin/ClaveDeAcceso.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/ComandosMain.h"
#include "tests/support/ClavesRespondidas.h"
#include "tests/support/EntornoQuor.h"

#include <gtest/gtest.h>

// The accounting commands of the main window go through the access-password gate; the others do not.
TEST(PuertasDeAcceso, TheAccountingCommandsAskThePasswordInUse)
{
    EntornoQuor entorno;
    // With the data available, a refusal can only come from the password gate.
    DatosOK = true;
    DeclararComandosMain();
    Comandos &registro = Comandos::instancia();
    int abiertas = 0;
    const QStringList ids = {"TFormContable", "TFormConsultaContable", "TFormEdificios"};
    for (const QString &id : ids)
        registro.registrar(id, [&] { ++abiertas; });

    PasswordEncriptado = HashDePassword("contable");
    for (const QString &id : ids.mid(0, 2)) {
        {
            // The inner block ends this set of answers before the next one is created.
            ClavesRespondidas claves({"otra"});
            EXPECT_FALSE(registro.ejecutar(id));
            EXPECT_EQ(claves.preguntas(), 1) << id.toStdString();
        }
        ClavesRespondidas claves({"contable"});
        EXPECT_TRUE(registro.ejecutar(id));
    }
    // One run for each accounting command; the wrong passwords added none.
    EXPECT_EQ(abiertas, 2);
    {
        ClavesRespondidas claves({"contable"});
        EXPECT_TRUE(registro.ejecutar("TFormEdificios"));
        EXPECT_EQ(claves.preguntas(), 0);
    }
    // With no password in use, the gate opens without asking.
    PasswordEncriptado.clear();
    {
        ClavesRespondidas claves({"contable"});
        EXPECT_TRUE(registro.ejecutar("TFormContable"));
        EXPECT_EQ(claves.preguntas(), 0);
    }
    // The actions refer to the local counter, so they must leave the registry before the test
    // returns.
    for (const QString &id : ids)
        registro.registrar(id, {});
}
