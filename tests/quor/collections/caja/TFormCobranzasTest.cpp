#include "quor/collections/caja/TFormCobranzas.h"
#include "quor/collections/caja/TFormCobrarPunitorios.h"
#include "quor/collections/caja/TFormCobrarPunitoriosAuto.h"
#include "quor/collections/caja/TFormPagosCheque.h"
#include "quor/collections/caja/TFormPagoMoneda.h"
#include "quor/collections/cobranza/Punitorios.h"
#include "quor/liquidation/ventanascargos/TFormComposicionGastos.h"
#include "tests/quor/collections/CajaDePrueba.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/ScriptedAnswers.h"
#include "platform/ui/ServerWaitIndicator.h"
#include "platform/db/storage/ServerWait.h"
#include "tests/support/AlAbrirse.h"
#include "tests/support/TablaQueNoSeLee.h"
#include "tests/support/TextoDeVistaPrevia.h"
#include "tests/LecturaQueFalla.h"
#include "tests/LostCommitAnswer.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/support/VentanaAbierta.h"
#include "tests/support/VentanaActiva.h"

#include "platform/db/storage/PostgresConnection.h"
#include "platform/db/storage/PostgresPipeline.h"
#include "platform/db/storage/Statement.h"

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QDoubleSpinBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QDateEdit>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <cstdio>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The desk opened as a person opens it, on the fixture's data.
class Mostrador : public CajaDePrueba
{
protected:
    ~Mostrador() override { v.SinDisponible = true; }

    void abrir()
    {
        v.show();
        v.activateWindow();
        ASSERT_TRUE(EsperarVentanaActiva(&v));
        ASSERT_TRUE(EsperarAperturaDe(v));
        v.CBImprimirRecibo->setChecked(false);
    }
    void propietario(const char *codigo)
    {
        v.EditPropietario->setFocus();
        v.EditPropietario->clear();
        QTest::keyClicks(v.EditPropietario, q(codigo));
        QTest::keyClick(v.EditPropietario, Qt::Key_Return);
    }
    static void tipear(QDoubleSpinBox *edit, const char *importe)
    {
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, q(importe));
    }
    void aceptar() { QTest::mouseClick(v.BtnAceptar, Qt::LeftButton); }
    // The collection with automatic imputation of `monto`, on owner 5001 owing also 200.00 of
    // expenses on account 1; `enElDialogo` is what the clerk does in its dialog.
    void imputar(const char *monto, std::function<void(TFormCobrarPunitoriosAuto &)> enElDialogo)
    {
        ASSERT_TRUE(dm.Database1->execute(q("UPDATE Saldos SET SALDO_E = 200 WHERE PROPIETARI = 5001 AND CUENTA = 1"), {}));
        abrir();
        propietario("5001");
        v.CBTipo->setCurrentIndex(TFormCobranzas::ModoImputacion);
        v.CBTipoChange();
        tipear(v.EditManual, monto);
        AlAbrirse<TFormCobrarPunitoriosAuto>(std::move(enElDialogo));
        aceptar();
    }
    static QStringList fila(const QTreeWidget *lista, int i)
    {
        QStringList textos;
        for (int c = 0; c < lista->columnCount(); ++c)
            textos << lista->topLevelItem(i)->text(c);
        return textos;
    }
    // A cheque of `importe` from `banco`, collectable in 30 days, through its dialog.
    void agregarCheque(const char *importe, const char *banco = "Banco Sur")
    {
        AlAbrirse<TFormPagosCheque>([importe, banco](TFormPagosCheque &d) {
            QTest::keyClicks(d.EditNumero, q("778899"));
            QTest::keyClick(d.EditNumero, Qt::Key_Return);
            QTest::keyClicks(d.EditBanco, q(banco));
            tipear(d.EditImporte, importe);
            d.N15das1Click(30);
            EXPECT_EQ(d.LabelCobro->text(), q("30 días"));
            QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
        });
        QTest::mouseClick(v.LabelAdd, Qt::LeftButton);
    }

    TFormCobranzas v;
};

TEST_F(Mostrador, SeCobraConUnChequeComoLoHariaUnaPersona)
{
    abrir();
    EXPECT_TRUE(v.PanelCuentas->isVisible());
    propietario("5001");
    EXPECT_FALSE(v.PanelCuentas->isVisible());
    EXPECT_EQ(v.DBText1->text(), q("Propietario 1"));
    EXPECT_EQ(v.DBText3->text(), q("Consorcio de prueba"));
    EXPECT_EQ(v.DBGrid2->rowCountShown(), 2);
    EXPECT_EQ(v.DBGrid2->cellText(0, 3), q("1,000.00"));
    EXPECT_EQ((QStringList{v.LabelTotalE->text(), v.LabelTotalI->text(), v.LabelTotalSaldos->text()}),
              (QStringList{q("1,000.00"), q("80.00"), q("1,080.00")}));
    EXPECT_EQ(v.LabelPeriodo->text(), q("Marzo 2026"));
    EXPECT_EQ(v.Edit_E->text(), q("1,000.00"));
    EXPECT_EQ(v.Edit_I->text(), q("80.00"));

    tipear(v.Edit_E, "600");
    EXPECT_EQ(v.Edit_Total->text(), q("680.00"));
    agregarCheque("680");
    ASSERT_EQ(v.ListViewCheques->topLevelItemCount(), 1);
    const QTreeWidgetItem *item = v.ListViewCheques->topLevelItem(0);
    EXPECT_EQ((QStringList{item->text(0), item->text(1), item->text(2)}),
              (QStringList{q("778899"), q("Banco Sur"), q("$ 680.00")}));
    EXPECT_EQ(v.LabelDisponible->text(), q("$ 680.00"));
    EXPECT_TRUE(v.LabelTransferir->isVisible());
    EXPECT_FALSE(v.CBTipo->isEnabled());
    EXPECT_TRUE(v.BtnCancelar->isEnabled());

    v.CBImprimirRecibo->setChecked(true);
    aceptar();
    const QStringList recibos = TextosDeVistasAbiertas();
    ASSERT_EQ(recibos.size(), 2); // the original and its copy
    for (const QString &recibo : recibos) {
        EXPECT_TRUE(recibo.contains(q("SEISCIENTOS OCHENTA"))) << recibo.toStdString();
        EXPECT_TRUE(recibo.contains(q("Cheque 778899 Banco Sur"))) << recibo.toStdString();
    }

    EXPECT_EQ(leer(q("SELECT TOTAL FROM Recibos")).toDouble(), 680);
    EXPECT_EQ(leer(q("SELECT MONTO_IN FROM Caja WHERE CHEQUE = 1 AND COBRADO = 0")).toDouble(), 680);
    EXPECT_EQ(leerFilas("%s", q("SELECT CONCEPTO FROM CtaCte ORDER BY rowid")),
              q("(Cheque) Pago de expensas ; (Cheque) Pago de intereses"));
    EXPECT_EQ(filas("Movimientos"), 0);
    // The desk shows the owner again with what is left, and the values are gone.
    EXPECT_EQ(v.DBGrid2->cellText(0, 3), q("400.00"));
    EXPECT_EQ(v.Edit_E->text(), q("400.00"));
    EXPECT_EQ(v.ListViewCheques->topLevelItemCount(), 0);
    EXPECT_EQ(v.LabelDisponible->text(), q("$ 0.00"));
    EXPECT_FALSE(v.LabelTransferir->isVisible()) << "nothing is left to apply";
    EXPECT_TRUE(v.CBTipo->isEnabled());
    EXPECT_FALSE(v.BtnCancelar->isEnabled());
}

// While an amount shows a text that is refused, the total shows no figure: the box's value is
// still the last amount it took, not the one shown. Enter says what was typed and what is expected.
// The clerk types the collection's date, with or without its slashes; a date that does not
// exist is told and the date stays.
TEST_F(Mostrador, LaFechaSeTipeaConOSinBarras)
{
    abrir();
    const auto tipearFecha = [this](const char *texto) {
        QTest::mouseClick(v.DatePicker->findChild<QLineEdit *>(), Qt::LeftButton);
        QTest::keyClicks(v.DatePicker, q(texto));
        QTest::keyClick(v.DatePicker, Qt::Key_Tab);
    };
    for (const char *texto : {"24042026", "24/04/2026"}) {
        SCOPED_TRACE(texto);
        v.DatePicker->setDate(QDate(2026, 3, 1));
        tipearFecha(texto);
        EXPECT_EQ(v.DatePicker->date(), QDate(2026, 4, 24));
    }
    ui::ScriptedAnswers respuestas;
    tipearFecha("31022026");
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Fecha: '31/02/2026' no es una fecha válida."));
    EXPECT_EQ(v.DatePicker->date(), QDate(2026, 4, 24));
    EXPECT_EQ(v.DatePicker->text(), q("24/04/2026"));
}

TEST_F(Mostrador, LaListaDeValoresMuestraEnteroElNombreDelBanco)
{
    abrir();
    propietario("5001");
    agregarCheque("680", "Banco de la Provincia de Buenos Aires, sucursal Lomas de Zamora");
    ASSERT_EQ(v.ListViewCheques->topLevelItemCount(), 1);
    const QTreeWidgetItem *item = v.ListViewCheques->topLevelItem(0);
    const QFontMetrics medida(v.ListViewCheques->font());
    for (int c = 0; c < v.ListViewCheques->columnCount(); ++c)
        EXPECT_LE(medida.horizontalAdvance(item->text(c)), v.ListViewCheques->columnWidth(c))
            << "columna " << c << ": " << item->text(c).toStdString();
}

// A cheque keeps the bank the clerk typed and its owner's name as the register has it, however
// long: neither is cut when the values are saved.
TEST_F(Mostrador, ElChequeGuardaEnterosElBancoYElNombreDelPropietario)
{
    const QString nombre = q("María Fernanda Gutiérrez Pérez de Echeverría");
    const QString banco = q("Banco de la Provincia de Buenos Aires");
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE Propieta SET NOMBRE = '%1' WHERE COD = 5001").arg(nombre), {}));
    abrir();
    propietario("5001");
    tipear(v.Edit_E, "600");
    agregarCheque("680", "Banco de la Provincia de Buenos Aires");
    aceptar();
    EXPECT_EQ(leer(q("SELECT BANCO FROM Caja WHERE CHEQUE = 1")).toString(), banco);
    EXPECT_EQ(leer(q("SELECT NOMBRE FROM Caja WHERE CHEQUE = 1")).toString(), nombre);
}

