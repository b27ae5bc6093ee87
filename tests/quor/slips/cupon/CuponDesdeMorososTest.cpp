/*
 * Follows one person's whole path through the real windows: pick the debtor, open the coupon,
 * print it and collect it. The debtors window opens the fixture's coupon window through
 * EnlazarCuponDeMorosos, and the actions inside the coupon are handed to AlAbrirse before the
 * click that opens it. Afterwards the test reads the ledger, the balance and the debt file to see
 * that the windows left the right data behind.
 */
#include "quor/collections/VentanasDeCobranzas.h"
#include "quor/collections/morosos/TFormMorosos.h"
#include "tests/quor/slips/cupon/CuponDePrueba.h"
#include "tests/support/TextoDeVistaPrevia.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/VentanaActiva.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCheckBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

namespace {

// The debtors window of VentanaCupon's building, with every rubro and the sample coupon and
// receipt templates in the program folder, opening the coupon as the program wires it.
class CuponDesdeMorosos : public VentanaCupon
{
protected:
    CuponDesdeMorosos()
    {
        conRubroReintegros();
        conPlantilla("Cupon.QR2");
        conPlantilla("Recibos.QR2");
        // The link joins `morosos` to the `v` of the base class, which is built before it and
        // destroyed after it.
        EnlazarCuponDeMorosos(morosos, v);
    }
    ~CuponDesdeMorosos() override { morosos.close(); }

    TFormMorosos morosos;
};

TEST_F(CuponDesdeMorosos, UnaPersonaEmiteElCuponDeUnDeudorYLoCobra)
{
    ui::ScriptedAnswers respuestas;
    morosos.show();
    morosos.activateWindow();
    ASSERT_TRUE(EsperarVentanaActiva(&morosos));
    for (QAbstractButton *b : morosos.Opciones->buttons())
        if (b->text() == q("Expensas"))
            b->click();
    ASSERT_EQ(morosos.DBGrid1->rowCountShown(), 1);

    QString titulo, cupon, recibo;
    // This has to come before the click on SpeedButton6: the steps run once the coupon window
    // opens, and the strings they fill are checked after that click returns.
    AlAbrirse<TFormGenerarCupon>([&](TFormGenerarCupon &c) {
        titulo = c.LabelTitulo->text();
        c.CheckBox1->click(); // nothing ticked, then the one period owed
        c.ListView1->topLevelItem(0)->setCheckState(0, Qt::Checked);
        c.DateVencimiento->setDate(QDate(2026, 3, 25));
        c.BitBtn1->click();
        // value(0) gives an empty text when no preview is open, so the check below fails with a
        // message instead of reading past the list.
        cupon = TextosDeVistasAbiertas().value(0);
        recibo = TextoDeVistaPrevia([&c] { c.BitBtn2->click(); });
    });
    morosos.SpeedButton6->click();

    EXPECT_EQ(titulo, q("Períodos adeudados Expensas comunes"));
    EXPECT_TRUE(cupon.contains(q("$ 1,015.00"))) << cupon.toStdString();
    EXPECT_TRUE(recibo.contains(q("Recargo por 15 días"))) << recibo.toStdString();
    QStringList mensajes;
    for (const ui::Message &m : respuestas.messages())
        mensajes << m.text;
    EXPECT_EQ(mensajes, QStringList{q("Terminado")});
    // Capital and surcharge go to separate rubros: 1000.00 to 10 and 1000 x 3 % x 15 / 30 = 15.00
    // to 11. Nothing else was charged, so there is no third movement.
    EXPECT_EQ(leerFilas("%d %.2f %s", q("SELECT Subcuenta, Haber, Detalle FROM Movimientos ORDER BY NroOp")),
              q("10 1000.00 (RM) Propietario 1 - 1 ; 11 15.00 (RM) Propietario 1 - 1"));
    EXPECT_EQ(leerFilas("%.2f", q("SELECT SALDO_E FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0")),
              q("0.00"));
    EXPECT_EQ(QDir(carpeta.carpetaPrograma() + q("QuorBanelco/Marzo 2026")).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(v.isVisible());
}

} // namespace
