#include "quor/slips/cupon/TFormAgregarDetalleCupon.h"
#include "tests/quor/slips/cupon/CuponDePrueba.h"
#include "tests/support/TablaQueNoSeLee.h"
#include "tests/support/TextoDeVistaPrevia.h"
#include "tests/LecturaQueFalla.h"
#include "tests/TestEngine.h"

#include "platform/ui/ScriptedAnswers.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {

TEST_F(VentanaCupon, UnaPersonaEligeLaFechaYLosConceptosYVeLoQuePagara)
{
    ui::ScriptedAnswers respuestas({ui::Answer::Ok});
    abrir([this](TFormGenerarCupon &v) {
        EXPECT_EQ(v.LabelTitulo->text(), q("Períodos adeudados Expensas comunes"));
        EXPECT_EQ(v.LabelConsorcio->text(), q("Consorcio de prueba"));
        EXPECT_EQ(v.LabelNombre->text(), q("Propietario 1"));
        EXPECT_EQ(v.LabelTasa->text(), q("3.00 %"));
        EXPECT_EQ(v.LabelDeudaAl->text(), q("Deuda total al 10/03/2026:"));
        EXPECT_FALSE(v.LabelLegales->isVisible());
        EXPECT_EQ(filas(), QStringList{q("EXP. Ordinaria Marzo 2026|1,000.00|x")});
        EXPECT_EQ(v.LabelDeudaTotal->text(), q("$ 1,000.00"));

        v.DateVencimiento->setDate(QDate(2026, 3, 25));
        EXPECT_EQ(v.LabelDias->text(), q("15"));
        EXPECT_EQ(v.LabelRecargo->text(), q("$ 15.00"));
        EXPECT_EQ(v.LabelTotal->text(), q("$ 1,015.00"));
        EXPECT_EQ(v.Calculado.primerImporte, 1000'0000);

        // An added interest row counts as interest once ticked.
        AlAbrirse<TFormAgregarDetalleCupon>([](TFormAgregarDetalleCupon &d) {
            EXPECT_EQ(d.LabelTitle->text(), q("Agregar concepto a cobrar"));
            d.EditDetalle->setText(q("Interes por mora"));
            d.EditMonto->setValue(50);
            d.BtnAceptar->click();
        });
        v.SpeedButton1->click();
        EXPECT_EQ(filas().value(1), q("Interes por mora|50.00|"));
        EXPECT_EQ(v.LabelIntereses->text(), q("$ 0.00"));
        v.ListView1->topLevelItem(1)->setCheckState(0, Qt::Checked);
        EXPECT_EQ(v.LabelIntereses->text(), q("$ 50.00"));
        EXPECT_EQ(v.LabelTotal->text(), q("$ 1,065.00"));

        v.CheckBox1->click(); // nothing ticked
        EXPECT_EQ(v.LabelTotal->text(), q("$ 0.00"));
        v.CheckRecargo->click();
        v.CheckBox1->click();
        EXPECT_EQ(v.LabelRecargo->text(), q("$ 0.00"));
        EXPECT_EQ(v.LabelTotal->text(), q("$ 1,050.00"));

        {
            ui::ScriptedAnswers borrar({ui::Answer::Yes});
            v.ListView1->setCurrentItem(v.ListView1->topLevelItem(1));
            v.SpeedButton3->click();
            EXPECT_EQ(borrar.last().text, q("¿Está seguro de borrar Interes por mora?"));
        }
        EXPECT_EQ(filas().size(), 1);
        EXPECT_EQ(v.LabelTotal->text(), q("$ 1,000.00"));
    });
    // The missing rubro is told once, as the window opens.
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Falta la definición del rubro \"REINTEGROS\".\r"));
    EXPECT_FALSE(dm.Ventanas.cuponVisible);
}

