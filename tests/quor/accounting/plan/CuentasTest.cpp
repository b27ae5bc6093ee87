/*
 * Tests the accounts window through its real controls, together with the function that generates
 * account codes. The fixture opens the window over a test folder, fills it in as a person would
 * and reads the results from the Accounts table the window is bound to. ScriptedAnswers replies to
 * the message boxes and records their texts, so it has to exist before the click that raises them.
 * The tests cover refused and accepted entries, deletion with and without balances, code
 * generation, the printed list, and operations that fail midway.
 */
#include "platform/db/Abort.h"
#include "platform/db/storage/Database.h"
#include "platform/ui/DBCheckBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/plan/GeneradorDeCodigos.h"
#include "quor/accounting/plan/TFormAccounts.h"
#include "tests/OtraSesion.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/TextoDeVistaPrevia.h"
#include "tests/support/VentanaActiva.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

class VentanaDeCuentas : public ::testing::Test
{
protected:
    // A constructor cannot use the ASSERT macros, which return from the function, so the check on
    // the window is an EXPECT.
    VentanaDeCuentas()
    {
        carpeta.agregarEdificio(9, q("Nueve"), 0);
        // Accounts 2 and 3 of building 9 get the codes "2" and "3", which later tests use as codes
        // already taken or as proof that nothing was recoded.
        for (int numero : {2, 3})
            agregarCuenta(9, numero, q("%1").arg(numero), false);
        // The typed keys depend on keyboard focus, so the window has to be active before a test
        // begins.
        ventana.show();
        ventana.activateWindow();
        EXPECT_TRUE(EsperarVentanaActiva(&ventana));
    }

    TDM1 &dm() { return carpeta.dm(); }
    // Reads the row the table stands on, so a test places it with findKey first or relies on where
    // the window left it.
    QVariant valor(const char *campo) { return dm().Accounts->fieldByName(q(campo))->value(); }
    // Writes straight to the table without using the window, so a test can set up accounts without
    // filling in its form.
    void agregarCuenta(int edificio, int numero, const QString &codigo, bool bancaria)
    {
        db::Table &t = *dm().Accounts;
        ASSERT_TRUE(t.append());
        t.fieldByName(q("EDIFICIO"))->setValue(edificio);
        t.fieldByName(q("NUMERO"))->setValue(numero);
        t.fieldByName(q("CODIGO"))->setValue(codigo);
        t.fieldByName(q("NOMBRE"))->setValue(q("Cuenta %1").arg(numero));
        t.fieldByName(q("CTACTE"))->setValue(bancaria);
        ASSERT_TRUE(t.post()) << t.lastError().message.toStdString();
    }
    static void escribir(ui::DBEdit *edit, const QString &texto)
    {
        // Selecting the old text makes the typed text replace it. An empty text types nothing, so
        // the edit then keeps what it held.
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, texto);
    }
    // "Agregar" and what a person types; the building by its name, none when empty.
    void completar(const QString &nombre, const QString &edificio, const QString &codigo, bool bancaria)
    {
        ventana.BtnAgregar->click();
        escribir(ventana.DBEditNombre, nombre);
        escribir(ventana.DBEditCodigo, codigo);
        // A click flips the box, so it is clicked only when it differs from the wanted state.
        if (ventana.DBCheckBox1->isChecked() != bancaria)
            ventana.DBCheckBox1->click();
        // findText gives -1 for a name that is not in the list, and index -1 leaves the combo
        // without a choice.
        ventana.CBEdificio->setCurrentIndex(ventana.CBEdificio->findText(edificio));
        // setCurrentIndex does not emit activated, which Qt keeps for a choice made by the user,
        // so it is emitted by hand.
        emit ventana.CBEdificio->activated(ventana.CBEdificio->currentIndex());
    }
    // "Aceptar" refused with `mensaje`: nothing written. Then "Cancelar"; gives the code the edit
    // held after the refusal.
    QString rechazado(const QString &mensaje)
    {
        const int antes = dm().Accounts->recordCount();
        ui::ScriptedAnswers respuestas({ui::Answer::Ok});
        ventana.BtnAceptar->click();
        EXPECT_EQ(respuestas.messages().size(), 1);
        // ASSERT cannot be used in a function that returns a value. value(0) therefore matters:
        // with no message it gives an empty one, where at(0) would be out of range.
        EXPECT_EQ(respuestas.messages().value(0).text, mensaje);
        // The refused row stays in insertion, so the person can correct it and accept again.
        EXPECT_EQ(dm().Accounts->state(), db::Table::State::Insert);
        // Read before Cancelar, which discards the row being edited.
        const QString codigo = ventana.DBEditCodigo->text();
        ventana.BtnCancelar->click();
        EXPECT_EQ(dm().Accounts->recordCount(), antes);
        return codigo;
    }

    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TFormAccounts ventana;
};

} // namespace

