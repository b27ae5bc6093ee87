/*
 * Exercises the voucher window from entry to deletion: saving with a payment, refusals,
 * duplicates, state menus, search, navigation and commits whose answer is lost. Each test clicks
 * the window's own buttons and then checks both sides, the widgets and the tables in dm. Boxes are
 * collected by ScriptedAnswers and typed names supplied by ScriptedInput, while AlAbrirse
 * registers what to do inside a modal dialog; all of them must be in place before the click that
 * needs them. Where a test books or changes rows behind the window, it hides and shows it again so
 * that it reads them.
 */
#include "platform/db/Abort.h"
#include "platform/db/storage/Database.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/plan/TFormRubroSelect.h"
#include "quor/liquidation/gastos/PagosDeComprobantes.h"
#include "quor/liquidation/novedades/TFormBuscarNovedades.h"
#include "quor/liquidation/novedades/TFormConfirmaPago.h"
#include "tests/LostCommitAnswer.h"
#include "tests/ServerSide.h"
#include "tests/support/FilasDeConsulta.h"
#include "tests/TestEngine.h"
#include "tests/quor/liquidation/novedades/VentanaDeComprobantes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using VentanaNovedades = VentanaDeComprobantes;

// Reduces the messages to their texts in order, so one comparison also catches a missing or an
// extra box.
QStringList Textos(const QList<ui::Message> &mensajes)
{
    QStringList textos;
    for (const ui::Message &m : mensajes)
        textos << m.text;
    return textos;
}

// Keeps the order of the combo, which the tests compare as well as the contents.
QStringList Items(const QComboBox *combo)
{
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    return items;
}

} // namespace

TEST_F(VentanaNovedades, UnaFacturaNuevaPagadaEnParteAlAceptar)
{
    // The payment dialog proposes today as the payment date, so today is fixed to make
    // "10/03/2026" predictable.
    const sys::Clock::Override hoy(QDate(2026, 3, 10));
    completar(q("Proveedor de prueba"), q("1234"), 1000);
    // The reference is already shown while the voucher is being entered; the row saved below must
    // carry the same 1.
    EXPECT_EQ(ventana->LabelRef->text(), q("1"));
    EXPECT_TRUE(ventana->RBFactura->isChecked());
    EXPECT_TRUE(ventana->EditNumero->isVisible());
    EXPECT_TRUE(ventana->BtnNuevoProve->isVisible());
    EXPECT_FALSE(ventana->BtnAgregar->isEnabled());
    // Column 1 has a fixed amount: the prorated ones are offered, the first one chosen.
    EXPECT_EQ(Items(ventana->CBColumnas), (QStringList{q("Ordinarias"), q("Extraordinarias")}));
    // The second of the offered columns, not the proposed one, so that COLUMNA 2 in the saved row
    // proves the choice was used.
    Elegir(ventana->CBColumnas, q("Extraordinarias"));
    ventana->EditDesc.at(0)->setText(q("Reparación de bomba"));
    ventana->CheckPagarAlAceptar->setChecked(true);
    QString fechaDePago;
    // Registered before "Aceptar" is clicked because the confirmation is modal: click() does not
    // return until it closes. The date is copied out to be checked afterwards.
    AlAbrirse([&fechaDePago] {
        fechaDePago = FormConfirmaPago->LabelFechadePago->text();
        EXPECT_DOUBLE_EQ(FormConfirmaPago->EditMonto->value(), 1000);
        FormConfirmaPago->EditMonto->setValue(600);
        FormConfirmaPago->BtnAceptar->click();
    });
    ventana->BtnAceptar->click();

    EXPECT_EQ(fechaDePago, q("10/03/2026"));
    ASSERT_EQ(dm.Gastos->recordCount(), 1);
    EXPECT_EQ(valor(dm.Gastos, "REF").toInt(), 1);
    EXPECT_EQ(valor(dm.Gastos, "COLUMNA").toInt(), 2);
    EXPECT_EQ(valor(dm.Gastos, "PROVEEDOR").toInt(), 101);
    EXPECT_EQ(valor(dm.Gastos, "RUBRO").toInt(), 10);
    // Point of sale 3 is padded to four digits and number 1234 to eight.
    EXPECT_EQ(valor(dm.Gastos, "ComprobanteST").toString(), q("B 0003-00001234"));
    // 1000 less the 600 confirmed leaves 400, so the voucher must not count as paid.
    EXPECT_DOUBLE_EQ(valor(dm.Gastos, "SALDO").toDouble(), 400);
    EXPECT_FALSE(valor(dm.Gastos, "PAGADO").toBool());
    ASSERT_TRUE(dm.Movimientos->first());
    EXPECT_TRUE(valor(dm.Movimientos, "Detalle").toString().contains(q("a cuenta")));
    // The supplier's account holds the voucher's entry and then the payment's, so the payment is
    // looked for in the last row.
    ASSERT_TRUE(dm.CtaProveedores->last());
    EXPECT_TRUE(valor(dm.CtaProveedores, "CONCEPTO").toString().startsWith(q("Pago a cuenta ")));

    // What the user sees afterwards: the voucher posted, with what is left to pay.
    EXPECT_EQ(ventana->LabelSaldo->text(), q("400.00"));
    // Once saved, the number moves from the edit to the read-only view of the record, and the data
    // panel is locked until the next "Agregar" or "Editar".
    EXPECT_EQ(ventana->DBNumero->text(), q("1234"));
    EXPECT_TRUE(ventana->DBNumero->isVisible());
    EXPECT_FALSE(ventana->EditNumero->isVisible());
    EXPECT_EQ(ventana->CBColumnas->currentText(), q("Extraordinarias"));
    EXPECT_FALSE(ventana->CheckPagada->isChecked());
    EXPECT_TRUE(ventana->BtnAgregar->isEnabled());
    EXPECT_FALSE(ventana->BtnAceptar->isEnabled());
    EXPECT_FALSE(ventana->PanelDatos->isEnabled());
}

