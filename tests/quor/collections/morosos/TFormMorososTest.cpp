/*
 * Drives the debtors window as a clerk would, with clicks and typed keys, and checks the grid, the
 * filter on the balances, the stored rows and the printed text. The fixture stores the balances
 * and fixes the date; each test then calls abrir and works through the helpers. The window filters
 * the same dm.Saldos that the tests read, so what a test reads there depends on the account,
 * option and minimum last chosen.
 */
#include "quor/collections/morosos/TFormMorosos.h"
#include "quor/foundation/editor/Rtf.h"
#include "quor/foundation/html/TFormHTML.h"
#include "tests/quor/collections/CuentasDePrueba.h"
#include "tests/quor/collections/morosos/PaginasDeVistaPrevia.h"
#include "tests/support/AbridorDePaginas.h"
#include "tests/support/TextosEnteros.h"
#include "tests/support/TextoDeVistaPrevia.h"

#include "platform/report/preview/PreviewWindow.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/VentanaActiva.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>

#include <memory>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Letter models are stored as rich text, so the plain text of a test has to be converted before it
// goes into a model's fields.
QString Rtf(const QString &texto)
{
    QTextDocument documento;
    documento.setPlainText(texto);
    return EscribirRtf(documento);
}

// Building 5 at 3% a month, on 31 March 2026. Ordinary account: owner 5001 owes 1000.00 and
// 20.00 of interest, 5002 owes 500.00 without interest, 5003 is under legal action ("En juicio")
// with 5.00 of interest. Extraordinary account: 5001 owes 1000.00, 50.00 of interest and 25.00
// of charges, last updated on 28 February.
class VentanaMorosos : public CuentasDePrueba
{
protected:
    // The global FormHTML must point to a live form before a test exports the list. Telephones are
    // derived from the owner's code, 5001 giving 4555-5001, so the printed list can be checked
    // owner by owner.
    VentanaMorosos()
    {
        FormHTML = html_.get();
        edificio({{q("INTXEXP"), 3.0}});
        EXPECT_TRUE(dm.Database1->execute(q("UPDATE Propieta SET TELEFONO = '4555-' || COD")));
        saldo(5001, 0, {{q("SALDO_E"), 1000.0}, {q("SALDO_I"), 20.0}});
        saldo(5002, 0, {{q("SALDO_E"), 500.0}});
        saldo(5003, 0, {{q("SALDO_E"), 300.0}, {q("SALDO_I"), 5.0}, {q("LEGALES"), true}, {q("TEXTO_LEGA"), q("En juicio")}});
        saldo(5001, 1, {{q("SALDO_E"), 1000.0}, {q("SALDO_I"), 50.0}, {q("SALDO_G"), 25.0}, {q("FECHA"), QDate(2026, 2, 28)}});
    }
    // The window is closed while the form and the tables it may use still exist, and the global is
    // cleared before html_ is destroyed, so it is not left dangling.
    ~VentanaMorosos() override
    {
        v.close();
        FormHTML = nullptr;
    }
    // Typed keys and focus need an active window, so this waits until the window is active.
    void abrir()
    {
        v.show();
        v.activateWindow();
        EXPECT_TRUE(EsperarVentanaActiva(&v));
    }
    // Clicks the option whose caption matches. A caption that matches none clicks nothing, and the
    // test notices it just through its later checks.
    void elegir(const char *opcion)
    {
        for (QAbstractButton *b : v.Opciones->buttons())
            if (b->text() == q(opcion))
                b->click();
    }
    // Selecting everything makes the typed text replace the old one, and Return makes the window
    // take it.
    void minimo(const QString &tecleado)
    {
        v.EditMinimo->setFocus();
        v.EditMinimo->selectAll();
        QTest::keyClicks(v.EditMinimo, tecleado);
        QTest::keyClick(v.EditMinimo, Qt::Key_Return);
    }
    // Reads column 1 as the grid shows it, so the result reflects both the filter and the row
    // order.
    QStringList propietarios()
    {
        QStringList codigos;
        for (int fila = 0; fila < v.DBGrid1->rowCountShown(); ++fila)
            codigos << v.DBGrid1->cellText(fila, 1);
        return codigos;
    }
    void modelo(const char *nombre, const char *nota, const char *pie)
    {
        ASSERT_TRUE(dm.Intimaciones->append());
        dm.Intimaciones->fieldByName(q("Nombre"))->setValue(q(nombre));
        dm.Intimaciones->fieldByName(q("Nota"))->setValue(Rtf(q(nota)));
        dm.Intimaciones->fieldByName(q("Pie"))->setValue(Rtf(q(pie)));
        ASSERT_TRUE(dm.Intimaciones->post());
    }