TEST_F(Mostrador, ElTotalNoMuestraCifraMientrasUnImporteSeRechaza)
{
    const struct {
        const char *tecleado, *mensaje;
    } casos[] = {
        {"1500,50", "Expensas: '1500,50': el separador decimal es el punto (1500.50)."},
        {"2o000", "Expensas: '2o000' no es un valor numérico válido."},
        {"0,500", "Expensas: '0,500': el separador decimal es el punto (0.500)."},
        {"12.345", "Expensas: '12.345': un importe lleva como máximo 2 decimales."},
        // A point between thousands, as it is written here: no amount a thousand times smaller.
        {"150.000", "Expensas: '150.000': un importe lleva como máximo 2 decimales."},
        {"1.000", "Expensas: '1.000': un importe lleva como máximo 2 decimales."},
    };
    abrir();
    propietario("5001");
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.tecleado);
        tipear(v.Edit_E, "600");
        EXPECT_EQ(v.Edit_Total->text(), q("680.00"));
        tipear(v.Edit_E, caso.tecleado);
        EXPECT_EQ(v.Edit_Total->text(), QString());
        ui::ScriptedAnswers respuestas;
        QTest::keyClick(v.Edit_E, Qt::Key_Return);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q(caso.mensaje));
        EXPECT_TRUE(v.Edit_E->hasFocus());
        EXPECT_EQ(v.Edit_Total->text(), QString());
    }
    tipear(v.Edit_E, "600");
    EXPECT_EQ(v.Edit_Total->text(), q("680.00"));
}

TEST_F(Mostrador, UnValorSinImporteSeRechazaYElDialogoQuedaAbierto)
{
    abrir();
    propietario("5001");
    bool abierto = false;
    ui::ScriptedAnswers mensajes;
    AlAbrirse<TFormPagosCheque>([&abierto](TFormPagosCheque &d) {
        QTest::keyClicks(d.EditNumero, q("778899"));
        tipear(d.EditImporte, "0");
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
        abierto = d.isVisible();
        QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
    });
    QTest::mouseClick(v.LabelAdd, Qt::LeftButton);
    EXPECT_TRUE(abierto);
    ASSERT_EQ(mensajes.messages().size(), 1);
    EXPECT_EQ(mensajes.last().text, q("El importe debe ser mayor que cero."));
    EXPECT_EQ(v.ListViewCheques->topLevelItemCount(), 0);
    EXPECT_TRUE(v.CBTipo->isEnabled());
    EXPECT_EQ(v.LabelDisponible->text(), q("$ 0.00"));
    EXPECT_FALSE(v.LabelTransferir->isVisible());
}

TEST_F(Mostrador, UnValorFijaElModoManualHastaQueSeBorra)
{
    abrir();
    propietario("5001");
    v.CBTipo->setCurrentIndex(TFormCobranzas::ModoImputacion);
    v.CBTipoChange();
    EXPECT_TRUE(v.PanelPagoManual->isVisible());
    agregarCheque("100");
    EXPECT_EQ(v.CBTipo->currentIndex(), TFormCobranzas::ModoManual);
    EXPECT_FALSE(v.CBTipo->isEnabled());
    EXPECT_FALSE(v.PanelPagoManual->isVisible());
    // A second value is refused without a dialog, on either tab.
    QTest::mouseClick(v.LabelAdd, Qt::LeftButton);
    v.FlatTabControl1->setCurrentIndex(1);
    QTest::mouseClick(v.LabelAdd, Qt::LeftButton);
    EXPECT_EQ(v.ListViewDivisas->topLevelItemCount(), 0);
    v.FlatTabControl1->setCurrentIndex(0);

    v.ListViewCheques->setCurrentItem(v.ListViewCheques->topLevelItem(0));
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    QTest::mouseClick(v.LabelDelete, Qt::LeftButton);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("¿Realmente quiere borrar este cheque?"));
    EXPECT_EQ(v.ListViewCheques->topLevelItemCount(), 0);
    EXPECT_TRUE(v.CBTipo->isEnabled());
    EXPECT_EQ(v.LabelDisponible->text(), q("$ 0.00"));
}

TEST_F(Mostrador, UnaDivisaSeAgregaConLaCotizacionNuevaQueQuedaGuardada)
{
    abrir();
    propietario("5001");
    v.FlatTabControl1->setCurrentIndex(1);
    AlAbrirse<TFormPagoMoneda>([](TFormPagoMoneda &d) {
        EXPECT_EQ(d.CBMoneda->currentText(), q("Dólar"));
        tipear(d.EditCantidad, "100");
        EXPECT_EQ(d.EditCotizacion->value(), 1000);
        tipear(d.EditCotizacion, "1050");
        EXPECT_EQ(d.EditImporte->value(), 105000);
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(v.LabelAdd, Qt::LeftButton);
    ASSERT_EQ(v.ListViewDivisas->topLevelItemCount(), 1);
    EXPECT_EQ(v.ListViewDivisas->topLevelItem(0)->text(4), q("$ 105,000.00"));
    EXPECT_EQ(v.LabelTotal->text(), q("$ 105,000.00"));
    EXPECT_EQ(leer(q("SELECT COEF FROM Divisas WHERE CODIGO = 2")).toDouble(), 1050);
    EXPECT_TRUE(v.CBTipo->isEnabled()); // currencies do not lock the mode
}

struct CasoDeAceptar {
    const char *nombre;
    int modo;            // -1: the last one, with a pre-printed receipt
    const char *expensas, *intereses;
    std::optional<QString> reciboTipeado;
    QList<ui::Answer> respuestas;
    QStringList mensajes;
    int recibos;         // receipts written
};

class Aceptar : public Mostrador, public ::testing::WithParamInterface<CasoDeAceptar>
{
};

TEST_P(Aceptar, ControlaAntesDeEscribir)
{
    const CasoDeAceptar &caso = GetParam();
    abrir();
    propietario("5001");
    if (caso.modo < 0) {
        v.CBTipo->setCurrentIndex(v.CBTipo->count() - 1);
        v.CBTipoChange();
    }
    tipear(v.Edit_E, caso.expensas);
    tipear(v.Edit_I, caso.intereses);
    ui::ScriptedInput numero({caso.reciboTipeado});
    ui::ScriptedAnswers respuestas(caso.respuestas);
    aceptar();
    QStringList textos;
    for (const ui::Message &m : respuestas.messages())
        textos << m.text;
    EXPECT_EQ(textos, caso.mensajes);
    EXPECT_EQ(filas("Recibos"), caso.recibos);
}

const QString Negativo = q("No se pueden ingresar montos negativos");
const QString NadaCobrado = q("No se cobró nada: los importes de Expensas, Intereses y Gastos son 0.00. Escriba el "
                              "importe que se cobra; no se registró ningún pago.");
const QString SinNumero = q("Debe Ingresar un número de recibo si utiliza esta opción.\r\r(El pago no fue ingresado.)");
const QString Punitorios = q("El interés cobrado excede al que figura como intereses adeudados por el propietario.\r\r"
                             "¿Desea imputar la diferencia como \"punitorios por pago fuera de término\"?");

INSTANTIATE_TEST_SUITE_P(
    Casos, Aceptar,
    ::testing::Values(CasoDeAceptar{"MontoNegativo", 0, "-5", "0", std::nullopt, {}, {Negativo}, 0},
                      CasoDeAceptar{"NadaQueCobrar", 0, "0", "0", std::nullopt, {}, {NadaCobrado}, 0},
                      CasoDeAceptar{"ReciboManualSinNumero", -1, "100", "0", QString(), {}, {SinNumero}, 0},
                      CasoDeAceptar{"InteresAdeudado", 0, "0", "80", std::nullopt, {}, {}, 1},
                      CasoDeAceptar{"InteresDeMasNoAceptado", 0, "0", "80.02", std::nullopt, {ui::Answer::No},
                                    {Punitorios}, 0},
                      CasoDeAceptar{"InteresDeMasAceptado", 0, "0", "80.02", std::nullopt, {ui::Answer::Yes},
                                    {Punitorios}, 1}),
    [](const ::testing::TestParamInfo<CasoDeAceptar> &info) { return std::string(info.param.nombre); });

// On a building that rounds up to whole pesos, only a payment of the whole balance takes the
// rounding; a part payment records what was handed over, and the box shows it does not count.
TEST_F(Mostrador, SoloElPagoDelSaldoEnteroLlevaRedondeo)
{
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    Cambiar(dm.Edificios, {{q("REDONDEO"), true}, {q("REDONDEOMINIMO"), 0}, {q("REDONDEOTIPO"), 0}});
    const struct {
        const char *tipeado, *redondeo, *total;
        bool casillaActiva;
        double recibo;
    } casos[] = {
        {"50000", "0.00", "50,000.00", false, 50000},
        {"127182.05", "0.95", "127,183.00", true, 127183},
    };
    abrir();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipeado);
        cambiarSaldo({{q("SALDO_E"), 127182.05}, {q("SALDO_I"), 0}});
        propietario("5001");
        EXPECT_TRUE(v.CBRedondeo->isChecked());
        tipear(v.Edit_E, c.tipeado);
        EXPECT_EQ(v.Edit_Redondeo->text(), q(c.redondeo));
        EXPECT_EQ(v.Edit_Total->text(), q(c.total));
        EXPECT_EQ(v.CBRedondeo->isEnabled(), c.casillaActiva);
        ui::ScriptedAnswers respuestas;
        aceptar();
        EXPECT_TRUE(respuestas.messages().isEmpty());
        EXPECT_DOUBLE_EQ(leer(q("SELECT TOTAL FROM Recibos ORDER BY NUMERO DESC")).toDouble(), c.recibo);
    }
}