TEST_F(VentanaNovedades, SinUnaEleccionNoSeGrabaNada)
{
    struct Caso {
        const char *falta;
        QStringList mensajes;
    };
    // Every expected box in order. A missing column gives two: the plain refusal and then the
    // explanation about prorated columns.
    const Caso casos[] = {
        {"proveedor", {q("No se ha seleccionado el Proveedor.")}},
        {"edificio", {q("No se ha seleccionado el Edificio.")}},
        {"rubro", {q("No se ha seleccionado el Rubro.")}},
        {"cuenta", {q("No se ha seleccionado la cuenta a la que se imputará el gasto.")}},
        {"columna",
         {q("No se ha seleccionado la columna."),
          q("Al menos debe existir una columna con porcentual al cual puedan imputarse los gastos.\rSi utiliza montos "
            "fijos, revise la solapa de parámetros del consorcio y verifique\rque al menos una columna no tenga la "
            "opción de monto fijo tildada.")}}};
    // Each case fills a complete voucher and takes away a single choice, so the message can only
    // come from that one. Cancelling at the end leaves the window ready for the next case.
    for (const Caso &c : casos) {
        completar(q("Proveedor de prueba"), q("1"), 10);
        const QString falta = q(c.falta);
        // Whatever matches none of the four names falls to the columns combo, which serves
        // "columna". A new case needs its own branch here.
        QComboBox *combo = falta == q("proveedor") ? ventana->CBProveedor
                           : falta == q("edificio") ? ventana->CBEdificio
                           : falta == q("rubro")    ? ventana->CBRubro
                           : falta == q("cuenta")   ? ventana->CBCuentas
                                                    : ventana->CBColumnas;
        // An index of -1 clears the choice that completar() made.
        combo->setCurrentIndex(-1);
        ui::ScriptedAnswers respuestas;
        ventana->BtnAceptar->click();
        EXPECT_EQ(Textos(respuestas.messages()), c.mensajes) << c.falta;
        // A refusal must leave the entry open, so that the user can complete it; only "Cancelar"
        // discards it.
        EXPECT_EQ(dm.Gastos->state(), db::Table::State::Insert) << c.falta;
        ventana->BtnCancelar->click();
        EXPECT_EQ(dm.Gastos->recordCount(), 0) << c.falta;
    }
}

TEST_F(VentanaNovedades, UnEdificioSinColumnaProrrateadaLoAvisa)
{
    // No voucher yet: nothing is chosen.
    EXPECT_EQ(ventana->CBEdificio->currentIndex(), -1);
    EXPECT_EQ(ventana->CBColumnas->count(), 0);
    // Added while the window is already open, so the window is hidden and shown again before the
    // new building is looked for in its list.
    carpeta.agregarEdificio(7, q("Torre fija"), 1);
    ventana->hide();
    ventana->show();
    ventana->BtnAgregar->click();
    ui::ScriptedAnswers respuestas;
    Elegir(ventana->CBEdificio, q("Torre fija"));
    // The warning comes as soon as the building is chosen, before any attempt to save.
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.last().text.startsWith(q("Al menos debe existir una columna con porcentual")));
    EXPECT_EQ(ventana->CBColumnas->count(), 0);
    // The lack of a prorated column empties only the columns list; the accounts are still offered.
    EXPECT_EQ(Items(ventana->CBCuentas), (QStringList{q("Expensas comunes"), q("Expensas extraordinarias")}));
}