    // Declared before the window so that the date is already fixed when the window is constructed
    // and stays fixed until it has been destroyed.
    sys::Clock::Override reloj_{QDate(2026, 3, 31)};
    std::unique_ptr<TFormHTML> html_ = std::make_unique<TFormHTML>();
    TFormMorosos v;
};

TEST_F(VentanaMorosos, UnaPersonaEligeLaCuentaActualizaLosSaldosEImprimeAmbasListas)
{
    // The coupon requests are collected here, so the test can check what the window asks for.
    QList<TFormMorosos::CuponPedido> cupones;
    v.AbrirCupon = [&](const TFormMorosos::CuponPedido &pedido) { cupones << pedido; };
    abrir();
    EXPECT_EQ(v.windowTitle(), q("Expensas"));
    EXPECT_EQ(v.CBEdificio->currentText(), q("Consorcio de prueba"));
    EXPECT_EQ(v.CBCuenta->currentText(), q("Expensas comunes"));
    EXPECT_EQ(v.DatePicker1->date(), QDate(2026, 3, 31));
    EXPECT_EQ(v.DBText1->text(), q("3%"));
    // The legal text's column keeps its 65 pixels unless its heading needs more to be read whole.
    EXPECT_GE(v.DBGrid1->columnWidth(0), 65);
    EXPECT_GE(v.DBGrid1->columnWidth(0), v.DBGrid1->horizontalHeader()->sectionSizeHint(0));
    EXPECT_EQ(propietarios(), (QStringList{q("5001"), q("5003")})); // "Intereses" at start
    EXPECT_FALSE(v.SpeedButton1->isEnabled());
    elegir("Ver todos");
    EXPECT_EQ(propietarios().size(), 3);
    EXPECT_FALSE(v.SpeedButton1->isEnabled()); // the first account is never updated here

    QTest::keyClick(v.CBCuenta, Qt::Key_Down);
    EXPECT_EQ(v.CBCuenta->currentText(), q("Expensas extraordinarias"));
    EXPECT_TRUE(v.SpeedButton1->isEnabled());
    elegir("Intereses");
    EXPECT_FALSE(v.SpeedButton1->isEnabled());
    elegir("Ver todos");
    ASSERT_TRUE(v.SpeedButton1->isEnabled());

    {
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        v.SpeedButton1->click();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("Esta operación aplicará el interes mensual a todos los\rsaldos deudores del "
                                            "edificio.\r\r¿Desea proceder ahora?"));
    }
    // 3% of 1000.00 is 30.00, and 50.00 + 30.00 = 80.00. The entry's total adds the charges:
    // 1000.00 + 80.00 + 25.00 = 1105.00.
    EXPECT_EQ(leerFilas("%.1f|%s", q("SELECT SALDO_I, FECHA FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 1")),
              q("80.0|2026-03-31"));
    EXPECT_EQ(leerFilas("%s|%.1f", q("SELECT CONCEPTO, TOTAL FROM CtaCte WHERE PROPIETARI = 5001 AND CUENTA = 1 ORDER BY NROOP")),
              q("Actualización mensual|1105.0"));
    // The grid shows the new interest without being opened again.
    EXPECT_EQ(v.DBGrid1->cellText(0, 5), q("80.00"));

    const QString lista = TextoDeVistaPrevia([&] { v.SpeedButton3->click(); });
    for (const char *texto : {"UNIDADES MOROSAS", "Expensas extraordinarias", "Edificio:", "Consorcio de prueba",
                              "Período: Marzo 2026", "Propietario 1", "1000.00", "80.00", "25.00", "1105.00", "TOTAL:",
                              "$ 1105.00"})
        EXPECT_TRUE(lista.contains(q(texto))) << texto;
    EXPECT_FALSE(lista.contains(q("Teléfono")));

    // This list also names 5003, for whom the fixture sets no amount in this account, and the
    // total is still 1105.00.
    const QString telefonos = TextoDeVistaPrevia([&] { v.SpeedButton5->click(); });
    for (const char *texto : {"UNIDADES MOROSAS", "Teléfono", "4555-5001", "4555-5003", "Período: Marzo 2026", "$ 1105.00"})
        EXPECT_TRUE(telefonos.contains(q(texto))) << texto;

    // The coupon is asked for the balance row the grid stands on.
    v.SpeedButton6->click();
    ASSERT_EQ(cupones.size(), 1);
    EXPECT_EQ(cupones.first().propietario, 5001);
    EXPECT_EQ(cupones.first().cuenta, 1);
    EXPECT_EQ(cupones.first().edificio, 5);
    EXPECT_EQ(cupones.first().fecha, QDate(2026, 3, 31));

    // Clicking the label closes the window, which must also take its filter off the shared
    // balances.
    v.Label23->click();
    EXPECT_FALSE(v.isVisible());
    EXPECT_FALSE(dm.Saldos->isFiltered());
}