// A building that rounds down to tens, an owner who owes only interest: the rounding takes the
// expensas below zero and is collected with them, with its sign, so that receipt, ledger, current
// account and balance all take the cash handed over. A collection that fails leaves the screen as
// it was offered.
TEST_F(Mostrador, ElRedondeoHaciaAbajoSeCobraConLasExpensasConSuSigno)
{
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    Cambiar(dm.Edificios, {{q("REDONDEO"), true}, {q("REDONDEOMINIMO"), 1}, {q("REDONDEOTIPO"), 1}});
    cambiarSaldo({{q("SALDO_E"), 0}, {q("SALDO_I"), 1235}});
    abrir();
    propietario("5001");
    const auto pantalla = [this] {
        return QStringList{v.Edit_E->text(), v.Edit_I->text(), v.Edit_Redondeo->text(), v.Edit_Total->text()};
    };
    const QStringList ofrecido{q("0.00"), q("1,235.00"), q("-5.00"), q("1,230.00")};
    ASSERT_EQ(pantalla(), ofrecido);
    EXPECT_TRUE(v.CBRedondeo->isChecked());
    {
        fallarEnPost(1);
        ui::ScriptedAnswers respuestas;
        aceptar();
        EXPECT_EQ(respuestas.messages().size(), 1); // the failure, said
        EXPECT_EQ(pantalla(), ofrecido);
        EXPECT_EQ(filas("Recibos"), 0);
    }
    ui::ScriptedAnswers respuestas;
    aceptar();
    EXPECT_TRUE(respuestas.messages().isEmpty()) << respuestas.last().text.toStdString();
    EXPECT_EQ(leerFilas("%.2f", q("SELECT TOTAL FROM Recibos")), q("1230.00"));
    EXPECT_EQ(leerFilas("%s %.2f", q("SELECT CONCEPTO, MONTO FROM RecibosD ORDER BY ID")),
              q("Pago de intereses acumulados 1235.00 ; Redondeo -5.00"));
    EXPECT_EQ(leerFilas("%d %.2f", q("SELECT Subcuenta, Haber FROM Movimientos ORDER BY rowid")), q("3 -5.00 ; 20 1235.00"));
    EXPECT_EQ(leerFilas("%s %.2f %.2f %.2f %.2f",
                        q("SELECT CONCEPTO, EXPENSA_H, EXPENSA_S, INTERES_PA, INTERES_AC FROM CtaCte ORDER BY rowid")),
              q("Pago de expensas -5.00 5.00 0.00 1235.00 ; Pago de intereses 0.00 5.00 1235.00 0.00"));
    EXPECT_EQ(leerFilas("%.2f %.2f", q("SELECT SALDO_E, SALDO_I FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0")),
              q("5.00 0.00"));
}

// A building that rounds down to tens, an owner who owes 0.59: the rounding takes the whole
// balance away and the total is 0.00. Nothing is collected: no receipt is written and the next
// one keeps its number.
TEST_F(Mostrador, UnRedondeoQueDejaElTotalEnCeroNoCobraNada)
{
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    Cambiar(dm.Edificios, {{q("REDONDEO"), true}, {q("REDONDEOMINIMO"), 1}, {q("REDONDEOTIPO"), 1}});
    cambiarSaldo({{q("SALDO_E"), 0.59}, {q("SALDO_I"), 0}});
    abrir();
    propietario("5001");
    ASSERT_EQ((QStringList{v.Edit_E->text(), v.Edit_Redondeo->text(), v.Edit_Total->text()}),
              (QStringList{q("0.59"), q("-0.59"), q("0.00")}));
    ui::ScriptedAnswers respuestas;
    aceptar();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, NadaCobrado);
    EXPECT_EQ(filas("Recibos") + filas("RecibosD") + filas("Movimientos") + filas("CtaCte"), 0);
}

// A total typed in "Ingreso manual" is what was handed over, on a building that rounds up to
// whole pesos: the amounts split from it take no rounding, and receipt, ledger, current account
// and balance take that total; more than the balance is a credit for the owner.
TEST_F(Mostrador, ElIngresoManualEsLoEntregadoSinRedondeo)
{
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    Cambiar(dm.Edificios, {{q("REDONDEO"), true}, {q("REDONDEOMINIMO"), 0}, {q("REDONDEOTIPO"), 0}});
    const struct {
        const char *tipeado, *expensas, *total, *haber, *saldoE;
    } casos[] = {
        {"1080.40", "1,000.40", "1,080.40", "1080.40", "0.00"},
        {"1081", "1,001.00", "1,081.00", "1081.00", "-0.60"},
    };
    abrir();
    for (const auto &c : casos) {
        SCOPED_TRACE(c.tipeado);
        cambiarSaldo({{q("SALDO_E"), 1000.40}, {q("SALDO_I"), 80}});
        propietario("5001");
        ASSERT_EQ(v.Edit_Redondeo->text(), q("0.60")); // the whole balance offered is rounded
        QTest::mouseClick(v.Edit_Total, Qt::LeftButton);
        ASSERT_TRUE(v.EditManual->isVisible());
        tipear(v.EditManual, c.tipeado);
        QTest::keyClick(v.EditManual, Qt::Key_Return);
        EXPECT_EQ((QStringList{v.Edit_E->text(), v.Edit_I->text(), v.Edit_Redondeo->text(), v.Edit_Total->text()}),
                  (QStringList{q(c.expensas), q("80.00"), q("0.00"), q(c.total)}));
        EXPECT_FALSE(v.CBRedondeo->isEnabled());
        ui::ScriptedAnswers respuestas;
        aceptar();
        EXPECT_TRUE(respuestas.messages().isEmpty()) << respuestas.last().text.toStdString();
        const QVariantList recibo{leer(q("SELECT MAX(NUMERO) FROM Recibos"))};
        EXPECT_EQ(leerFilas("%.2f", q("SELECT TOTAL FROM Recibos WHERE NUMERO = ?"), recibo), q(c.haber));
        EXPECT_EQ(leerFilas("%.2f", q("SELECT SUM(MONTO) FROM RecibosD WHERE NUMERO = ?"), recibo), q(c.haber));
        EXPECT_EQ(leerFilas("%.2f", q("SELECT SUM(Haber) FROM Movimientos WHERE Moneda = ?"), recibo), q(c.haber));
        EXPECT_EQ(leerFilas("%.2f", q("SELECT SUM(EXPENSA_H) + SUM(INTERES_PA) FROM CtaCte WHERE REF = ?"), recibo),
                  q(c.haber));
        EXPECT_EQ(leerFilas("%.2f %.2f", q("SELECT SALDO_E, SALDO_I FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0")),
                  q(c.saldoE) + q(" 0.00"));
    }
}

TEST_F(Mostrador, ConReciboManualElNumeroVaAlDetalleYElReciboLoNumeraLaTabla)
{
    recibo(5002, QDate(2026, 3, 1), 10);
    abrir();
    propietario("5001");
    v.CBTipo->setCurrentIndex(v.CBTipo->count() - 1);
    v.CBTipoChange();
    EXPECT_FALSE(v.CBDetallarExpensaenRecibo->isVisible());
    tipear(v.Edit_E, "300");
    tipear(v.Edit_I, "0");
    ui::ScriptedInput numero({q("123")});
    aceptar();
    ASSERT_EQ(numero.requests().size(), 1);
    EXPECT_EQ(numero.requests().first().caption, q("Ingresar número de Recibo"));
    EXPECT_EQ(leer(q("SELECT Detalle FROM Movimientos")).toString(), q("Recibo Nro.123 - Propietario 1 - 1"));
    EXPECT_EQ(leer(q("SELECT MAX(NUMERO) FROM Recibos")).toInt(), 2);
    EXPECT_EQ(leer(q("SELECT CONCEPTO FROM CtaCte")).toString(), q("Pago de expensas (Recibo Nro.123)"));
}

// The whole debt paid with the manual amount: the receipt breaks the expenses down as the last
// liquidation published them (columns A 500.00 and B 300.00, previous debt 200.00, interest 50.00)
// in place of its own expense and interest lines.
TEST_F(Mostrador, ElReciboDetallaLaExpensaComoSePublico)
{
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    Cambiar(dm.Edificios, {{q("COL_DESC1"), q("Gastos ordinarios")}, {q("COL_DESC2"), q("Fondo de reserva")}});
    abrir();
    propietario("5001");
    EXPECT_FALSE(v.CBDetallarExpensaenRecibo->isEnabled());
    EXPECT_FALSE(v.EditManual->isVisible());
    QTest::mouseClick(v.Edit_Total, Qt::LeftButton); // entering the total offers the manual amount
    ASSERT_TRUE(v.EditManual->isVisible());
    tipear(v.EditManual, "1080");
    QTest::keyClick(v.EditManual, Qt::Key_Return);
    EXPECT_EQ(v.Edit_E->text(), q("1,000.00"));
    EXPECT_EQ(v.Edit_I->text(), q("80.00"));
    ASSERT_TRUE(v.CBDetallarExpensaenRecibo->isEnabled());
    v.CBDetallarExpensaenRecibo->setChecked(true);
    aceptar();
    EXPECT_EQ(leerFilas("%s %.1f", q("SELECT CONCEPTO, MONTO FROM RecibosD ORDER BY ID")),
              q("Gastos ordinarios 500.0 ; Fondo de reserva 300.0 ; Deuda anterior 200.0 ; Intereses acumulados 50.0"));
}

