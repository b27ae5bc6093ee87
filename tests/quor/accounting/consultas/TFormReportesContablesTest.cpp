/*
 * Checks which movements the ledger reports take in, by building, period or date, and how their
 * controls and layouts behave. The fixture fixes the clock at 4 March 2026, posts four movements
 * that differ in building, account, period or date, and shows the window; a report is made by
 * pressing BtnVer and read back as text. One test does without the window: it posts two movements
 * of its own and looks at the items placed on the pages of the grouped and the flat layout.
 */
#include "LibroDePrueba.h"

#include "platform/sys/Clock.h"
#include "quor/accounting/consultas/TFormReportConta1.h"
#include "quor/accounting/consultas/TFormReportConta2.h"
#include "quor/accounting/consultas/TFormReportesContables.h"
#include "tests/support/ListasCortadas.h"
#include "tests/support/TextoDeVistaPrevia.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

class Informes : public LibroDePrueba
{
protected:
    void SetUp() override
    {
        LibroDePrueba::SetUp();
        agregar(*dm().Periodos, {{"Edificio", 5}, {"Periodo", 2}, {"Descripcion", q("Febrero 2026")}});
        // Three rows can be left out, each for a reason of its own: the first is closed and in
        // period 2, the third is in bank account 1000, and the last is in building 6 with an
        // earlier date. "Cobro de hoy" is the plain case: open, period 1, building 5, dated today.
        movimiento(QDate(2026, 2, 10), q("Cobro cerrado"), 0, 500, {{"Periodo", 2}, {"Cerrada", true}});
        movimiento(hoy, q("Cobro de hoy"), 0, 800);
        movimiento(hoy, q("Deposito en banco"), 800, 0, {{"Cuenta", 1000}});
        movimiento(QDate(2026, 3, 2), q("Cobro de la torre"), 0, 300, {{"Edificio", 6}});
        ventana.show();
    }

    QString informe()
    {
        return TextoDeVistaPrevia([this] { ventana.BtnVer->click(); });
    }
    void elegirEdificio(const char *nombre) { ventana.CBEdificio->setCurrentText(q(nombre)); }

    const QDate hoy{2026, 3, 4};
    // Members are built in the order they are declared, so hoy is ready when the clock is fixed,
    // and the clock is fixed before the window is built. Declared below ventana, it would leave
    // the window to be built under the real date.
    sys::Clock::Override reloj{hoy};
    TFormReportesContables ventana;
};

} // namespace