// A name longer than its column wraps in both lists: no name is cut.
TEST_F(VentanaMorosos, LasListasImprimenLosNombresLargosEnteros)
{
    const QString largo = q("María Fernanda Gutiérrez Pérez de Olavarría Sáenz");
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE Propieta SET NOMBRE = ? WHERE COD = 5001"), {largo}));
    abrir();
    elegir("Ver todos");
    for (QToolButton *boton : {v.SpeedButton3, v.SpeedButton5}) {
        const std::vector<report::Page> paginas = PaginasDeLaVista([&] { boton->click(); });
        // Without pages the check below would have nothing to look at and could pass for no
        // reason.
        ASSERT_FALSE(paginas.empty());
        EsperarTextosEnteros(paginas);
    }
}

TEST_F(VentanaMorosos, ElMinimoEntraComoNumeroYLaListaMuestraElTextoLegal)
{
    abrir();
    minimo(q("0"));
    EXPECT_EQ(propietarios(), (QStringList{q("5001"), q("5003")}));
    // Enter on a text that is no amount says what was typed, and the list stays as it was: it is
    // never filtered on the last amount taken while another one is shown.
    const QString filtro = dm.Saldos->filter();
    const struct {
        const char *tecleado, *mensaje;
    } casos[] = {
        {"1oo", "Importe mínimo: '1oo' no es un valor numérico válido."},
        {"1' or 1", "Importe mínimo: '1' or 1' no es un valor numérico válido."},
        {"0,500", "Importe mínimo: '0,500': el separador decimal es el punto (0.500)."},
    };
    for (const auto &caso : casos) {
        ui::ScriptedAnswers respuestas;
        // Return must bring up exactly one message, leave the typed text in place for correction
        // and keep the filter taken before the loop.
        minimo(q(caso.tecleado));
        ASSERT_EQ(respuestas.messages().size(), 1) << caso.tecleado;
        EXPECT_EQ(respuestas.last().text, q(caso.mensaje));
        EXPECT_EQ(v.EditMinimo->text(), q(caso.tecleado));
        EXPECT_EQ(dm.Saldos->filter(), filtro);
    }
    // The comparison is strict: 5003 owes exactly 5.00 of interest and drops out, while 5001 with
    // 20.00 stays.
    minimo(q("5"));
    EXPECT_EQ(dm.Saldos->filter(), q("(Edificio = 5) and (Cuenta = 0) and (Saldo_I > 5)"));
    EXPECT_EQ(propietarios(), QStringList{q("5001")});
    // The same minimum now applies to the expenses, and 1000.00, 500.00 and 300.00 all exceed it.
    elegir("Expensas");
    EXPECT_EQ(propietarios(), (QStringList{q("5001"), q("5002"), q("5003")}));

    // The minimum goes back to zero so that 5003, with 5.00 of interest, is listed again.
    minimo(q("0"));
    elegir("Intereses");
    const QString lista = TextoDeVistaPrevia([&] { v.SpeedButton3->click(); });
    // Takes the printed line of owner 5003, or an empty text if there is none, which fails the
    // next check.
    const QString juicio = lista.split(QLatin1Char('\n')).filter(q("Propietario 3")).value(0);
    EXPECT_TRUE(juicio.contains(q("En juicio"))) << juicio.toStdString();
    // The legal text is printed and the 5.00 is not. Comparing whole words keeps an amount that
    // merely ends in 5.00, such as 305.00, from matching.
    EXPECT_FALSE(juicio.simplified().split(QLatin1Char(' ')).contains(q("5.00"))) << juicio.toStdString();
    // 20.00 + 5.00 = 25.00, although the second amount is not printed on its own line.
    EXPECT_TRUE(lista.contains(q("$ 25.00"))); // the interest of both rows is summed
    EXPECT_TRUE(lista.contains(q("Expensas comunes")));

    AbridorDePaginas paginas;
    v.SpeedButton2->click();
    QFile pagina(carpeta.carpetaPrograma() + q("Export/Cons_Morosos.htm"));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pagina.readAll().contains("Propietario 3"));
    EXPECT_EQ(paginas.abiertas.size(), 1);
    EXPECT_EQ(dm.Saldos->fieldByName(q("PROPIETARI"))->asFloat(), 5001); // the grid stays where it was
}