TEST_F(VentanaCupon, CobrarEscribeElReciboYLaCuentaYMuestraElRecibo)
{
    conRubroReintegros();
    conPlantilla("Recibos.QR2");
    ui::ScriptedAnswers respuestas;
    const QString recibo = TextoDeVistaPrevia([this] {
        abrir([](TFormGenerarCupon &v) {
            v.DateVencimiento->setDate(QDate(2026, 3, 25));
            v.BitBtn2->click();
        });
    });
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("Terminado"));
    EXPECT_EQ(leerFilas("%.2f|%s", q("SELECT TOTAL, FECHA FROM Recibos")), q("1015.00|2026-03-25"));
    EXPECT_EQ(leerFilas("%s %.2f", q("SELECT CONCEPTO, MONTO FROM RecibosD ORDER BY ID")),
              q("EXP. Ordinaria Marzo 2026 1000.00 ; Recargo por 15 días 15.00"));
    EXPECT_EQ(conceptos(), q("EXP. Ordinaria Marzo 2026 ; Pago de expensas ; Recargo por 15 días ; Pago del recargo ; "
                             "Pago de intereses"));
    EXPECT_EQ(leerFilas("%.2f|%s", q("SELECT SALDO_E, FECHA FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0")),
              q("0.00|2026-03-25"));
    EXPECT_TRUE(recibo.contains(q("Recargo por 15 días"))) << recibo.toStdString();
    EXPECT_FALSE(v.isVisible());
}

// A building that rounds its expensas down to whole pesos: 1,234.56 is collected as 1,234.00,
// and the receipt's "Redondeo" line takes the 0.56 off.
TEST_F(VentanaCupon, ElReciboDeUnRedondeoHaciaAbajoSumaSuTotal)
{
    conRubroReintegros();
    conPlantilla("Recibos.QR2");
    edificio({{q("REDONDEO"), true}, {q("REDONDEOMINIMO"), 0}, {q("REDONDEOTIPO"), 1}});
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE CtaCte SET EXPENSA_D = 1234.56, EXPENSA_S = 1234.56")));
    saldo(5001, 0, {{q("SALDO_E"), 1234.56}});
    ui::ScriptedAnswers respuestas;
    const QString recibo = TextoDeVistaPrevia([this] {
        abrir([](TFormGenerarCupon &v) {
            v.DateVencimiento->setDate(QDate(2026, 3, 12));
            v.CheckRecargo->click();
            EXPECT_EQ(v.LabelRedondeo->text(), q("$ -0.56"));
            EXPECT_EQ(v.LabelTotal->text(), q("$ 1,234.00"));
            v.BitBtn2->click();
        });
    });
    EXPECT_EQ(respuestas.last().text, q("Terminado"));
    EXPECT_EQ(leerFilas("%s %.2f", q("SELECT CONCEPTO, MONTO FROM RecibosD ORDER BY ID")),
              q("EXP. Ordinaria Marzo 2026 1234.56 ; Redondeo -0.56"));
    EXPECT_EQ(leerFilas("%.2f|%.2f", q("SELECT r.TOTAL, (SELECT SUM(d.MONTO) FROM RecibosD d WHERE d.NUMERO = r.NUMERO) "
                                       "FROM Recibos r")),
              q("1234.00|1234.00"));
    for (const char *visto : {"EXP. Ordinaria Marzo 2026", "1,234.56", "Redondeo", "-0.56", "1,234.00"})
        EXPECT_TRUE(recibo.contains(q(visto))) << visto << "\n" << recibo.toStdString();
}

// The receipt is printed through a template that must have the table "Recibos"; the coupon's
// own template has none.
TEST_F(VentanaCupon, UnaPlantillaDeRecibosSinLaTablaRecibosSeAvisa)
{
    conRubroReintegros();
    ASSERT_TRUE(QDir().mkpath(carpeta.carpetaPrograma() + q("Reportes")));
    ASSERT_TRUE(QFile::copy(CarpetaDeReportes() + q("/Cupon.QR2"), carpeta.carpetaPrograma() + q("Reportes/Recibos.QR2")));
    ui::ScriptedAnswers respuestas;
    abrir([](TFormGenerarCupon &v) {
        v.DateVencimiento->setDate(QDate(2026, 3, 25));
        v.BitBtn2->click();
    });
    QStringList textos;
    for (const ui::Message &m : respuestas.messages())
        textos << m.text;
    EXPECT_EQ(textos, (QStringList{q("Terminado"), q("¡Error en el archivo de recibos! No se encontró la tabla \"Recibos\".")}));
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM Recibos")).toInt(), 1);
}