TEST(GeneradorDeCodigos, CeroEdificioYNumeroYNuncaUnCodigoCortadoNiRepetido)
{
    // Building 7's account 1 becomes 0071 and building 12's account 0 becomes 0120. A clash is
    // judged on the codes accounts end up with: building 2 gives up 0010 for 0021, which frees
    // 0010 for building 1.
    const QList<CuentaACodificar> cuentas{
        {7, 1, q("X"), false},       {12, 0, q("Y"), false},      {1, 0, q(""), false},
        {123, 0, q("A1"), false},    // "01230": would be cut
        {5, 1001, q("1001"), true},  // a bank keeps its number
        {2, 1, q("0010"), false},    // "0021", while building 1's account 0 takes "0010"
        {3, 4, q("0034"), false},
        {3, 40, q("0034"), false},   // "03040" is cut; it keeps "0034", so account 4 keeps its own too
    };
    const QList<CodigoGenerado> generados = GenerarCodigos(cuentas);
    // The second value tells whether the account had to keep its old code. It is false for bank
    // 1001, although its code does not change, because its number is the code the rule gives it.
    const QList<std::pair<QString, bool>> esperados{{q("0071"), false}, {q("0120"), false}, {q("0010"), false},
                                                    {q("A1"), true},    {q("1001"), false}, {q("0021"), false},
                                                    {q("0034"), true},  {q("0034"), true}};
    // The results come in the order of the input, so they are compared by index; a different size
    // would make at(i) run past the end.
    ASSERT_EQ(generados.size(), esperados.size());
    for (int i = 0; i < esperados.size(); ++i) {
        EXPECT_EQ(generados.at(i).codigo, esperados.at(i).first) << i;
        EXPECT_EQ(generados.at(i).conservado, esperados.at(i).second) << i;
    }
}

TEST_F(VentanaDeCuentas, AceptarRechazaEnOrdenYNoGrabaNada)
{
    // The first three attempts fill in one more field each time, so each message shows which check
    // comes next: name, building, code.
    completar(QString(), QString(), QString(), false);
    rechazado(q("Debe completar el nombre."));
    completar(q("Fondo"), QString(), QString(), false);
    rechazado(q("Debe elegir un consorcio."));
    completar(q("Fondo"), q("Consorcio de prueba"), QString(), false);
    rechazado(q("Debe completar el código."));
    completar(q("Banco"), q("Consorcio de prueba"), q("12A"), true);
    // The refused code 12A is also cleared from the edit, unlike the mismatched 1001 further down,
    // which stays.
    EXPECT_TRUE(rechazado(q("El código de las cuentas bancarias deben ser numéricos.")).isEmpty());
    // The highest ordinary number is 3, so the window proposes 4. The code 4 matches it, which
    // leaves only the minimum of 1000 to break.
    completar(q("Banco"), q("Consorcio de prueba"), q("4"), true);
    rechazado(q("Las cuentas bancarias llevan números desde 1000."));
    completar(q("Banco"), q("Consorcio de prueba"), q("1001"), true);
    // Typed after completar, because Agregar fills in a number of its own.
    escribir(ventana.DBEditNumero, q("1002"));
    EXPECT_EQ(rechazado(q("El código de una cuenta bancaria debe ser su número (1002).")), q("1001"));
    completar(q("Fondo"), q("Consorcio de prueba"), q("0054"), false);
    escribir(ventana.DBEditNumero, q("1003"));
    rechazado(q("Solo las cuentas bancarias llevan números desde 1000."));
    // Two accounts for each of the two buildings plus the two from the constructor; none of the
    // refused attempts left a row.
    EXPECT_EQ(dm().Accounts->recordCount(), 4 + 2);
}