TEST_F(VentanaNovedades, UnNumeroRepetidoAvisaPeroNoImpideGrabar)
{
    const sys::Clock::Override hoy(QDate(2026, 3, 10));
    // This voucher takes number 1234 for the test supplier, and the entry that follows repeats
    // both.
    agregar(1234.5);
    ventana->hide();
    ventana->show();
    completar(q("Proveedor de prueba"), q("1234"), 20);
    EXPECT_TRUE(ventana->Label12->styleSheet().contains(q("red")));
    EXPECT_TRUE(ventana->ImagenAviso->isVisible());
    {
        ui::ScriptedAnswers respuestas;
        // A double click on the marked label describes the earlier voucher, with its own amount of
        // 1,234.50 and not the 20 being typed.
        QTest::mouseDClick(ventana->Label12, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text,
                  q("Nro. : B 3 1234\rFecha: 10/03/2026\rDescr: Reparación de bomba\rMonto: 1,234.50"));
    }
    // Another supplier may use the same number.
    Elegir(ventana->CBProveedor, q("Gasista Pérez"));
    // The text is changed and restored because QLineEdit emits textChanged only when the text
    // differs: setting "1234" over "1234" would not signal anything.
    ventana->EditNumero->setText(q("123"));
    ventana->EditNumero->setText(q("1234"));
    EXPECT_FALSE(ventana->ImagenAviso->isVisible());
    ventana->BtnAceptar->click();
    // Both vouchers stand with number 1234, each under its own supplier.
    EXPECT_EQ(dm.Gastos->recordCount(), 2);
    EXPECT_FALSE(ventana->ImagenAviso->isVisible());
}

TEST_F(VentanaNovedades, UnComprobanteConPagoNoCambiaImporteNiProveedor)
{
    agregar(1000);
    // A part payment is enough to lock the amount: 300 of 1000 leaves 700 to pay.
    PagarComprobante(dm, 300, QDate(2026, 3, 15));
    ventana->hide();
    ventana->show();
    {
        ui::ScriptedAnswers respuestas;
        // The warning comes on entering the edit, and the edit goes on afterwards with amount and
        // supplier locked.
        ventana->BtnEditar->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text,
                  q("Este comprobante tiene un pago asociado por lo que el importe no podrá ser modificado."));
    }
    // Read-only stops the user's keys but not setValue(), which is why the test can still put 5 in
    // the edit below.
    EXPECT_TRUE(ventana->EditImporte->isReadOnly());
    EXPECT_FALSE(ventana->CBProveedor->isEnabled());
    EXPECT_EQ(ventana->EditNumero->text(), q("1234"));
    ventana->EditImporte->setValue(5); // whatever the edit holds, an amount with a payment is not written
    ventana->EditDesc.at(1)->setText(q("Segunda línea"));
    ventana->BtnAceptar->click();
    // The description is written while the amount stays at 1000 and the balance at 700, although
    // the edit held 5.
    EXPECT_DOUBLE_EQ(valor(dm.Gastos, "IMPORTE").toDouble(), 1000);
    EXPECT_DOUBLE_EQ(valor(dm.Gastos, "SALDO").toDouble(), 700);
    EXPECT_EQ(valor(dm.Gastos, "DESC2").toString(), q("Segunda línea"));
    EXPECT_EQ(ventana->LabelSaldo->text(), q("700.00"));
}

TEST_F(VentanaNovedades, UnaFallaAlGrabarConservaLoEscrito)
{
    completar(q("Proveedor de prueba"), q("1234"), 1000);
    ventana->EditDesc.at(0)->setText(q("Pintura del hall"));
    // Makes the save fail in the supplier's account, a different table from the voucher's. The
    // empty Gastos below then shows that the save is undone as a whole.
    dm.CtaProveedores->events.beforePost = [](db::Table &) { throw db::Abort{q("disco lleno")}; };
    {
        ui::ScriptedAnswers respuestas;
        ventana->BtnAceptar->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Error);
        EXPECT_TRUE(respuestas.last().text.startsWith(q("No se pudo grabar el comprobante; no se guardó ningún cambio.")))
            << respuestas.last().text.toStdString();
    }
    EXPECT_EQ(dm.Gastos->recordCount(), 0);
    // The record goes back to being inserted and the widgets keep their contents, so "Aceptar" can
    // simply be clicked again.
    EXPECT_EQ(dm.Gastos->state(), db::Table::State::Insert);
    EXPECT_EQ(ventana->EditDesc.at(0)->text(), q("Pintura del hall"));
    EXPECT_EQ(ventana->CBProveedor->currentText(), q("Proveedor de prueba"));
    EXPECT_TRUE(ventana->BtnAceptar->isEnabled());

    // With the cause gone, the same click saves. Reference 1 and a single account entry show that
    // the failed try left no row and used up no number.
    dm.CtaProveedores->events.beforePost = nullptr;
    ventana->BtnAceptar->click();
    ASSERT_EQ(dm.Gastos->recordCount(), 1);
    EXPECT_EQ(valor(dm.Gastos, "REF").toInt(), 1);
    EXPECT_EQ(valor(dm.Gastos, "DESC1").toString(), q("Pintura del hall"));
    EXPECT_EQ(dm.CtaProveedores->recordCount(), 1);
}