TEST_F(VentanaCupon, SinMontoNiRubrosNoSeCobraNada)
{
    ui::ScriptedAnswers respuestas;
    abrir([](TFormGenerarCupon &v) {
        v.BitBtn2->click(); // the rubro "REINTEGROS" is missing
        v.CheckBox1->click();
        v.BitBtn2->click(); // nothing ticked
    });
    QStringList textos;
    for (const ui::Message &m : respuestas.messages())
        textos << m.text;
    const QString falta = q("Falta la definición del rubro \"REINTEGROS\".\r");
    EXPECT_EQ(textos, (QStringList{falta, falta, q("No se encontró el monto a cobrar.")}));
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM Recibos")).toInt(), 0);
    EXPECT_EQ(conceptos(), q("EXP. Ordinaria Marzo 2026"));
}

// The coupon reads the owner and then his building: one that could not be read is told, with the
// reason and that no data changed, and the window closes instead of showing an empty coupon as if
// there were nothing to collect.
TEST_F(VentanaCupon, UnPropietarioOEdificioQueNoSePudoLeerNoDejaUnCuponVacio)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server can be away";
    for (const FallaEsperada &caso : FallasDePropietarioYEdificio(q("5001"), q("5"))) {
        SCOPED_TRACE(caso.lectura);
        ui::ScriptedAnswers respuestas;
        {
            const LecturaQueFalla falla(carpeta.carpetaDatos(), caso.tabla);
            // Should the window stay, the person closes it.
            AlAbrirse<TFormGenerarCupon>([](TFormGenerarCupon &ventana) { ventana.Label23->click(); });
            v.Mostrar(5001, 0, 5, q("Consorcio de prueba"), q("Expensas comunes"));
        }
        ASSERT_TRUE(ElProgramaVuelveAlServidor(*carpeta.dm().Database1));
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_TRUE(DiceQueNoSePudoLeer(respuestas.last().text, caso.comienzo));
        EXPECT_FALSE(v.isVisible());
    }
}

// The coupon lists what the owner owes from his balance and his account's entries, pays into the
// building's collection account and charges the days past its last sheet's due date: when any of
// them could not be read that is told, with the reason and that no data changed, and the window
// closes instead of showing a coupon with nothing (or the wrong amount) to collect.
TEST_F(VentanaCupon, UnaDeudaQueNoSePudoLeerNoDejaUnCuponVacio)
{
    const struct {
        const char *tabla;
        const char *comienzo;
    } casos[] = {
        {"Saldos", "No se pudieron leer los saldos del propietario 5001: "},
        {"CtaCte", "No se pudo leer la cuenta corriente del propietario 5001: "},
        {"Bancos", "No se pudo leer la cuenta de cobranza del edificio 5: "},
        {"CtaEdificio", "No se pudo leer la última liquidación del edificio 5: "},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.tabla);
        ui::ScriptedAnswers respuestas;
        {
            const TablaQueNoSeLee fuera(dm.Edificios, q(caso.tabla));
            // Should the window stay, the person closes it.
            AlAbrirse<TFormGenerarCupon>([](TFormGenerarCupon &ventana) { ventana.Label23->click(); });
            v.Mostrar(5001, 0, 5, q("Consorcio de prueba"), q("Expensas comunes"));
        }
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_TRUE(DiceQueNoSePudoLeer(respuestas.last().text, q(caso.comienzo)));
        EXPECT_FALSE(v.isVisible());
    }
}

} // namespace