// The payments find a bank account by its code and the views by its number: a number or code
// another building's bank account carries is refused, new or edited; the account's own is not.
TEST_F(VentanaDeCuentas, UnNumeroOCodigoDeOtraCuentaBancariaSeRechazaYElPropioNo)
{
    // The bank account that the later entries clash with belongs to building 9, while they are
    // made for building 5.
    agregarCuenta(9, 1001, q("1001"), true);
    const QString repetida =
        q("Ya existe la cuenta bancaria 1001 (\"Cuenta 1001\", de Nueve): cada cuenta bancaria lleva un número y un código propios.");
    completar(q("Banco"), q("Consorcio de prueba"), q("1001"), true);
    escribir(ventana.DBEditNumero, q("1001"));
    EXPECT_EQ(rechazado(repetida), q("1001"));

    completar(q("Banco"), q("Consorcio de prueba"), q("1002"), true);
    escribir(ventana.DBEditNumero, q("1002"));
    // Lives until the end of the test and keeps collecting, so the later count of one means that
    // the two accepted saves raised no message.
    ui::ScriptedAnswers respuestas;
    ventana.BtnAceptar->click();
    EXPECT_TRUE(respuestas.messages().isEmpty());
    ASSERT_TRUE(dm().Accounts->findKey({5, 1002}));
    // Saving 1002 again with only its name changed must pass: the search for duplicates has to
    // leave out the account being edited.
    ventana.BtnEditar->click();
    escribir(ventana.DBEditNombre, q("Banco Central"));
    ventana.BtnAceptar->click();
    EXPECT_TRUE(respuestas.messages().isEmpty());
    EXPECT_EQ(valor("NOMBRE").toString(), q("Banco Central"));

    ventana.BtnEditar->click();
    escribir(ventana.DBEditNumero, q("1001"));
    escribir(ventana.DBEditCodigo, q("1001"));
    ventana.BtnAceptar->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, repetida);
    // The refusal leaves the row in editing; the cancel below brings back number 1002.
    EXPECT_EQ(dm().Accounts->state(), db::Table::State::Edit);
    ventana.BtnCancelar->click();
    EXPECT_TRUE(dm().Accounts->findKey({5, 1002}));
}

// The ledger entry takes an account's code for its building and account at once: a code any other
// account carries, of any building or kind, is refused for an account of any kind, new or edited.
TEST_F(VentanaDeCuentas, UnCodigoDeCualquierOtraCuentaSeRechazaSeaCualSeaSuClase)
{
    agregarCuenta(9, 1001, q("1001"), true);
    const QString deLaBancaria = q("El código 1001 ya es el de la cuenta 1001 (\"Cuenta 1001\", de Nueve): cada cuenta lleva un "
                                   "código propio.");
    const QString deLaComun = q("El código 2 ya es el de la cuenta 2 (\"Cuenta 2\", de Nueve): cada cuenta lleva un código propio.");
    // An ordinary account is refused a bank's code, and next the code of another ordinary account.
    completar(q("Fondo de reserva"), q("Consorcio de prueba"), q("1001"), false);
    EXPECT_EQ(rechazado(deLaBancaria), q("1001"));
    completar(q("Fondo de reserva"), q("Consorcio de prueba"), q("2"), false);
    EXPECT_EQ(rechazado(deLaComun), q("2"));
    completar(q("Banco"), q("Consorcio de prueba"), q("1002"), true);
    escribir(ventana.DBEditNumero, q("1002"));
    // Code 2 breaks two rules here: it differs from the number 1002 and belongs to another
    // account. The message shows that the first rule is checked before the second.
    escribir(ventana.DBEditCodigo, q("2"));
    rechazado(q("El código de una cuenta bancaria debe ser su número (1002)."));

    completar(q("Fondo de reserva"), q("Consorcio de prueba"), q("0054"), false);
    ui::ScriptedAnswers respuestas;
    ventana.BtnAceptar->click();
    ASSERT_TRUE(respuestas.messages().isEmpty()) << respuestas.last().text.toStdString();
    // The new account took number 4, one after the highest ordinary number, 3.
    ASSERT_TRUE(dm().Accounts->findKey({5, 4}));
    ventana.BtnEditar->click();
    escribir(ventana.DBEditCodigo, q("2"));
    ventana.BtnAceptar->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, deLaComun);
    EXPECT_EQ(dm().Accounts->state(), db::Table::State::Edit);
    ventana.BtnCancelar->click();
    ASSERT_TRUE(dm().Accounts->findKey({5, 4}));
    EXPECT_EQ(valor("CODIGO").toString(), q("0054"));
    // Its own code is no other account's.
    ventana.BtnEditar->click();
    escribir(ventana.DBEditNombre, q("Fondo"));
    ventana.BtnAceptar->click();
    // Still one message, the earlier refusal: keeping its own code raised no other.
    EXPECT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(valor("NOMBRE").toString(), q("Fondo"));
}