// The window starts on "Intereses", which lists 5001 and 5003, so two letters are expected. Their
// totals are 1000.00 + 20.00 = 1,020.00 and 300.00 + 5.00 = 305.00.
TEST_F(VentanaMorosos, CadaCartaOcupaUnaPaginaConSuPropioPie)
{
    modelo("Intimación", "Total adeudado: {TOTAL} ({total_letras})\nvence el {VENCIMIENTO}",
           "Unidad {PROPIETARIOS.UNIDAD}, {PROPIETARIOS.NOMBRE}");
    abrir();
    EXPECT_EQ(v.CBNota->currentText(), q("Intimación"));
    ASSERT_TRUE(v.SpeedButton4->isEnabled());
    const QStringList paginas = PaginasDeVistaPrevia([&] { v.SpeedButton4->click(); });
    // The loop below reads pages 0 and 1, so the test stops here if either is missing.
    ASSERT_EQ(paginas.size(), 2);
    const std::tuple<const char *, const char *, const char *> cartas[] = {
        {"1,020.00 (mil veinte)", "Unidad 1, Propietario 1", "Propietario 3"},
        {"305.00 (trescientos cinco)", "Unidad 3, Propietario 3", "Propietario 1"},
    };
    for (int n = 0; n < 2; ++n) {
        const auto &[total, pie, ajeno] = cartas[n];
        // The laid-out text pads with spaces and breaks lines; collapsing them lets a phrase be
        // found wherever it falls.
        const QString pagina = paginas.at(n).simplified();
        EXPECT_TRUE(pagina.contains(q("Total adeudado: ") + q(total))) << pagina.toStdString();
        EXPECT_TRUE(pagina.contains(q("vence el 31/03/2026"))) << pagina.toStdString();
        EXPECT_TRUE(pagina.contains(q(pie))) << pagina.toStdString();
        // The other owner's name must be absent, which shows that each letter carries its own
        // footer.
        EXPECT_FALSE(pagina.contains(q(ajeno))) << pagina.toStdString();
    }

    // A model deleted since the window listed it prints nothing.
    ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM Intimaciones")));
    ui::ScriptedAnswers respuestas;
    v.SpeedButton4->click();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("No se encontró el modelo de nota elegido."));
    // A preview closed earlier may still exist as a widget, so just the visible ones count.
    for (QWidget *ventana : QApplication::topLevelWidgets())
        EXPECT_FALSE(qobject_cast<report::PreviewWindow *>(ventana) && ventana->isVisible());
}

// With no letter model to choose, "Imprimir nota" is off while the list shows debtors; a model
// added turns it on when the window is shown again.
TEST_F(VentanaMorosos, ImprimirNotaPideUnModeloDeNota)
{
    abrir();
    // The list must have rows; otherwise the disabled button would not prove that the missing
    // model is the cause.
    ASSERT_GT(v.DBGrid1->model()->rowCount(), 0);
    EXPECT_EQ(v.CBNota->count(), 0);
    EXPECT_FALSE(v.SpeedButton4->isEnabled());
    v.close();
    modelo("Intimación", "Total adeudado: {TOTAL}", "");
    abrir();
    EXPECT_TRUE(v.SpeedButton4->isEnabled());
}

} // namespace