TEST_F(Mostrador, ElDisponibleSeRedondeaYSinAplicarNoDejaCerrar)
{
    abrir();
    for (const auto &[remanente, texto] : {std::pair{0.007, "$ 0.01"}, {0.004, "$ 0.00"}}) {
        v.Remanente = remanente;
        v.ActualizarDisponible();
        EXPECT_EQ(v.LabelDisponible->text(), q(texto));
    }
    EXPECT_TRUE(v.SinDisponible);

    v.Remanente = 100;
    v.ActualizarDisponible();
    propietario("5001");
    tipear(v.Edit_E, "300");
    tipear(v.Edit_I, "0");
    {
        ui::ScriptedAnswers respuestas({ui::Answer::Ok, ui::Answer::Yes});
        aceptar();
        ASSERT_EQ(respuestas.messages().size(), 2);
        EXPECT_EQ(respuestas.messages().first().text,
                  q("El total calculado es superior al \"total disponible\"\r\rCalculado:  $ 300.00\rDisponible: $ 100.00"));
    }
    EXPECT_EQ(v.Disponible, -200);
    EXPECT_EQ(v.LabelDisponible->text(), q("$ -200.00"));
    {
        ui::ScriptedAnswers respuestas;
        v.close();
        EXPECT_TRUE(v.isVisible());
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("Existe dinero disponible para ser aplicado a una cuenta."));
    }
    ui::ScriptedAnswers respuestas({ui::Answer::Ok, ui::Answer::Yes});
    QTest::mouseClick(v.Label11, Qt::LeftButton);
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.messages().first().text,
              q("Existe dinero disponible para ser aplicado a una cuenta ($ -200.00)."));
    EXPECT_FALSE(v.isVisible());
}

// What acts on the owner's accounts waits for an owner: "Punitorios...", "Saldo..." and
// "Gastos..." are off until one is found, and again once the code is emptied.
TEST_F(Mostrador, LoQueActuaSobreElPropietarioEsperaUnPropietario)
{
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE Saldos SET SALDO_G = 30 WHERE PROPIETARI = 5001 AND CUENTA = 0"), {}));
    abrir();
    const auto habilitados = [this] {
        return QList<bool>{v.BtnCalc->isEnabled(), v.BtnComposicion->isEnabled(), v.BtnVerGastos->isEnabled()};
    };
    EXPECT_EQ(habilitados(), (QList<bool>{false, false, false}));
    propietario("5001");
    EXPECT_EQ(habilitados(), (QList<bool>{true, true, true}));
    v.EditPropietario->clear();
    EXPECT_EQ(habilitados(), (QList<bool>{false, false, false}));
}

// A code that names no owner leaves the owner found before on the screen, but "Aceptar" does not
// collect from that owner while the code does not name it.
TEST_F(Mostrador, AceptarNoCobraAUnPropietarioQueElCodigoYaNoNombra)
{
    abrir();
    propietario("5001");
    ASSERT_TRUE(v.DBText1->isVisible());
    {
        // Typed over the code shown, as a clerk does: the box is never empty meanwhile.
        ui::ScriptedAnswers respuestas;
        v.EditPropietario->setFocus();
        v.EditPropietario->selectAll();
        QTest::keyClicks(v.EditPropietario, q("9999"));
        QTest::keyClick(v.EditPropietario, Qt::Key_Return);
        ASSERT_EQ(respuestas.messages().size(), 1);
        ASSERT_TRUE(v.DBText1->isVisible());
    }
    tipear(v.Edit_E, "100");
    ui::ScriptedAnswers respuestas;
    aceptar();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text,
              q("El código de propietario escrito no es el del propietario que se muestra (5001). Busque el "
                "propietario con [ENTER] en el código antes de cobrar; no se registró ningún pago."));
    EXPECT_EQ(filas("Recibos") + filas("Movimientos") + filas("CtaCte"), 0);
    propietario("5001");
    tipear(v.Edit_E, "100");
    ui::ScriptedAnswers luego;
    aceptar();
    EXPECT_TRUE(luego.messages().isEmpty()) << luego.last().text.toStdString();
    EXPECT_EQ(filas("Recibos"), 1);
}

TEST_F(Mostrador, ElCodigoDePropietarioSoloAdmiteNumerosDePropietariosQueExisten)
{
    abrir();
    QTest::keyClicks(v.EditPropietario, q("5a"));
    EXPECT_TRUE(v.EditPropietario->text().isEmpty());
    ui::ScriptedAnswers respuestas;
    propietario("9999");
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("No se encontró ningún propietario con ese código."));
    EXPECT_TRUE(v.PanelCuentas->isVisible());
}

// The lookup reads the code as a whole number, whatever put the text in the edit (typing clears
// a text that is none): owner 5001 written in exponent form is refused with a message, not found.
TEST_F(Mostrador, UnCodigoEnOtraNotacionSeRechazaConUnMensaje)
{
    abrir();
    {
        const QSignalBlocker sinCambio(v.EditPropietario);
        v.EditPropietario->setText(q("5.001e3"));
    }
    ui::ScriptedAnswers respuestas;
    QTest::keyClick(v.EditPropietario, Qt::Key_Return);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("\"5.001e3\" no es un código de propietario."));
    EXPECT_TRUE(v.PanelCuentas->isVisible());
    EXPECT_FALSE(v.DBText1->isVisible());
}

// Opened while the server is away, the desk stays open and says that it could not read the
// rubros and the buildings, and that no data changed; no rubro is said to be missing, and
// "Aceptar" waits for the rubros, read once the server answers again.
TEST_F(Mostrador, AbiertaSinServidorDiceQueNoPudoLeerYNoQueFaltenRubros)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server can be away";
    ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    servidor.allowConnections(false);
    servidor.endOtherSessions();
    ui::ScriptedAnswers respuestas;
    try {
        abrir();
    } catch (...) {
        FAIL() << "an exception left the window's show";
    }
    EXPECT_TRUE(v.isVisible());
    QStringList textos;
    for (const ui::Message &m : respuestas.messages())
        textos << m.text;
    const QString todos = textos.join(q(" | "));
    EXPECT_FALSE(todos.contains(q("Falta la definición"))) << todos.toStdString();
    // The rubros and the buildings failed for the same reason: they are named in one sentence.
    const QStringList rubros = textos.filter(q("No se pudieron leer la tabla de rubros ni la lista de edificios y propietarios: "));
    ASSERT_EQ(rubros.size(), 1) << todos.toStdString();
    EXPECT_TRUE(rubros.first().endsWith(q("\rNo se cambió ningún dato."))) << todos.toStdString();
    EXPECT_FALSE(v.BtnAceptar->isEnabled());

    const qsizetype dichos = respuestas.messages().size();
    servidor.allowConnections(true);
    ASSERT_TRUE(QTest::qWaitFor([&] { return v.BtnAceptar->isEnabled(); }, 60000));
    EXPECT_TRUE(v.BtnAceptar->isEnabled());
    EXPECT_EQ(respuestas.messages().size(), dichos);
}

// Opened while another session held the rubros and the movements, the desk says it could not
// read its rubros and leaves "Aceptar" off; once the tables are let go it reads them again by
// itself and "Aceptar" comes on, with nothing more told.
TEST_F(Mostrador, AbiertaConLosRubrosTomadosAceptarSeHabilitaSoloAlLiberarse)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's table can be held by another session";
    dm.Database1->setBusyTimeout(1000);
    ServerSide rubros(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    ServerSide movimientos(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    rubros.holdTable("rubros", 120);
    movimientos.holdTable("movimientos", 120);
    ui::ScriptedAnswers respuestas;
    abrir();
    ASSERT_FALSE(respuestas.messages().isEmpty()) << "the read that failed was not told";
    EXPECT_FALSE(v.BtnAceptar->isEnabled());
    const qsizetype dichos = respuestas.messages().size();
    movimientos.letTableGo();
    rubros.letTableGo();
    EXPECT_TRUE(QTest::qWaitFor([&] { return v.BtnAceptar->isEnabled(); }, 30000));
    EXPECT_EQ(respuestas.messages().size(), dichos) << respuestas.last().text.toStdString();
}

// The lists of the desk's value dialogs, not read while another session held their table, are read
// again by themselves once it is let go, with the dialog still open: the first item is chosen and
// followed (a transfer takes the account's number, a currency its stored rate), and "Aceptar" is on.
TEST_F(Mostrador, LasListasDeLosValoresQueNoSePudieronLeerSeLeenSolasConElDialogoAbierto)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's table can be held by another session";
    abrir();
    propietario("5001");
    dm.Database1->setBusyTimeout(500);
    ServerSide otra(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    bool visto = false;
    const auto mientrasSeRetiene = [&](QComboBox *lista, QPushButton *aceptar) {
        visto = true;
        EXPECT_EQ(lista->count(), 0);
        otra.letTableGo();
        EXPECT_TRUE(QTest::qWaitFor([&] { return lista->count() == 1; }, 30000));
        EXPECT_EQ(lista->currentIndex(), 0);
        EXPECT_TRUE(aceptar->isEnabled());
    };
    {
        SCOPED_TRACE("cuentas bancarias");
        ui::ScriptedAnswers respuestas;
        otra.holdTable("accounts", 120);
        AlAbrirse<TFormPagosCheque>([&](TFormPagosCheque &d) {
            d.RGTipodePago->button(TipoTransferencia)->click();
            EXPECT_FALSE(d.BtnAceptar->isEnabled());
            mientrasSeRetiene(d.CBCuentasBancarias, d.BtnAceptar);
            EXPECT_EQ(d.EditNumero->text(), q("1001"));
            QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
        });
        QTest::mouseClick(v.LabelAdd, Qt::LeftButton);
        EXPECT_TRUE(std::exchange(visto, false));
        EXPECT_FALSE(respuestas.messages().isEmpty()) << "the read that failed was not told";
    }
    {
        SCOPED_TRACE("divisas");
        ui::ScriptedAnswers respuestas;
        v.FlatTabControl1->setCurrentIndex(1);
        otra.holdTable("divisas", 120);
        AlAbrirse<TFormPagoMoneda>([&](TFormPagoMoneda &d) {
            mientrasSeRetiene(d.CBMoneda, d.BtnAceptar);
            EXPECT_EQ(d.EditCotizacion->value(), 1000);
            QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
        });
        QTest::mouseClick(v.LabelAdd, Qt::LeftButton);
        EXPECT_TRUE(visto);
        EXPECT_FALSE(respuestas.messages().isEmpty()) << "the read that failed was not told";
    }
}

// Right after the connection dropped, the look-up of an owner that exists says that it could
// not read the owner and that no data changed, never that there is no such owner.
TEST_F(Mostrador, SinServidorLaBusquedaDeUnPropietarioDiceQueNoPudoLeerlo)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server can be away";
    abrir();
    ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    servidor.allowConnections(false);
    servidor.endOtherSessions();
    ui::ScriptedAnswers respuestas;
    propietario("5001");
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.last().text.startsWith(q("No se pudo leer el propietario 5001: "))) << respuestas.last().text.toStdString();
    EXPECT_TRUE(respuestas.last().text.endsWith(q("\rNo se cambió ningún dato."))) << respuestas.last().text.toStdString();
    EXPECT_TRUE(v.PanelCuentas->isVisible());
}