TEST_F(Informes, ByBuildingTheCurrentPeriodLeavesClosedMovementsOutAndAChosenPeriodTakesThem)
{
    EXPECT_EQ(ventana.RBCajaDiaria->text(), q("Caja diaria (04/03/2026)"));
    elegirEdificio("Consorcio de prueba");
    EXPECT_TRUE(ventana.CheckMembrete->isEnabled());
    QString texto = informe();
    EXPECT_TRUE(texto.contains(q("EDIFICIO CONSORCIO DE PRUEBA"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(q("Cobro de hoy")));
    EXPECT_FALSE(texto.contains(q("Cobro cerrado")));
    EXPECT_FALSE(texto.contains(q("Deposito en banco")));
    EXPECT_FALSE(texto.contains(q("Cobro de la torre")));

    ventana.CBPeriodo->setCurrentText(q("Febrero 2026"));
    texto = informe();
    EXPECT_TRUE(texto.contains(q("EDIFICIO CONSORCIO DE PRUEBA - PERÍODO: FEBRERO 2026")));
    EXPECT_TRUE(texto.contains(q("Cobro cerrado")));
    EXPECT_FALSE(texto.contains(q("Cobro de hoy")));
    EXPECT_FALSE(dm().Movimientos->isFiltered());
    EXPECT_EQ(dm().Movimientos->indexName(), QString());
}

TEST_F(Informes, TheDailyCashIsTodaysWhateverDateWasChosenBefore)
{
    ventana.RBFecha->setChecked(true);
    EXPECT_TRUE(ventana.DateFecha->isEnabled());
    EXPECT_FALSE(ventana.CBEdificio->isEnabled());
    ventana.DateFecha->setDate(QDate(2026, 3, 2));
    ventana.RBSinAgrupar->setChecked(true);
    QString texto = informe();
    EXPECT_TRUE(texto.contains(q("LUNES, 02/03/2026")));
    EXPECT_TRUE(texto.contains(q("Cobro de la torre")));

    // The date box was left at 2 March by the step before, but the daily cash goes by the fixed
    // clock: Wednesday 4 March heads the report and the tower's collection of 2 March is gone.
    ventana.RBCajaDiaria->setChecked(true);
    EXPECT_FALSE(ventana.DateFecha->isEnabled());
    texto = informe();
    EXPECT_TRUE(texto.contains(q("MIÉRCOLES, 04/03/2026")));
    EXPECT_TRUE(texto.contains(q("Cobro de hoy")));
    EXPECT_FALSE(texto.contains(q("Cobro de la torre")));
    // The bank accounts are left out unless asked for.
    EXPECT_FALSE(texto.contains(q("Deposito en banco")));
    ventana.CheckSinBancos->setChecked(false);
    EXPECT_TRUE(informe().contains(q("Deposito en banco")));
}

TEST_F(Informes, TheControlsFollowTheKindOfReportAndTheBuilding)
{
    const struct {
        QRadioButton *tipo;
        bool edificio, periodo, fecha, fechas;
    } casos[] = {
        {ventana.RBEdificio, true, true, false, false},
        {ventana.RBFecha, false, false, true, false},
        {ventana.RBCajaDiaria, false, false, false, false},
        {ventana.RBEntreFechas, true, false, false, true},
    };
    for (const auto &caso : casos) {
        caso.tipo->setChecked(true);
        EXPECT_EQ(ventana.CBEdificio->isEnabled(), caso.edificio) << caso.tipo->text().toStdString();
        EXPECT_EQ(ventana.CBPeriodo->isEnabled(), caso.periodo);
        EXPECT_EQ(ventana.DateFecha->isEnabled(), caso.fecha);
        EXPECT_EQ(ventana.DateDesde->isEnabled(), caso.fechas);
        EXPECT_EQ(ventana.DateHasta->isEnabled(), caso.fechas);
    }
    ventana.RBEdificio->setChecked(true);
    for (const auto &[edificio, uno] : {std::pair{"Todos", false}, std::pair{"Torre Norte", true}}) {
        elegirEdificio(edificio);
        EXPECT_EQ(ventana.CBCuenta->isEnabled(), uno) << edificio;
        EXPECT_EQ(ventana.RBPorCuenta->isEnabled(), uno);
        EXPECT_EQ(ventana.CheckMembrete->isEnabled(), uno);
    }
    // "Torre Norte" is still selected from the loop's last pass, so this is the count for that
    // building.
    EXPECT_EQ(ventana.CBCuenta->count(), 3);
    EXPECT_EQ(ventana.CBRubro->itemText(1), q("EXPENSAS"));
}

TEST(InformesDelLibro, GroupedAmountsOfZeroPrintBlankAndFlatNegativeBalancesPrintRed)
{
    CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
    db::Table &m = *carpeta.dm().Movimientos;
    for (const auto &[debe, haber] : {std::pair{250.0, 0.0}, std::pair{0.0, 80.0}}) {
        ASSERT_TRUE(m.append());
        m.fieldByName(q("Edificio"))->setValue(5);
        m.fieldByName(q("Cuenta"))->setValue(0);
        m.fieldByName(q("Debe"))->setValue(debe);
        m.fieldByName(q("Haber"))->setValue(haber);
        ASSERT_TRUE(m.post());
    }
    // The result points into the pages it was given, so they must outlive it; agrupado and plano
    // are kept in variables for that. Called on the temporary that Paginas() returns, it would
    // leave dangling pointers.
    const auto buscar = [](const std::vector<report::Page> &paginas, const char *nombre) {
        std::vector<const report::PlacedItem *> hallados;
        for (const report::Page &pagina : paginas)
            for (const report::PlacedBand &banda : pagina.bands)
                for (const report::PlacedItem &item : banda.items)
                    if (item.element.name == q(nombre))
                        hallados.push_back(&item);
        return hallados;
    };
    const std::vector<report::Page> agrupado = TFormReportConta1().Paginas(carpeta.dm());
    // Two movements are printed but each column gives one item: an amount of zero places nothing
    // on the page.
    const auto debes = buscar(agrupado, "QRDBTextDebe");
    const auto haberes = buscar(agrupado, "QRDBTextHaber");
    ASSERT_EQ(debes.size(), 1u); // only the movement with an amount out shows one
    EXPECT_EQ(debes.front()->element.text, q("250.00"));
    ASSERT_EQ(haberes.size(), 1u);
    EXPECT_EQ(haberes.front()->element.text, q("80.00"));

    const std::vector<report::Page> plano = TFormReportConta2().Paginas(carpeta.dm());
    // Each balance is the movement's own, Haber less Debe, and not a running sum: 0 - 250 =
    // -250.00 in red, then 80 - 0 = 80 in black, where a running sum would be -170 and red. The
    // total adds both, -170.00, and is red again.
    const auto saldos = buscar(plano, "QRExprSubtotal");
    ASSERT_EQ(saldos.size(), 2u);
    EXPECT_EQ(saldos.at(0)->element.text, q("-250.00"));
    EXPECT_EQ(saldos.at(0)->element.font.color, QColor(Qt::red));
    EXPECT_EQ(saldos.at(1)->element.font.color, QColor(Qt::black));
    const auto total = buscar(plano, "QRExprTotal");
    ASSERT_EQ(total.size(), 1u);
    EXPECT_EQ(total.front()->element.text, q("-170.00"));
    EXPECT_EQ(total.front()->element.font.color, QColor(Qt::red));
    EXPECT_EQ(buscar(plano, "QRExprCantidad").front()->element.text, q("2"));
}

// The building box shows a long name whole, and with short names only it takes no more room than
// they need: not the room of 28 characters.
TEST_F(Informes, TheBuildingBoxIsAsWideAsItsNames)
{
    const QFontMetrics medida(ventana.CBEdificio->font());
    EXPECT_LT(ventana.CBEdificio->width(), 28 * medida.horizontalAdvance(u'X'));
    const QString largo = q("Consorcio Avenida Rivadavia 4850 Torre Norte");
    carpeta.agregarEdificio(7, largo, 1);
    // Building 7 is added while the window is already shown, so it is hidden and shown again to
    // take in the new name. The ASSERT below confirms that the name could be selected before its
    // width is judged.
    ventana.hide();
    ventana.show();
    ventana.CBEdificio->setCurrentText(largo);
    ASSERT_EQ(ventana.CBEdificio->currentText(), largo);
    // The width may settle a few events later: qWaitFor runs the event loop and tries again until
    // no text is cut, or gives up after 5 seconds.
    EXPECT_TRUE(QTest::qWaitFor([this] { return TextosCortadosEnCombo(*ventana.CBEdificio).isEmpty(); }, 5000))
        << ventana.CBEdificio->width() << " px";
}