// The answer to a voucher's commit is lost while the server is away: the user is told that it is
// not known yet whether it stood, and "Aceptar" books nothing until the server answers; then the
// user is told which it was. Stored, by its number, and the voucher is shown; not stored, and what
// was typed stays to be accepted again. Either way the voucher is booked once.
TEST_F(VentanaNovedades, UnComprobanteDeResultadoDesconocidoSeAveriguaYNoSeGrabaDosVeces)
{
    // A local engine has no answer to lose, so the test applies only with a server.
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's answer can be lost";
    // The stage where the connection is cut decides the outcome: once the commit was sent the
    // server stores the voucher; cut while sending, it does not.
    const struct {
        const char *nombre;
        db::PostgresConnection::CommitStage corte;
        bool guardado;
        const char *numero;
    } casos[] = {
        {"stored", db::PostgresConnection::CommitStage::Sent, true, "1234"},
        {"not stored", db::PostgresConnection::CommitStage::Sending, false, "1235"},
    };
    // Asks the server directly, apart from the window's connection, and so can count rows while
    // that connection is cut.
    ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    // Vouchers known to be stored after the cases already run. The checks on the server's count
    // build on it.
    int grabados = 0;
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        completar(q("Proveedor de prueba"), q(caso.numero), 1234.56);
        // Lives until the end of the case: the cut has to last through both clicks on "Aceptar",
        // until serverBack() ends it.
        LostCommitAnswer cortada(*dm.Database1, servidor, caso.corte);
        {
            ui::ScriptedAnswers respuestas;
            ventana->BtnAceptar->click();
            ASSERT_EQ(respuestas.messages().size(), 1);
            EXPECT_TRUE(respuestas.last().text.startsWith(q("No se sabe todavía si se guardó el comprobante.\r")))
                << respuestas.last().text.toStdString();
        }
        {
            // Refused, and said so; unless the voucher could not even be taken up again while the
            // server is away, and "Aceptar" is off.
            ui::ScriptedAnswers respuestas;
            // The second click must not book anything. The button's state is read after the click,
            // so the expected number of boxes follows from whether it was still on.
            ventana->BtnAceptar->click();
            EXPECT_EQ(respuestas.messages().size(), ventana->BtnAceptar->isEnabled() ? 1 : 0);
            if (!respuestas.messages().isEmpty())
                EXPECT_EQ(respuestas.last().text, q("Todavía no se sabe si el comprobante anterior quedó guardado; se "
                                                    "verificará en cuanto el servidor responda."));
        }
        // First case: 0 + 1 = 1, already stored though the window does not know it. Second case: 1
        // + 0 = 1, only the earlier voucher.
        EXPECT_EQ(servidor.value("SELECT count(*) FROM gastos"), QString::number(grabados + (caso.guardado ? 1 : 0)));

        // In place before the server returns, since the outcome is told from the event loop that
        // qWaitFor runs and not from a click.
        ui::ScriptedAnswers respuestas;
        cortada.serverBack();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !respuestas.messages().isEmpty(); }, 60000));
        ASSERT_EQ(respuestas.messages().size(), 1);
        if (caso.guardado) {
            // The voucher just stored has the highest reference, which is the one the message must
            // name.
            const QString referencia = servidor.value("SELECT max(ref) FROM gastos");
            EXPECT_EQ(respuestas.last().text, q("El comprobante anterior sí quedó guardado (comprobante %1).").arg(referencia));
            EXPECT_EQ(dm.Gastos->state(), db::Table::State::Browse);
            EXPECT_EQ(valor(dm.Gastos, "REF").toString(), referencia);
        } else {
            EXPECT_EQ(respuestas.last().text, q("El comprobante anterior no quedó guardado; puede repetirlo."));
            // Nothing was stored, so the entry is open again with its number, and one more
            // "Aceptar" books it. The count of boxes staying at 1 means that this click brought no
            // other.
            EXPECT_EQ(dm.Gastos->state(), db::Table::State::Insert);
            EXPECT_EQ(ventana->EditNumero->text(), q(caso.numero));
            ventana->BtnAceptar->click();
            EXPECT_EQ(respuestas.messages().size(), 1) << respuestas.last().text.toStdString();
        }
        ++grabados;
        // By now the voucher is stored in either case, either by the lost commit or by the
        // repeated click, so the count grows by exactly one per case: 1, then 2.
        EXPECT_EQ(servidor.value("SELECT count(*) FROM gastos WHERE importe = 1234.56"), QString::number(grabados));
    }
}