// A statement of the collection that the server leaves unanswered past the wait (here its
// current-account row, written half-way) is given up by the program: the clerk reads that the
// server did not answer and that nothing was stored, in Spanish, never the driver's words that
// blame the server; no receipt stands.
TEST_F(Mostrador, UnaCobranzaQueElServidorNoContestaDiceQueNoSeGuardoNada)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server can leave a statement unanswered";
    abrir();
    propietario("5001");
    ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    servidor.value("CREATE FUNCTION lenta() RETURNS trigger LANGUAGE plpgsql AS "
                   "$$BEGIN PERFORM pg_sleep(5); RETURN NEW; END$$");
    servidor.value("CREATE TRIGGER lenta BEFORE INSERT ON ctacte FOR EACH ROW EXECUTE FUNCTION lenta()");
    auto &motor = static_cast<db::PostgresConnection &>(db::Statement::engine(*dm.Database1));
    motor.setAnswerTimeout(1000);
    ui::ScriptedAnswers respuestas;
    aceptar();
    motor.setAnswerTimeout(db::PostgresPipeline::DefaultAnswerTimeoutMs);
    ASSERT_EQ(respuestas.messages().size(), 1);
    const QString texto = respuestas.last().text;
    EXPECT_TRUE(texto.startsWith(q("No se pudo ingresar el pago; no se guardó ningún cambio.\r"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(q("El servidor no respondió en 1 segundo; la operación se canceló.")))
        << texto.toStdString();
    EXPECT_EQ(texto.count(q("no se guardó ningún cambio")), 1) << texto.toStdString();
    for (const char *ajeno : {"server closed", "pipeline", "Detalle técnico"})
        EXPECT_FALSE(texto.contains(q(ajeno))) << texto.toStdString();
    EXPECT_EQ(servidor.value("SELECT count(*) FROM recibos"), q("0"));
}

// Another session holds the movements table (an administrator's LOCK TABLE) while the clerk
// takes a collection: the desk waits for it once, its notice counting on from the click, and then
// tells that nothing was saved; it never holds the office's write lock while it waits, so another
// workstation writes meanwhile; nothing of the collection is stored.
TEST_F(Mostrador, UnaTablaTomadaPorOtraSesionSeEsperaUnaSolaVezSinRetenerLaOficina)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's table can be held by another session";
    constexpr int EsperaMs = 2000; // how long the program waits for a held table, short here
    const QByteArray laOficina = "1366650738"; // the key of the office's write lock ("Quor")
    abrir();
    propietario("5001");
    ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    ServerSide otroPuesto(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    otroPuesto.value("CREATE TABLE notas_del_otro_puesto (texto varchar)");
    const QString movimientos = servidor.value("SELECT count(*) FROM movimientos");
    dm.Database1->setBusyTimeout(EsperaMs);

    // The program follows the clerk's clicks and tells its waits as it does when it runs.
    ui::ServerWaitIndicator::install();
    const db::ServerWait::Watcher indicador = db::ServerWait::setWatcher({});
    QList<int> cuentas;
    bool oficinaRetenida = false;
    bool otroEscribio = false;
    db::ServerWait::setWatcher({[&](qint64 esperadoMs) {
                                    indicador.waiting(esperadoMs);
                                    static const QRegularExpression segundos(QStringLiteral("… (\\d+) s$"));
                                    if (const QLabel *aviso = ui::ServerWaitIndicator::shown())
                                        cuentas << segundos.match(aviso->text()).captured(1).toInt();
                                    // Whether another workstation could take the office's lock now.
                                    if (otroPuesto.value("SELECT pg_try_advisory_lock(" + laOficina + ")") != "t")
                                        oficinaRetenida = true;
                                    else
                                        otroPuesto.value("SELECT pg_advisory_unlock(" + laOficina + ")");
                                    if (otroEscribio)
                                        return;
                                    // Another workstation writes, as the programs do, under the office's lock.
                                    otroEscribio = otroPuesto.value("BEGIN; SET LOCAL lock_timeout = 500; "
                                                                    "SELECT pg_advisory_xact_lock(" + laOficina + "); "
                                                                    "INSERT INTO notas_del_otro_puesto VALUES ('escrita') "
                                                                    "RETURNING texto")
                                        == "escrita";
                                    otroPuesto.value(otroEscribio ? "COMMIT" : "ROLLBACK");
                                },
                                [&] { indicador.ended(); }});
    servidor.holdTable("movimientos", 600);
    ui::ScriptedAnswers respuestas;
    QElapsedTimer reloj;
    reloj.start();
    aceptar();
    const qint64 hastaElMensajeMs = reloj.elapsed();
    db::ServerWait::setWatcher({});
    servidor.letTableGo();

    ASSERT_EQ(respuestas.messages().size(), 1);
    const QString texto = respuestas.last().text;
    EXPECT_TRUE(texto.startsWith(q("No se pudo ingresar el pago; no se guardó ningún cambio.\rOtra sesión del servidor de "
                                   "datos tiene tomada una tabla que hace falta y no la liberó a tiempo.")))
        << texto.toStdString();
    // One wait in all, however many statements met the table, its count never starting again.
    ASSERT_FALSE(cuentas.isEmpty());
    EXPECT_TRUE(std::is_sorted(cuentas.cbegin(), cuentas.cend())) << "the count started again";
    EXPECT_LT(hastaElMensajeMs, 3 * EsperaMs) << "from the click to the message";
    std::printf("Tabla tomada: del clic al mensaje %lld ms (espera %d ms)\n", hastaElMensajeMs, EsperaMs);
    // The office's lock was free all along: the other workstation wrote while the desk waited.
    EXPECT_FALSE(oficinaRetenida);
    EXPECT_TRUE(otroEscribio);
    EXPECT_EQ(servidor.value("SELECT count(*) FROM notas_del_otro_puesto"), q("1"));
    // Nothing of the collection stands.
    EXPECT_EQ(servidor.value("SELECT count(*) FROM recibos"), q("0"));
    EXPECT_EQ(servidor.value("SELECT count(*) FROM movimientos"), movimientos);
}

struct CasoDeCorte {
    const char *nombre;
    db::PostgresConnection::CommitStage corte;
    bool guardada;
};

class CobranzaSinRespuesta : public Mostrador, public ::testing::WithParamInterface<CasoDeCorte>
{
};

// The answer to a collection's commit is lost while the server is away: the clerk is told that it
// is not known yet whether it stood, and "Aceptar" takes no collection until the server answers;
// then the clerk is told which it was. Stored, by its receipt, and the desk shows what is owed now;
// not stored, and what was typed stays for the repeat. Either way the owner pays once.
TEST_P(CobranzaSinRespuesta, SeAveriguaSiQuedoGuardadaYNoSeCobraDosVeces)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's answer can be lost";
    const CasoDeCorte &caso = GetParam();
    abrir();
    propietario("5001");
    ASSERT_EQ(v.Edit_E->text(), q("1,000.00"));
    ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    LostCommitAnswer cortada(*dm.Database1, servidor, caso.corte);
    {
        ui::ScriptedAnswers respuestas;
        aceptar();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Error);
        EXPECT_TRUE(respuestas.last().text.startsWith(q("No se sabe todavía si se guardó la cobranza.\r")))
            << respuestas.last().text.toStdString();
    }
    {
        ui::ScriptedAnswers respuestas;
        aceptar();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_TRUE(respuestas.last().text.startsWith(q("Todavía no se sabe si la cobranza anterior quedó guardada; se "
                                                        "verificará en cuanto el servidor responda.\r\r")))
            << respuestas.last().text.toStdString();
    }
    EXPECT_EQ(servidor.value("SELECT count(*) FROM recibos"), caso.guardada ? q("1") : q("0"));

    ui::ScriptedAnswers respuestas;
    cortada.serverBack();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !respuestas.messages().isEmpty(); }, 60000));
    ASSERT_EQ(respuestas.messages().size(), 1);
    if (caso.guardada) {
        EXPECT_EQ(respuestas.last().text, q("La cobranza anterior sí quedó guardada (recibo %1).")
                                              .arg(servidor.value("SELECT numero FROM recibos")));
        EXPECT_EQ(v.LabelTotalSaldos->text(), q("0.00"));
        EXPECT_EQ(v.Edit_E->text(), q("0.00"));
    } else {
        EXPECT_EQ(respuestas.last().text, q("La cobranza anterior no quedó guardada; puede repetirla."));
        EXPECT_EQ(v.Edit_E->text(), q("1,000.00"));
        EXPECT_EQ(v.Edit_I->text(), q("80.00"));
    }
    aceptar(); // stored: nothing is left to collect, and that is said; not stored: taken now
    EXPECT_EQ(respuestas.messages().size(), caso.guardada ? 2 : 1) << respuestas.last().text.toStdString();
    EXPECT_EQ(leerFilas("%.2f", q("SELECT TOTAL FROM Recibos")), q("1080.00"));
    EXPECT_EQ(leerFilas("%.2f %.2f", q("SELECT SALDO_E, SALDO_I FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0")),
              q("0.00 0.00"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, CobranzaSinRespuesta,
    ::testing::Values(CasoDeCorte{"Guardada", db::PostgresConnection::CommitStage::Sent, true},
                      CasoDeCorte{"NoGuardada", db::PostgresConnection::CommitStage::Sending, false}),
    [](const ::testing::TestParamInfo<CasoDeCorte> &info) { return std::string(info.param.nombre); });

// The clerk accepts again as the server comes back, while the outcome of the lost collection is
// still being learnt: the box that says it is not known yet (when there is one) and the box that
// tells the outcome are never up together; the outcome is told once.
TEST_F(Mostrador, AlVolverElServidorUnaSolaRespuestaDiceSiLaCobranzaQuedoGuardada)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's answer can be lost";
    abrir();
    propietario("5001");
    ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    LostCommitAnswer cortada(*dm.Database1, servidor, db::PostgresConnection::CommitStage::Sent);
    {
        ui::ScriptedAnswers respuestas;
        aceptar();
        ASSERT_EQ(respuestas.messages().size(), 1);
    }
    // Each box stays up as a person's does, its own loop running: the refusal until the server
    // has told the outcome, and a moment more for what that brings.
    QStringList dichos, encima;
    int arriba = 0;
    const ui::Answerer antes = ui::MessageBox::setAnswerer([&](const ui::Message &m) {
        if (arriba > 0)
            encima << m.text;
        dichos << m.text;
        ++arriba;
        const QDeadlineTimer plazo(60000);
        while (m.text.startsWith(q("Todavía no se sabe")) && dm.Database1->lostCommitPending() && !plazo.hasExpired())
            QTest::qWait(10);
        QCoreApplication::processEvents();
        --arriba;
        return m.defaultAnswer;
    });
    cortada.serverBack();
    aceptar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !dichos.filter(q("sí quedó guardada")).isEmpty(); }, 60000));
    ui::MessageBox::setAnswerer(antes);
    EXPECT_TRUE(encima.isEmpty()) << encima.join(q(" | ")).toStdString();
    EXPECT_EQ(dichos.filter(q("sí quedó guardada")).size(), 1) << dichos.join(q(" | ")).toStdString();
    EXPECT_EQ(servidor.value("SELECT count(*) FROM recibos"), q("1"));
}