// Every building has its "Expensas comunes" 0: the hint of each row names its building.
TEST_F(VentanaDeCuentas, CadaFilaDiceDeQueConsorcioEs)
{
    // Collects the hints of the rows shown, which must include rows of both buildings.
    QStringList ayudas;
    for (int fila = 0; fila < ventana.DBGrid1->rowCountShown(); ++fila)
        ayudas << ventana.DBGrid1->model()->index(fila, 0).data(Qt::ToolTipRole).toString();
    EXPECT_TRUE(ayudas.contains(q("Consorcio: Consorcio de prueba")));
    EXPECT_TRUE(ayudas.contains(q("Consorcio: Nueve"))) << ayudas.join(q("; ")).toStdString();
}

TEST_F(VentanaDeCuentas, UnaCuentaNuevaSigueALaMayorNoBancariaYTomaElConsorcioElegido)
{
    // Building 9 has accounts up to 3, and building 5 a bank 1001: a new one of building 5 is 4.
    agregarCuenta(5, 1001, q("1001"), true);
    // Bank numbers are left out of the maximum; with 1001 counted, the new account would be
    // proposed as 1002.
    completar(q("Fondo de reserva"), q("Consorcio de prueba"), q("0054"), false);
    EXPECT_EQ(valor("NUMERO").toInt(), 4);
    ui::ScriptedAnswers ninguno;
    ventana.BtnAceptar->click();
    EXPECT_TRUE(ninguno.messages().isEmpty());
    ASSERT_TRUE(dm().Accounts->findKey({5, 4}));
    EXPECT_EQ(valor("CODIGO").toString(), q("0054"));
    EXPECT_EQ(ventana.CBEdificio->currentText(), q("Consorcio de prueba"));
    // Moving the table from outside the window is enough for the combo to change.
    ASSERT_TRUE(dm().Accounts->findKey({9, 2}));
    EXPECT_EQ(ventana.CBEdificio->currentText(), q("Nueve")); // the combo follows the row
}

TEST_F(VentanaDeCuentas, BorrarConNoConservaLosSaldosYConSiLosBorraConLaCuenta)
{
    // maximum() is null when no row matches, so this gives 1 if the account has balances of some
    // owner and 0 if it has none. It is not a count.
    const auto saldos = [this] {
        return dm().Saldos->maximum(q("PROPIETARI"), q("(EDIFICIO = 5) and (CUENTA = 0)")).isNull() ? 0 : 1;
    };
    ASSERT_EQ(saldos(), 1);
    ASSERT_TRUE(dm().Accounts->findKey({5, 0}));
    {
        // The first answer confirms the deletion and the second decides about the balances. With
        // No, the account goes and its balances stay.
        ui::ScriptedAnswers respuestas({ui::Answer::Yes, ui::Answer::No});
        ventana.BtnBorrar->click();
        ASSERT_EQ(respuestas.messages().size(), 2);
        EXPECT_EQ(respuestas.messages().at(1).text,
                  q("¿Quiere borrar los saldos existentes de esta cuenta en la cta.cte de cada propietario?"));
    }
    EXPECT_FALSE(dm().Accounts->findKey({5, 0}));
    EXPECT_EQ(saldos(), 1);

    // Account 1 is deleted with Yes to both questions, so its balances must go along with it.
    ASSERT_TRUE(dm().Accounts->findKey({5, 1}));
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Yes, ui::Answer::Yes});
        ventana.BtnBorrar->click();
    }
    EXPECT_FALSE(dm().Accounts->findKey({5, 1}));
    EXPECT_TRUE(dm().Saldos->maximum(q("PROPIETARI"), q("(EDIFICIO = 5) and (CUENTA = 1)")).isNull());
}

TEST_F(VentanaDeCuentas, ElGeneradorAvisaLasCuentasQueConservanSuCodigo)
{
    // With a building number of three digits the generated code would be too long, as 01230 is for
    // account 0, so both its accounts keep their codes and are named in the notice.
    carpeta.agregarEdificio(123, q("Grande"), 0);
    // Three messages in order: the confirmation, the list of accounts that kept their codes, and
    // the final notice.
    ui::ScriptedAnswers respuestas({ui::Answer::Yes, ui::Answer::Ok, ui::Answer::Ok});
    ventana.BtnGenerador->click();
    ASSERT_EQ(respuestas.messages().size(), 3);
    EXPECT_TRUE(respuestas.messages().at(1).text.contains(q("Consorcio 123, cuenta 0")));
    EXPECT_TRUE(respuestas.messages().at(1).text.contains(q("Consorcio 123, cuenta 1")));
    EXPECT_EQ(respuestas.messages().at(2).text, q("Terminado"));
    ASSERT_TRUE(dm().Accounts->findKey({5, 1}));
    // The other accounts are still recoded in the same run: building 5's account 1 gets 0051 and
    // building 9's account 3 gets 0093.
    EXPECT_EQ(valor("CODIGO").toString(), q("0051"));
    ASSERT_TRUE(dm().Accounts->findKey({9, 3}));
    EXPECT_EQ(valor("CODIGO").toString(), q("0093"));
}