// "Nuevo" supplier, typed while a voucher is: a commit whose answer is lost is followed up like the
// voucher's, "Nuevo" refused meanwhile, and the outcome told once, with the supplier's code.
TEST_F(VentanaNovedades, UnProveedorNuevoDeResultadoDesconocidoSeAveriguaYNoSeAgregaDosVeces)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's answer can be lost";
    ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    // A voucher is left half entered on purpose: the supplier is added from inside the entry,
    // which must go on around it.
    completar(q("Proveedor de prueba"), q("1"), 10);
    for (const LostCommitOutcome &desenlace : LostCommitOutcomes) {
        SCOPED_TRACE(desenlace.name);
        const struct {
            bool guardado;
            const char *proveedor;
        } caso{desenlace.stored, desenlace.stored ? "Ascensores Sur" : "Vidrios Norte"};
        // Each outcome uses its own supplier name, so the count starts at 0 and tells a single row
        // from a repeated one.
        const QByteArray contar = QByteArray("SELECT count(*) FROM proveedo WHERE nombre = '") + caso.proveedor + "'";
        LostCommitAnswer cortada(*dm.Database1, servidor, desenlace.lostAt);
        {
            ui::ScriptedAnswers respuestas;
            const ui::ScriptedInput nombre({q(caso.proveedor)});
            ventana->BtnNuevoProve->click();
            ASSERT_EQ(respuestas.messages().size(), 1);
            EXPECT_TRUE(respuestas.last().text.contains(q("no se pudo saber si quedó guardada"))) << respuestas.last().text.toStdString();
        }
        {
            ui::ScriptedAnswers respuestas;
            const ui::ScriptedInput nombre({q(caso.proveedor)});
            ventana->BtnNuevoProve->click();
            // The refusal must come before the name is asked for, so the scripted name stays
            // unused.
            EXPECT_TRUE(nombre.requests().isEmpty()) << "asked for a name while the first one's outcome is unknown";
            ASSERT_EQ(respuestas.messages().size(), 1);
            EXPECT_EQ(respuestas.last().text, q("Todavía no se sabe si el proveedor nuevo quedó guardado; se verificará en "
                                                "cuanto el servidor responda."));
        }
        // The server's own view while the window is still in doubt: one row if the commit got
        // through, none if it was cut earlier.
        EXPECT_EQ(servidor.value(contar), caso.guardado ? q("1") : q("0"));

        ui::ScriptedAnswers respuestas;
        cortada.serverBack();
        ASSERT_TRUE(QTest::qWaitFor([&] { return !respuestas.messages().isEmpty(); }, 60000));
        // The table's own word on a lost row would be a second box: none comes.
        QApplication::processEvents();
        // All the texts joined equal the last one only when there is a single box; if a second one
        // comes, the failure prints both.
        ASSERT_EQ(Textos(respuestas.messages()).join(u'\n').toStdString(),
                  respuestas.last().text.toStdString());
        if (caso.guardado) {
            const QString codigo = servidor.value(QByteArray("SELECT cod FROM proveedo WHERE nombre = '") + caso.proveedor + "'");
            EXPECT_EQ(respuestas.last().text, q("El proveedor nuevo sí quedó guardado (proveedor %1).").arg(codigo));
            EXPECT_EQ(ventana->CBProveedor->currentText(), q(caso.proveedor));
        } else {
            EXPECT_EQ(respuestas.last().text, q("El proveedor nuevo no quedó guardado; puede repetirlo."));
            // The earlier scripted name went out of scope with its block, so the repeated "Nuevo"
            // needs one of its own.
            const ui::ScriptedInput nombre({q(caso.proveedor)});
            ventana->BtnNuevoProve->click();
            EXPECT_EQ(ventana->CBProveedor->currentText(), q(caso.proveedor));
        }
        // Exactly one row either way: the stored supplier was not added again, and the lost one
        // was added by the retry.
        EXPECT_EQ(servidor.value(contar), q("1"));
    }
}

TEST_F(VentanaNovedades, BorrarPideConfirmacionYNoBorraUnoLiquidado)
{
    agregar(1000);
    ventana->hide();
    ventana->show();
    {
        // Answering No must leave the voucher where it was.
        ui::ScriptedAnswers respuestas({ui::Answer::No});
        ventana->BtnBorrar->click();
        EXPECT_EQ(respuestas.last().text, q("¿Está seguro de querer borrar este registro y los movimientos asociados?"));
    }
    EXPECT_EQ(dm.Gastos->recordCount(), 1);
    // Being included in an accepted settlement blocks the deletion. The mark is taken off again
    // below so that the same voucher can then be deleted.
    MarcarLiquidado(dm, true);
    {
        ui::ScriptedAnswers respuestas;
        ventana->BtnBorrar->click();
        EXPECT_EQ(respuestas.last().text,
                  q("Este gasto ya fue incluido en una liquidación que fue aceptada.\rNo es posible borrarlo."));
    }
    EXPECT_EQ(dm.Gastos->recordCount(), 1);
    MarcarLiquidado(dm, false);
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        ventana->BtnBorrar->click();
    }
    EXPECT_EQ(dm.Gastos->recordCount(), 0);
    // Deleting the voucher also removes its entry from the supplier's account, as the question
    // announces.
    EXPECT_EQ(dm.CtaProveedores->recordCount(), 0);
    // With no voucher left, the window must not go on showing the deleted one.
    EXPECT_EQ(ventana->CBEdificio->currentIndex(), -1);
    EXPECT_TRUE(ventana->LabelRef->text().isEmpty());
}