// The new session could not see the one that lost the collection's commit end (its host hung):
// "Aceptar" is refused while that session may still commit, and the clerk reads what the server
// holds under the receipt's number meanwhile. Once that session is gone, the next "Aceptar" asks
// again on the connection that answers all along: the clerk is told the outcome, and the
// collection is taken once.
TEST_F(Mostrador, UnaCobranzaQueQuedoSinSaberseSeAveriguaEnElSiguienteAceptar)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server's session can outlive its end";
    abrir();
    propietario("5001");
    ServerSide servidor(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    auto &motor = static_cast<db::PostgresConnection &>(db::Statement::engine(*dm.Database1));
    int perdida = 0;
    motor.setCommitHook([&](db::PostgresConnection::CommitStage etapa) {
        if (perdida != 0 || etapa != db::PostgresConnection::CommitStage::Sending)
            return;
        perdida = motor.session().pid;
        if (ServerSide::freezeSession(perdida))
            ServerSide::cutNetwork(motor.handle());
    });
    {
        ui::ScriptedAnswers respuestas;
        aceptar();
        motor.setCommitHook(nullptr);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_TRUE(respuestas.last().text.startsWith(q("No se sabe todavía si se guardó la cobranza.\r")))
            << respuestas.last().text.toStdString();
    }
    ASSERT_NE(perdida, 0);
    const QString numero = servidor.value("SELECT coalesce(max(numero), 0) + 1 FROM recibos");
    {
        ui::ScriptedAnswers respuestas;
        aceptar();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("Todavía no se sabe si la cobranza anterior quedó guardada; se verificará en "
                                            "cuanto el servidor responda.\r\rPor ahora el servidor no tiene ningún recibo %1.")
                                              .arg(numero));
    }
    ServerSide::thawSession(perdida);
    servidor.awaitGone(perdida);

    ui::ScriptedAnswers respuestas;
    aceptar();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !respuestas.messages().isEmpty(); }, 60000));
    EXPECT_EQ(respuestas.messages().first().text, q("La cobranza anterior no quedó guardada; puede repetirla."));
    aceptar();
    EXPECT_EQ(leerFilas("%.2f", q("SELECT TOTAL FROM Recibos")), q("1080.00"));
}

// What the clerk does at the desk that reads the last liquidation of the account.
enum class Paso { ElegirPropietario, DetallarElRecibo, VerComposicion, CalcularPunitorios, ImputarAutomaticamente };

struct CasoDeLiquidacionQueNoSeLee {
    const char *nombre;
    Paso paso;
    const char *tabla; // the table that cannot be read while the clerk takes the step
    bool cobraLuego;   // once it reads, "Aceptar" collects
};

class LiquidacionQueNoSeLee : public Mostrador, public ::testing::WithParamInterface<CasoDeLiquidacionQueNoSeLee>
{
};