TEST_F(VentanaDeCuentas, LaListaDeCodigosVaPorConsorcio)
{
    const QString texto = TextoDeVistaPrevia([this] { ventana.BtnImprimir->click(); });
    EXPECT_TRUE(texto.contains(q("LISTADO DE CODIGOS QUOR"))) << texto.toStdString();
    // Building 5 is printed before building 9, and Cuenta 3, an account of building 9, comes after
    // that building's name.
    EXPECT_LT(texto.indexOf(q("Consorcio de prueba")), texto.indexOf(q("Nueve")));
    EXPECT_LT(texto.indexOf(q("Nueve")), texto.indexOf(q("Cuenta 3")));
    EXPECT_TRUE(texto.contains(q("Pág. 1")));
}

// What the data refuses in the middle of an operation is told once the operation is over, so
// that its message holds no lock of the office, and nothing of the operation stays.
TEST_F(VentanaDeCuentas, LoQueSeRechazaAMitadDeUnaOperacionSeAvisaAlTerminarlaYNoQuedaNada)
{
    const auto saldosDeLaCuenta0 = [this] {
        return dm().Saldos->maximum(q("PROPIETARI"), q("(EDIFICIO = 5) and (CUENTA = 0)")).isNull() ? 0 : 1;
    };
    // antes prepares the failure, boton starts the operation, respuestas holds the replies to its
    // questions, and mensaje is the text expected at the end.
    const struct {
        const char *caso;
        std::function<void()> antes;
        QPushButton *boton;
        QList<ui::Answer> respuestas;
        QString mensaje;
    } casos[] = {
        {"deleting an account another workstation deleted, with its balances",
         [this] {
             // The window's table is placed on the account before the other session deletes it, so
             // Borrar works on a row that is already gone.
             ASSERT_TRUE(dm().Accounts->findKey({5, 0}));
             OtraSesion otra(carpeta.carpetaDatos());
             otra.enviar(q("DELETE FROM Accounts WHERE EDIFICIO = 5 AND NUMERO = 0"));
             ASSERT_TRUE(otra.esperar());
         },
         ventana.BtnBorrar, {ui::Answer::Yes, ui::Answer::Yes},
         q("No se pudo borrar la cuenta:\rEl registro fue eliminado por otro usuario.")},
        {"coding the accounts on a full disk",
         [this] {
             // Makes writes fail at the point where a record is posted. It stays in force until
             // the loop clears it after the click.
             dm().Database1->setFailureHook([](db::Database::FailurePoint p) { return p == db::Database::FailurePoint::Post; });
         },
         ventana.BtnGenerador, {ui::Answer::Yes},
         q("No se pudieron definir los códigos:\rNo se pudo grabar el registro en el archivo de datos.")},
    };
    // Both cases share one folder and run in this order, so the second starts with account 0 of
    // building 5 already deleted.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        c.antes();
        ui::ScriptedAnswers respuestas(c.respuestas);
        c.boton->click();
        // Cleared before the checks, so the simulated failure does not outlast the click.
        dm().Database1->setFailureHook({});
        ASSERT_FALSE(respuestas.messages().isEmpty());
        // The questions come first in the list, so the failure notice is the last message.
        EXPECT_EQ(respuestas.last().text, c.mensaje);
        // In the first case the balances were to be deleted with the account. They are still
        // there, so that part of the operation was undone.
        EXPECT_EQ(saldosDeLaCuenta0(), 1);
        ASSERT_TRUE(dm().Accounts->findKey({9, 3}));
        // A code generation left half done could show 0093 here; the old code 3 proves that
        // nothing was kept.
        EXPECT_EQ(valor("CODIGO").toString(), q("3"));
        // The table must not be left in the middle of an edit or insertion after the failure.
        EXPECT_EQ(dm().Accounts->state(), db::Table::State::Browse);
    }
}