// "Editar" and "Borrar" act on the voucher shown: without vouchers there is none, and they are
// off until one is entered, and again once the last is deleted; so also when the window is
// opened again on the register.
TEST_F(VentanaNovedades, EditarYBorrarSoloCuandoHayComprobantes)
{
    // Checks the buttons twice, in the window as it stands and after opening it again, because the
    // two states are reached by different paths. "Agregar" has to stay on in both.
    const auto ofrece = [this](bool ambos) {
        for (bool reabierta : {false, true}) {
            if (reabierta) {
                ventana->hide();
                ventana->show();
            }
            EXPECT_EQ(ventana->BtnEditar->isEnabled(), ambos) << reabierta;
            EXPECT_EQ(ventana->BtnBorrar->isEnabled(), ambos) << reabierta;
            EXPECT_TRUE(ventana->BtnAgregar->isEnabled()) << reabierta;
        }
    };
    ASSERT_EQ(dm.Gastos->recordCount(), 0);
    ofrece(false);

    completar(q("Proveedor de prueba"), q("1234"), 1000);
    ventana->BtnAceptar->click();
    ASSERT_EQ(dm.Gastos->recordCount(), 1);
    ofrece(true);

    {
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        ventana->BtnBorrar->click();
    }
    ASSERT_EQ(dm.Gastos->recordCount(), 0);
    ofrece(false);
}

TEST_F(VentanaNovedades, LosMenusDeEstadoCambianElComprobante)
{
    agregar(1000);
    ventana->hide();
    ventana->show();
    // Called directly in place of opening the menu: this is what updates its entries, so it has to
    // run before each look at isEnabled().
    ventana->PopupMenu2Popup();
    EXPECT_TRUE(ventana->Marcarcomopagada1->isEnabled());
    EXPECT_FALSE(ventana->Marcarcomoimpaga1->isEnabled());
    ventana->PopupMenu3Popup();
    // Nothing is paid yet, so the amount is not offered for change from this menu; that is left
    // for a paid voucher.
    EXPECT_FALSE(ventana->ModificarImporte1->isEnabled());
    // Marking as paid takes the balance from 1,000.00 to 0.00, and marking as unpaid brings the
    // whole amount back.
    ventana->Marcarcomopagada1->trigger();
    EXPECT_TRUE(ventana->CheckPagada->isChecked());
    EXPECT_EQ(ventana->LabelSaldo->text(), q("0.00"));
    EXPECT_FALSE(ventana->CheckPagarAlAceptar->isEnabled());
    ventana->PopupMenu2Popup();
    ventana->Marcarcomoimpaga1->trigger();
    EXPECT_FALSE(ventana->CheckPagada->isChecked());
    EXPECT_EQ(ventana->LabelSaldo->text(), q("1,000.00"));

    ventana->PopupMenu1Popup();
    // Allowing a new settlement makes sense only for a voucher already settled, so the entry turns
    // on after the mark is set.
    EXPECT_FALSE(ventana->Permitirliquidarnuevamente1->isEnabled());
    ventana->Marcarcomoliquidada1->trigger();
    EXPECT_TRUE(ventana->CheckLiquidada->isChecked());
    ventana->PopupMenu1Popup();
    EXPECT_TRUE(ventana->Permitirliquidarnuevamente1->isEnabled());
    // A click on the state box itself changes nothing.
    QTest::mouseClick(ventana->CheckLiquidada, Qt::LeftButton);
    EXPECT_TRUE(ventana->CheckLiquidada->isChecked());
    EXPECT_TRUE(valor(dm.Gastos, "LIQUIDADO").toBool());
}

TEST_F(VentanaNovedades, ModificarImporteDeUnComprobantePagado)
{
    agregar(1000);
    // Paid in full, which is the state in which "Modificar Importe" is offered.
    PagarComprobante(dm, 1000, QDate(2026, 3, 15));
    ventana->hide();
    ventana->show();
    ventana->PopupMenu3Popup();
    ASSERT_TRUE(ventana->ModificarImporte1->isEnabled());
    // The dialog is reached as the active modal widget and its parts by type and caption. The
    // action is registered first because trigger() returns only when the dialog has closed.
    AlAbrirse([] {
        QWidget *activo = QApplication::activeModalWidget();
        ASSERT_NE(activo, nullptr);
        EXPECT_EQ(activo->findChild<QLineEdit *>()->text(), q("1000.00"));
        activo->findChild<QDoubleSpinBox *>()->setValue(900);
        for (QPushButton *b : activo->findChildren<QPushButton *>())
            if (b->text() == q("Aceptar"))
                b->click();
    });
    ventana->ModificarImporte1->trigger();
    EXPECT_DOUBLE_EQ(valor(dm.Gastos, "IMPORTE").toDouble(), 900);
    // The payment's movement follows the corrected amount, so the books agree with the voucher at
    // 900.
    ASSERT_TRUE(dm.Movimientos->first());
    EXPECT_DOUBLE_EQ(valor(dm.Movimientos, "Debe").toDouble(), 900);
}