// The last liquidation gives the receipt its period, its detail and the split of the expensas,
// and the late-payment interest its due dates: when it cannot be read the clerk reads that, with
// the reason and that no data changed, never a liquidation without period nor amounts, and nothing
// is collected until it reads.
TEST_P(LiquidacionQueNoSeLee, SeDiceYNoSeCobraNada)
{
    const CasoDeLiquidacionQueNoSeLee &caso = GetParam();
    abrir();
    if (caso.paso != Paso::ElegirPropietario)
        propietario("5001");
    if (caso.paso == Paso::DetallarElRecibo) {
        QTest::mouseClick(v.Edit_Total, Qt::LeftButton);
        tipear(v.EditManual, "1080");
        QTest::keyClick(v.EditManual, Qt::Key_Return);
        ASSERT_TRUE(v.CBDetallarExpensaenRecibo->isEnabled());
        v.CBDetallarExpensaenRecibo->setChecked(true);
    }
    if (caso.paso == Paso::ImputarAutomaticamente) {
        v.CBTipo->setCurrentIndex(TFormCobranzas::ModoImputacion);
        v.CBTipoChange();
        tipear(v.EditManual, "500");
    }
    // A dialog opened without the liquidation is left as it came.
    AlAbrirse<TFormCobrarPunitorios>([](TFormCobrarPunitorios &d) { QTest::mouseClick(d.BtnCancelar, Qt::LeftButton); });
    AlAbrirse<TFormCobrarPunitoriosAuto>([](TFormCobrarPunitoriosAuto &d) { QTest::mouseClick(d.BtnCancelar, Qt::LeftButton); });
    ui::ScriptedAnswers respuestas;
    {
        const TablaQueNoSeLee fuera(dm.Edificios, q(caso.tabla));
        switch (caso.paso) {
        case Paso::ElegirPropietario:
            propietario("5001");
            aceptar();
            break;
        case Paso::VerComposicion:
            QTest::mouseClick(v.BtnComposicion, Qt::LeftButton);
            break;
        case Paso::CalcularPunitorios:
            QTest::mouseClick(v.BtnCalc, Qt::LeftButton);
            break;
        case Paso::DetallarElRecibo:
        case Paso::ImputarAutomaticamente:
            aceptar();
            break;
        }
    }
    QStringList textos;
    for (const ui::Message &m : respuestas.messages())
        textos << m.text;
    const QString comienzo = q("No se pudo leer la última liquidación del edificio 5: ");
    ASSERT_FALSE(textos.isEmpty());
    for (const QString &texto : std::as_const(textos))
        EXPECT_TRUE(DiceQueNoSePudoLeer(texto, comienzo));
    EXPECT_EQ(filas("Recibos"), 0);
    EXPECT_EQ(leer(q("SELECT SALDO_E FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0")).toDouble(), 1000);
    if (!caso.cobraLuego)
        return;
    aceptar();
    EXPECT_EQ(filas("Recibos"), 1);
    // The previous debt the liquidation left the owner (200.00) goes to "EXPENSAS ADEUDADAS", the
    // rest to "EXPENSAS".
    EXPECT_EQ(leerFilas("%d %.2f", q("SELECT Subcuenta, Haber FROM Movimientos WHERE Subcuenta IN (3, 12) ORDER BY Subcuenta")),
              q("3 800.00 ; 12 200.00"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, LiquidacionQueNoSeLee,
    ::testing::Values(CasoDeLiquidacionQueNoSeLee{"ElegirPropietario", Paso::ElegirPropietario, "CtaEdificio", true},
                      CasoDeLiquidacionQueNoSeLee{"DetallarElRecibo", Paso::DetallarElRecibo, "Liquidacion", false},
                      CasoDeLiquidacionQueNoSeLee{"VerComposicion", Paso::VerComposicion, "Liquidacion", false},
                      CasoDeLiquidacionQueNoSeLee{"CalcularPunitorios", Paso::CalcularPunitorios, "CtaEdificio", false},
                      CasoDeLiquidacionQueNoSeLee{"ImputarAutomaticamente", Paso::ImputarAutomaticamente, "CtaEdificio", false}),
    [](const ::testing::TestParamInfo<CasoDeLiquidacionQueNoSeLee> &info) { return std::string(info.param.nombre); });

struct CasoDePunitorio {
    const char *nombre;
    bool liquidada;
    const char *vencimiento;
    int dias;
    const char *punitorio, *intereses;
};

class PunitoriosEnCaja : public Mostrador, public ::testing::WithParamInterface<CasoDePunitorio>
{
};

// 45 days after the first due date of "Marzo 2026", at 3% a month, on 1000.00 of expenses.
TEST_P(PunitoriosEnCaja, SeSumanALosInteresesYSeAsientanComoPunitorios)
{
    const CasoDePunitorio &caso = GetParam();
    cambiarHoja({{q("LIQUIDADA"), caso.liquidada}});
    cambiarSaldo({{q("SALDO_I"), 20}});
    abrir();
    propietario("5001");
    v.DatePicker->setDate(QDate(2026, 4, 24));
    AlAbrirse<TFormCobrarPunitorios>([&caso](TFormCobrarPunitorios &d) {
        EXPECT_EQ(d.LabelVencimiento->text(), q(caso.vencimiento));
        EXPECT_EQ(d.EditDias->value(), caso.dias);
        EXPECT_EQ(d.EditPunitorio->text(), q(caso.punitorio));
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(v.BtnCalc, Qt::LeftButton);
    EXPECT_EQ(v.Edit_I->text(), q(caso.intereses));
    if (!caso.liquidada)
        return;
    EXPECT_EQ(v.Edit_I->toolTip(), q("Intereses: $ 20.00\nPunitorios: $ 45.00"));
    tipear(v.Edit_E, "0");
    ui::ScriptedAnswers respuestas({ui::Answer::Yes}); // the interest is above what is owed
    aceptar();
    EXPECT_EQ(leerFilas("%s", q("SELECT CONCEPTO FROM CtaCte ORDER BY rowid")),
              q("Punitorios por pago fuera de término. ; Pago de intereses"));
}

INSTANTIATE_TEST_SUITE_P(
    Casos, PunitoriosEnCaja,
    ::testing::Values(CasoDePunitorio{"ConHojaLiquidada", true, "10/03/2026", 45, "45.00", "65.00"},
                      CasoDePunitorio{"SinHojaLiquidada", false, "No hay datos", 0, "0.00", "20.00"}),
    [](const ::testing::TestParamInfo<CasoDePunitorio> &info) { return std::string(info.param.nombre); });

// 45 days after the first due date at 3% a month on 1000.00, over a period of 30 days: 45.00. A
// period the box does not admit (past its 9999 days, a fraction, a sign) is kept as typed without
// a word while typing, and told once by each act on it (Enter, "Aceptar"), naming the box and what
// it admits; the interest stays that of the period there was, never that of its first digits
// (1234 days: 1.09; 1000 days: 1.35), and nothing is booked while the box holds it. Mended to 60
// days, the interest is 1000.00 x 45 x 3 / 60 / 100 = 22.50, added to the 20.00 owed.
TEST_F(Mostrador, UnPeriodoQueLaCasillaNoAdmiteSeDiceYNoSeUsa)
{
    cambiarHoja({{q("LIQUIDADA"), true}});
    cambiarSaldo({{q("SALDO_I"), 20}});
    abrir();
    propietario("5001");
    v.DatePicker->setDate(QDate(2026, 4, 24));
    AlAbrirse<TFormCobrarPunitorios>([](TFormCobrarPunitorios &d) {
        const struct {
            const char *tipeado, *mensaje;
        } casos[] = {
            {"123456", "Período (días): '123456' no cabe en la casilla: admite de 0 a 9999."},
            {"1000000000000000", "Período (días): '1000000000000000' no cabe en la casilla: admite de 0 a 9999."},
            {"1,5", "Período (días): '1,5' no es un número entero: la casilla admite de 0 a 9999."},
            {"-5", "Período (días): '-5' no cabe en la casilla: admite de 0 a 9999."},
        };
        const auto tipearPeriodo = [&d](const char *texto) {
            d.EditPeriodo->setFocus();
            d.EditPeriodo->selectAll();
            QTest::keyClicks(d.EditPeriodo, q(texto));
        };
        ui::ScriptedAnswers respuestas;
        for (const auto &c : casos) {
            SCOPED_TRACE(c.tipeado);
            const qsizetype antes = respuestas.messages().size();
            tipearPeriodo(c.tipeado);
            EXPECT_EQ(respuestas.messages().size(), antes);
            EXPECT_EQ(d.EditPeriodo->text(), q(c.tipeado));
            QTest::keyClick(d.EditPeriodo, Qt::Key_Return);
            QApplication::processEvents();
            QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
            ASSERT_EQ(respuestas.messages().size(), antes + 2);
            EXPECT_EQ(respuestas.messages().at(antes).text, q(c.mensaje));
            EXPECT_EQ(respuestas.last().text, q(c.mensaje));
            EXPECT_TRUE(d.isVisible());
            EXPECT_EQ(d.EditPunitorio->text(), q("45.00"));
        }
        tipearPeriodo("60");
        EXPECT_EQ(d.EditPunitorio->text(), q("22.50"));
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(v.BtnCalc, Qt::LeftButton);
    EXPECT_EQ(v.Edit_I->text(), q("42.50"));
}

// 14 days after the first due date at 2.5% a month: the rate is 14 x 2.5 / 30 = 1.1666...%, and
// the interest on 74,907.94 is 873.93 worked out with it whole (873.95 with the rate rounded
// first). The edit shows the rate with two decimals and its hint shows it whole; a rate typed is
// used as typed.
TEST_F(Mostrador, ElPunitorioProporcionalUsaLaTasaEntera)
{
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    Cambiar(dm.Edificios, {{q("INTXEXP"), 2.5}});
    cambiarSaldo({{q("SALDO_E"), 74907.94}});
    abrir();
    propietario("5001");
    v.DatePicker->setDate(QDate(2026, 3, 24));
    AlAbrirse<TFormCobrarPunitorios>([](TFormCobrarPunitorios &d) {
        EXPECT_EQ(d.EditDias->value(), 14);
        EXPECT_EQ(d.EditInteres->text(), q("1.17"));
        EXPECT_EQ(d.EditInteres->toolTip(), q("Interes a aplicar al capital: 1.16666666666667 %"));
        EXPECT_EQ(d.EditPunitorio->text(), q("873.93"));
        d.CBTipoInteres->setCurrentIndex(InteresFijo);
        tipear(d.EditInteres, "1.17");
        EXPECT_EQ(d.EditPunitorio->text(), q("876.42"));
        EXPECT_EQ(d.EditInteres->toolTip(), q("Interes a aplicar al capital"));
        d.CBTipoInteres->setCurrentIndex(InteresProporcional);
        EXPECT_EQ(d.EditPunitorio->text(), q("873.93"));
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    QTest::mouseClick(v.BtnCalc, Qt::LeftButton);
    EXPECT_EQ(v.Edit_I->text(), q("953.93"));
}

// Both interest dialogs show the building's rate as the coupon does, "0.00 %" when it has none.
TEST_F(Mostrador, LosDialogosDePunitoriosMuestranLaTasaComoElCupon)
{
    for (const auto &[tasa, texto] : {std::pair{QVariant(3.5), "3.50 %"}, std::pair{QVariant(), "0.00 %"}}) {
        ASSERT_TRUE(dm.Edificios->findKey({5}));
        ASSERT_TRUE(dm.Edificios->edit());
        dm.Edificios->fieldByName(q("INTXEXP"))->setValue(tasa);
        ASSERT_TRUE(dm.Edificios->post());
        QStringList vistas;
        AlAbrirse<TFormCobrarPunitorios>([&vistas](TFormCobrarPunitorios &d) {
            vistas << d.LabelTasa->text();
            QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
        });
        abrir();
        propietario("5001");
        QTest::mouseClick(v.BtnCalc, Qt::LeftButton);
        imputar("500", [&vistas](TFormCobrarPunitoriosAuto &d) {
            vistas << d.LabelTasa->text();
            QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
        });
        EXPECT_EQ(vistas, QStringList(2, q(texto)));
        v.hide();
    }
}

// 10 days from the first to the second due date of "Marzo 2026", at 3% a month: 1% of each
// account's expenses.
TEST_F(Mostrador, SeCobraConImputacionAutomaticaComoLoHariaUnaPersona)
{
    const QString extraordinarias =
        leer(q("SELECT DESCRIPCIO FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 1")).toString();
    imputar("500", [&](TFormCobrarPunitoriosAuto &d) {
        EXPECT_EQ(d.LabelVencimiento->text(), q("10/03/2026"));
        EXPECT_EQ(d.LabelVencimiento2->text(), q("20/03/2026"));
        EXPECT_EQ(d.EditDias->value(), 10);
        ASSERT_EQ(d.LV1->topLevelItemCount(), 2);
        EXPECT_EQ(fila(d.LV1, 0), (QStringList{q("0"), q("Expensas comunes"), q("1000.00"), q("80.00"), q("10"),
                                                q("10.00"), q("0.00")}));
        EXPECT_EQ(fila(d.LV1, 1),
                  (QStringList{q("1"), extraordinarias, q("200.00"), q("0.00"), q("10"), q("2.00"), q("0.00")}));
        EXPECT_EQ(d.LabelTotal->text(), q("1,292.00"));
        EXPECT_EQ(d.EditMonto->text(), q("500.00"));
        d.LV1->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
        EXPECT_EQ((QStringList{d.LabelCapitalT->text(), d.LabelInteresT->text(), d.LabelPunitoriosT->text(),
                               d.LabelTotal->text()}),
                  (QStringList{q("200.00"), q("0.00"), q("2.00"), q("202.00")}));
        v.CBImprimirRecibo->setChecked(true);
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
    });
    const QStringList recibos = TextosDeVistasAbiertas();
    ASSERT_EQ(recibos.size(), 2);
    EXPECT_TRUE(recibos.first().contains(q("QUINIENTOS"))) << recibos.first().toStdString();
    EXPECT_TRUE(recibos.first().contains(q("Pago a cta. futuras expensas"))) << recibos.first().toStdString();
    EXPECT_EQ(leerFilas("%d %.2f", q("SELECT CUENTA, TOTAL FROM Recibos")), q("0 500.00"));
    EXPECT_EQ(leerFilas("%d %s", q("SELECT CUENTA, CONCEPTO FROM CtaCte ORDER BY rowid")),
              q("1 Punitorios 2do.v. ; 1 Pago punit. 2do.v. ; 1 Pago de expensas ; 0 Pago a cta. futuras expensas"));
    EXPECT_EQ(leerFilas("%.2f|%.2f", q("SELECT SALDO_E, SALDO_I FROM Saldos WHERE PROPIETARI = 5001 ORDER BY CUENTA")),
              q("702.00|80.00 ; 0.00|0.00"));
    EXPECT_EQ(v.DBGrid2->cellText(0, 3), q("702.00"));
}

// The days and the late-payment interest worked out again for a later date, and an interest typed
// for a row, show whole in their columns, as the figures the list was opened with do.
TEST_F(Mostrador, LasCifrasRecalculadasDeLaImputacionSeVenEnteras)
{
    cambiarSaldo({{q("SALDO_E"), 1234567.89}});
    imputar("500", [](TFormCobrarPunitoriosAuto &d) {
        const auto celdasEnteras = [&d](const char *paso) {
            const QFontMetrics medida(d.LV1->font());
            for (int i = 0; i < d.LV1->topLevelItemCount(); ++i)
                for (int c = 0; c < d.LV1->columnCount(); ++c)
                    EXPECT_LE(medida.horizontalAdvance(d.LV1->topLevelItem(i)->text(c)) + 6, d.LV1->columnWidth(c))
                        << paso << ", columna " << c << ": " << d.LV1->topLevelItem(i)->text(c).toStdString();
        };
        celdasEnteras("al abrirse");
        d.DateAtraso->setDate(QDate(2060, 1, 1));
        ASSERT_EQ(d.EditDias->value(), 9999);
        celdasEnteras("con otra fecha");
        d.CBTipoInteres->setCurrentIndex(MontoFijo);
        d.LV1->setCurrentItem(d.LV1->topLevelItem(1));
        d.EditPunitorio->setValue(987654321.09);
        QTest::mouseClick(d.BtnModificar, Qt::LeftButton);
        ASSERT_EQ(d.LV1->topLevelItem(1)->text(5), q("987654321.09"));
        celdasEnteras("con un punitorio tipeado");
        QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
    });
}

// Each subtotal stands under the column it sums, whole, also once the columns widen for figures
// worked out again: "Punitorios" comes before "Gastos Part." in the list, the reverse of the
// labels' order.
TEST_F(Mostrador, CadaSubtotalDeLaImputacionQuedaBajoSuColumna)
{
    cambiarSaldo({{q("SALDO_E"), 1234567.89}});
    imputar("500", [](TFormCobrarPunitoriosAuto &d) {
        const std::pair<QLabel *, int> subtotales[] = {{d.LabelCapitalT, TFormCobrarPunitoriosAuto::ColCapital},
                                                       {d.LabelInteresT, TFormCobrarPunitoriosAuto::ColInteres},
                                                       {d.LabelPunitoriosT, TFormCobrarPunitoriosAuto::ColPunitorios},
                                                       {d.LabelGastosT, TFormCobrarPunitoriosAuto::ColGastos}};
        const auto bajoSuColumna = [&](const char *paso) {
            QApplication::processEvents();
            const QHeaderView *encabezado = d.LV1->header();
            for (const auto &[total, columna] : subtotales) {
                const int desde = d.LV1->viewport()->mapFromGlobal(total->mapToGlobal(QPoint())).x();
                const int columnaDesde = encabezado->sectionViewportPosition(columna);
                EXPECT_GE(desde, columnaDesde) << paso << ", columna " << columna;
                EXPECT_LE(desde + total->width(), columnaDesde + encabezado->sectionSize(columna))
                    << paso << ", columna " << columna;
                EXPECT_LE(total->fontMetrics().horizontalAdvance(total->text()), total->width())
                    << paso << ": " << total->text().toStdString();
            }
        };
        bajoSuColumna("al abrirse");
        d.DateAtraso->setDate(QDate(2060, 1, 1));
        bajoSuColumna("con otra fecha");
        QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
    });
}

// Without a liquidated sheet the days are 0 and nothing is charged for them.
TEST_F(Mostrador, SinHojaLiquidadaNoHayPunitoriosNiDias)
{
    cambiarHoja({{q("LIQUIDADA"), false}});
    imputar("500", [](TFormCobrarPunitoriosAuto &d) {
        EXPECT_EQ(d.LabelVencimiento->text(), q("No hay datos"));
        EXPECT_EQ(d.LabelVencimiento2->text(), q("No hay datos"));
        EXPECT_EQ(d.EditDias->value(), 0);
        EXPECT_EQ(d.LabelPunitoriosT->text(), q("0.00"));
        EXPECT_EQ(d.LabelTotal->text(), q("1,280.00"));
        QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
    });
    EXPECT_EQ(filas("CtaCte") + filas("Recibos") + filas("Movimientos"), 0);
}

struct CasoSinCobro {
    const char *nombre;
    const char *monto;
    bool desmarcar;
    const char *mensaje; // what the desk says; empty: nothing
};

class ImputacionSinCobro : public Mostrador, public ::testing::WithParamInterface<CasoSinCobro>
{
};

// An imputation of nothing moves no money, nor one over no account: the dialog says so, naming
// what is missing, and stays with what was typed until the clerk mends it or cancels; nothing is
// written.
TEST_P(ImputacionSinCobro, NoSeEscribeNada)
{
    const CasoSinCobro &caso = GetParam();
    ui::ScriptedAnswers mensajes;
    bool seQuedo = false;
    imputar("0", [&caso, &seQuedo](TFormCobrarPunitoriosAuto &d) {
        tipear(d.EditMonto, caso.monto);
        if (caso.desmarcar)
            for (int i = 0; i < d.LV1->topLevelItemCount(); ++i)
                d.LV1->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        QTest::mouseClick(d.BtnAceptar, Qt::LeftButton);
        seQuedo = d.isVisible();
        QTest::mouseClick(d.BtnCancelar, Qt::LeftButton);
    });
    QStringList dichos;
    for (const ui::Message &m : mensajes.messages())
        dichos << m.text;
    EXPECT_EQ(dichos.join(q("\n")), q(caso.mensaje));
    EXPECT_TRUE(seQuedo);
    EXPECT_EQ(filas("CtaCte") + filas("Recibos") + filas("Movimientos") + filas("RecibosD"), 0);
}

INSTANTIATE_TEST_SUITE_P(Casos, ImputacionSinCobro,
                         ::testing::Values(CasoSinCobro{"MontoCero", "0", false, "Monto a cobrar: debe ser mayor que cero."},
                                           CasoSinCobro{"NingunaCuenta", "300", true,
                                                        "Seleccione al menos una cuenta a la que imputar el cobro."}),
                         [](const ::testing::TestParamInfo<CasoSinCobro> &info) { return std::string(info.param.nombre); });

struct CasoDeRubro {
    const char *nombre;
    bool codigoOcupado;
    QString mensaje;
};

class RubroAdeudadas : public Mostrador, public ::testing::WithParamInterface<CasoDeRubro>
{
};

// "EXPENSAS" is 3: the missing rubro is offered with the code 5.
TEST_P(RubroAdeudadas, SeOfreceCrearloYAceptarSigueDeshabilitado)
{
    ASSERT_TRUE(dm.Rubros->locate(q("CODIGO"), {12}));
    ASSERT_TRUE(dm.Rubros->deleteRecord());
    if (GetParam().codigoOcupado)
        Agregar(dm.Rubros, {{q("CODIGO"), 5}, {q("DESCRIPCION"), q("LIMPIEZA")}});
    ui::ScriptedAnswers respuestas({ui::Answer::Ok, ui::Answer::Yes});
    abrir();
    QStringList textos;
    for (const ui::Message &m : respuestas.messages())
        textos << m.text;
    EXPECT_EQ(textos, (QStringList{q("Falta la definición del rubro \"EXPENSAS ADEUDADAS\".\r"),
                                   q("¿Desea crear el rubro EXPENSAS ADEUDADAS ahora?"), GetParam().mensaje}));
    EXPECT_EQ(leer(q("SELECT DESCRIPCION FROM Rubros WHERE CODIGO = 5")).toString(),
              GetParam().codigoOcupado ? q("LIMPIEZA") : q("EXPENSAS ADEUDADAS"));
    EXPECT_FALSE(v.BtnAceptar->isEnabled());
}

INSTANTIATE_TEST_SUITE_P(
    Casos, RubroAdeudadas,
    ::testing::Values(CasoDeRubro{"CodigoLibre", false, q("Se ha creado el rubro EXPENSAS ADEUDADAS con el código 5.")},
                      CasoDeRubro{"CodigoOcupado", true,
                                  q("No se pudo crear el rubro EXPENSAS ADEUDADAS con el código 5.\r"
                                    "Deberá crearse manualmente desde Archivos > Rubros.")}),
    [](const ::testing::TestParamInfo<CasoDeRubro> &info) { return std::string(info.param.nombre); });

// "Gastos..." finds the owner's charges by the owner's code written whole, a round million too.
TEST_F(Mostrador, LosGastosDeUnPropietarioDeCodigoRedondoSeVen)
{
    carpeta.agregarEdificio(1000, q("Torre Millón"), 1);
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE Propieta SET COD = 1000000 WHERE COD = 1000001"), {}));
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE Saldos SET PROPIETARI = 1000000, SALDO_G = 50 WHERE PROPIETARI = 1000001"), {}));
    // The charge after the last entry that left nothing owed.
    ASSERT_TRUE(dm.Database1->execute(q("INSERT INTO CtaCte (PROPIETARI, CUENTA, NROOP, FECHA, CONCEPTO, GASTOS_D, GASTOS_S) "
                                        "VALUES (1000000, 0, 1, ?, 'Saldo anterior', 0, 0), (1000000, 0, 2, ?, 'Reparación', 50, 50)"),
                                      {QDate(2026, 3, 1), QDate(2026, 3, 1)}));
    for (db::Table *t : {dm.Propietarios, dm.Saldos, dm.CtaCte})
        t->refresh();
    TFormComposicionGastos composicion;
    FormComposicionGastos = &composicion;
    abrir();
    propietario("1000000");
    QStringList vistos;
    AlAbrirse<TFormComposicionGastos>([&](TFormComposicionGastos &d) {
        for (dm.CtaCte2->first(); !dm.CtaCte2->isEmpty() && !dm.CtaCte2->eof(); dm.CtaCte2->next())
            vistos << dm.CtaCte2->fieldByName(q("GASTOS_DES"))->asString();
        d.reject();
    });
    ui::ScriptedAnswers respuestas;
    QTest::mouseClick(v.BtnVerGastos, Qt::LeftButton);
    FormComposicionGastos = nullptr;
    EXPECT_EQ(respuestas.messages().size(), 0);
    EXPECT_EQ(vistos, QStringList{q("Reparación")});
}

} // namespace