TEST_F(VentanaNovedades, ProveedorYRubroNuevosMientrasSeIngresa)
{
    completar(q("Proveedor de prueba"), q("1"), 10);
    {
        ui::ScriptedInput respuestas({q("Ascensores Sur")});
        ventana->BtnNuevoProve->click();
        ASSERT_EQ(respuestas.requests().size(), 1);
        EXPECT_EQ(respuestas.requests().at(0).caption, q("Proveedor nuevo"));
        EXPECT_EQ(respuestas.requests().at(0).prompt, q("Nombre"));
    }
    // The new supplier is chosen at once in the voucher being entered.
    EXPECT_EQ(ventana->CBProveedor->currentText(), q("Ascensores Sur"));
    EXPECT_EQ(Items(ventana->CBProveedor).first(), q("Ascensores Sur")); // in name order

    // A rubro added after MANTENIMIENTO (10) takes 15; the list then offers every rubro.
    {
        ui::ScriptedInput respuestas({q("PLOMERIA")});
        // Two inputs meet here: AlAbrirse works the modal rubro list, and its "Agregar" asks for
        // the name that ScriptedInput supplies. The row chosen first decides where the new code
        // goes.
        AlAbrirse([] {
            FormRubroSelect->DBGrid1->setCurrentIndex(FormRubroSelect->DBGrid1->model()->index(0, 0));
            FormRubroSelect->BtnAgregar->click();
        });
        ventana->BtnNuevoRubro->click();
        ASSERT_EQ(respuestas.requests().size(), 1);
        EXPECT_EQ(respuestas.requests().at(0).caption, q("Rubro nuevo"));
    }
    EXPECT_TRUE(dm.Rubros->findKey({15}));
    EXPECT_EQ(valor(dm.Rubros, "DESCRIPCION").toString(), q("PLOMERIA"));
    EXPECT_TRUE(Items(ventana->CBRubro).contains(q("PLOMERIA")));
    EXPECT_TRUE(Items(ventana->CBRubro).contains(q("Reintegros")));
    // Adding a rubro refreshes the list without disturbing the one already chosen for the voucher.
    EXPECT_EQ(ventana->CBRubro->currentText(), q("MANTENIMIENTO"));
}

TEST_F(VentanaNovedades, LaBusquedaPorNumeroMuestraElComprobanteYElOrden)
{
    // Numbers run against references on purpose: reference 1 has number 500 and reference 2 has
    // number 100, so the two orders cannot be confused.
    agregar(10, 500);
    agregar(20, 100);
    ventana->hide();
    ventana->show();
    ventana->BtnBuscar->click();
    ASSERT_NE(FormBuscarNovedades, nullptr);
    EXPECT_TRUE(FormBuscarNovedades->EditReferencia->isEnabled());
    FormBuscarNovedades->RBComprobante->click();
    EXPECT_FALSE(FormBuscarNovedades->EditReferencia->isEnabled());
    EXPECT_EQ(FormBuscarNovedades->LabelExplicacion->text(),
              q("Es el número de comprobante que fue ingresado junto a los demás datos del mismo"));
    // No voucher has number 400. The search goes on to the next one in number order, 500, which is
    // reference 1.
    FormBuscarNovedades->EditComprobante->setText(q("400"));
    FormBuscarNovedades->BtnBuscar->click();
    EXPECT_EQ(ventana->LabelRef->text(), q("1"));
    EXPECT_EQ(ventana->DBNumero->text(), q("500"));
    EXPECT_TRUE(ventana->LabelOrdenNumero->isVisible());
    EXPECT_FALSE(ventana->LabelOrdenFecha->isVisible());
    // A new voucher goes back to the order of references.
    ventana->BtnAgregar->click();
    EXPECT_FALSE(ventana->LabelOrdenNumero->isVisible());
    // Two vouchers exist, so the new one is offered reference 3 whatever order the search had
    // left.
    EXPECT_EQ(ventana->LabelRef->text(), q("3"));
    ventana->BtnCancelar->click();
    FormBuscarNovedades->close();
}

TEST_F(VentanaNovedades, ElNavegadorMuestraCadaComprobanteConSuEdificioYColumna)
{
    agregar(10, 500);
    // Differs from the first voucher in supplier, column, account and rubro, so a combo that
    // failed to follow the navigation would show.
    DatosDeComprobante otro = Datos(20, 100, 102);
    otro.columna = 2;
    otro.cuenta = 1;
    otro.rubro = 30;
    // The helper writes into a record already being inserted, so append() comes first.
    ASSERT_TRUE(dm.Gastos->append());
    GrabarComprobante(dm, otro, true);
    ventana->hide();
    ventana->show();
    EXPECT_EQ(ventana->LabelRef->text(), q("2")); // the window opens on the last voucher
    EXPECT_EQ(ventana->CBProveedor->currentText(), q("Gasista Pérez"));
    EXPECT_EQ(ventana->CBColumnas->currentText(), q("Extraordinarias"));
    EXPECT_EQ(ventana->CBCuentas->currentText(), q("Expensas extraordinarias"));
    EXPECT_EQ(ventana->CBRubro->currentText(), q("LIMPIEZA"));
    // Moving back must refresh every combo, not just the reference and the number.
    ventana->Navegador->First->click();
    EXPECT_EQ(ventana->LabelRef->text(), q("1"));
    EXPECT_EQ(ventana->DBNumero->text(), q("500"));
    EXPECT_EQ(ventana->CBProveedor->currentText(), q("Proveedor de prueba"));
    EXPECT_EQ(ventana->CBColumnas->currentText(), q("Ordinarias"));
    EXPECT_EQ(ventana->CBCuentas->currentText(), q("Expensas comunes"));
    EXPECT_EQ(ventana->CBRubro->currentText(), q("MANTENIMIENTO"));
    EXPECT_EQ(ventana->CBEdificio->currentText(), q("Consorcio de prueba"));
}

// A voucher paid in a period that was then closed: "Modificar Importe" and "Borrar" are refused,
// naming the period and the way to correct it, and the closed books (the payment's movement, the
// supplier's account, the voucher) stay as the closing summed them.
TEST_F(VentanaNovedades, UnPagoDeUnPeriodoCerradoNoSeModificaNiSeBorra)
{
    // Paid amount and the one the clerk tries to put in its place, once in whole units and once
    // with cents.
    const struct {
        double importe, nuevo;
    } casos[] = {{300, 350}, {777.77, 1234.56}};
    // Puts the three tables that a voucher touches into one string, ordered by their keys, so a
    // single comparison before and after shows whether any listed value moved.
    const auto libros = [this] {
        db::Database &base = *dm.Database1;
        return (FilasDeConsulta(base, "%d %.2f %d", q("SELECT NroOp, Debe, Cerrada FROM Movimientos ORDER BY NroOp")) + q(" | ")
                + FilasDeConsulta(base, "%d %.2f %.2f %.2f", q("SELECT NROOP, DEBE, HABER, SALDO FROM CtaProveedores ORDER BY NROOP"))
                + q(" | ") + FilasDeConsulta(base, "%d %.2f %.2f", q("SELECT REF, IMPORTE, SALDO FROM Gastos ORDER BY REF")))
            .toStdString();
    };
    // %1 takes the movement's number and %2 the verb of the refused action, so both refusals share
    // the explanation.
    const QString cerrado = q("El movimiento %1 es del período \"Enero 2026\" del edificio \"Consorcio de prueba\", que ya fue "
                              "cerrado: no se lo puede %2. Un período cerrado queda como lo sumó su cierre; registre la corrección "
                              "con un movimiento nuevo en el período en curso.");
    int numero = 1000;
    for (const auto &c : casos) {
        SCOPED_TRACE(c.importe);
        agregar(c.importe, ++numero);
        PagarComprobante(dm, c.importe, QDate(2026, 1, 15));
        // Read right after the payment, while its movement is the current record; the refusals
        // must name this number.
        const QString movimiento = valor(dm.Movimientos, "NroOp").toString();
        // The closing is reproduced by hand: the movements are marked closed and period 1 of
        // building 5 gets a closing date. The window is then opened again to read them.
        ASSERT_TRUE(dm.Database1->execute(q("UPDATE Movimientos SET Cerrada = 1")));
        ASSERT_TRUE(dm.Database1->execute(q("UPDATE Periodos SET Cierre = ? WHERE Edificio = 5 AND Periodo = 1"), {QDate(2026, 2, 1)}));
        ventana->hide();
        ventana->show();
        const std::string antes = libros();
        {
            ui::ScriptedAnswers respuestas;
            // The dialog stays open after the refusal, so the action has to reject it itself;
            // otherwise trigger() would never return.
            AlAbrirse([&c] {
                QWidget *activo = QApplication::activeModalWidget();
                ASSERT_NE(activo, nullptr);
                activo->findChild<QDoubleSpinBox *>()->setValue(c.nuevo);
                for (QPushButton *b : activo->findChildren<QPushButton *>())
                    if (b->text() == q("Aceptar"))
                        b->click();
                // The refusal leaves the dialog with what was typed; the clerk gives up.
                EXPECT_TRUE(activo->isVisible());
                EXPECT_NEAR(activo->findChild<QDoubleSpinBox *>()->value(), c.nuevo, 0.001);
                if (auto *dialogo = qobject_cast<QDialog *>(activo))
                    dialogo->reject();
            });
            ventana->PopupMenu3Popup();
            ventana->ModificarImporte1->trigger();
            ASSERT_EQ(respuestas.messages().size(), 1);
            EXPECT_EQ(respuestas.last().text.toStdString(),
                      (q("No se pudo cambiar el comprobante.\r") + cerrado.arg(movimiento, q("modificar"))).toStdString());
        }
        // A refused change must leave no trace: not in the voucher, nor in the payment's movement,
        // nor in the supplier's account.
        EXPECT_EQ(libros(), antes);
        {
            ui::ScriptedAnswers respuestas({ui::Answer::Yes});
            ventana->BtnBorrar->click();
            // Two boxes this time: the usual question, answered Yes, and then the refusal.
            ASSERT_EQ(respuestas.messages().size(), 2);
            EXPECT_EQ(respuestas.last().text.toStdString(),
                      (q("No se pudo borrar el comprobante; no se borró nada.\r") + cerrado.arg(movimiento, q("borrar"))).toStdString());
        }
        EXPECT_EQ(libros(), antes);
        // The window still shows the voucher that could not be deleted, in step with the table's
        // current record.
        EXPECT_EQ(ventana->LabelRef->text(), valor(dm.Gastos, "REF").toString());
    }
}
