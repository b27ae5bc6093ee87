/*
 * Checks what the claims query window asks for in each of its modes, which claims it finds and
 * what it leaves in the main grid. The tests store claims and open the window from the main menu;
 * inside it they set the controls, press BtnBuscar and compare the condition in the status bar,
 * the numbers in the grid and the panel that covers an empty answer. FormConsulta exists before it
 * is opened, so its controls can be reached through one reference both outside and inside the
 * steps given to AlAbrirse. Today is fixed, as the control dates are counted from it.
 */
#include "reclamos/TDM2.h"
#include "reclamos/TFormConsulta.h"
#include "reclamos/TFormMain.h"

#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "tests/reclamos/CarpetaDeReclamos.h"
#include "tests/reclamos/ProgramaDeReclamos.h"
#include "tests/support/AlAbrirse.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// 31 characters with a quote: claims written by an earlier version kept the first 30.
const QString OHiggins = q("O'Higgins 1450 Torre Norte Alta");

// Reads the first column, the claim's number, in the order shown, so comparing the lists checks
// the order of the rows too. A grid without rows gives an empty list.
QStringList Numeros(const ui::DBGrid &grid)
{
    QStringList numeros;
    for (int fila = 0; fila < grid.rowCountShown(); ++fila)
        numeros << grid.cellText(fila, 0);
    return numeros;
}

// Acts as a user's choice: setCurrentIndex alone does not emit activated. A text that is not in
// the list gives -1 and leaves nothing chosen, which the condition compared afterwards brings to
// light.
void Elegir(QComboBox *combo, const QString &texto)
{
    combo->setCurrentIndex(combo->findText(texto));
    emit combo->activated(combo->currentIndex());
}

void Datos(CarpetaDeReclamos &carpeta)
{
    carpeta.crearTablasPropias();
    carpeta.escribir(q("Edificio.DB"), {{"COD", 5}, {"NOMBRE", OHiggins}});
    carpeta.escribir(q("Edificio.DB"), {{"COD", 6}, {"NOMBRE", q("Alvear")}});
    // Nameless owners, as an older folder may keep them (no window stores one now).
    const std::shared_ptr<db::Database> base = db::Database::open(carpeta.carpetaDatos());
    for (const QVariantList &propietario : {QVariantList{5001, 5, q("1 A")}, {5002, 5, q("2 B")}, {6001, 6, q("7 C")}})
        ASSERT_TRUE(base->execute(q("INSERT INTO \"Propieta\" (COD, EDIFICIO, UNIDAD) VALUES (?, ?, ?)"), propietario));
    carpeta.escribir(q("Comunes.db"), {{"CODIGO", 1}, {"SECTOR", q("Terraza")}});
    carpeta.escribir(q("Comunes.db"), {{"CODIGO", 2}, {"SECTOR", q("Cochera")}});
    // These claims carry the building's name but no EDIFICIO_COD, so a search by building can find
    // them by the text alone.
    const auto reclamo = [&carpeta](int numero, const QString &edificio, const char *unidad, QDate fecha, QDate control,
                                    const char *estado) {
        carpeta.escribir(q("Reclamos.DB"), {{"NUMERO", numero}, {"EDIFICIO", edificio}, {"UNIDAD", q(unidad)}, {"FECHA", fecha},
                                            {"VENCIMIENTO", control}, {"ESTADO", q(estado)}});
    };
    // The building ends in "Alta" and its claims in "Alt", so they are found only if the query
    // also tries the shortened name.
    const QString torre = OHiggins.left(30);
    reclamo(1, torre, "1 A", QDate(2026, 12, 10), QDate(2026, 12, 20), "");
    // Claims 2 and 3 share unit and date with claim 1 but are closed; they would turn up beside it
    // if the search did not keep to the open ones. An empty state, as in 1 and 6, counts as open.
    reclamo(2, torre, "1 A", QDate(2026, 12, 10), QDate(2026, 12, 15), "Terminado");
    reclamo(3, torre, "1 A", QDate(2026, 12, 10), QDate(2026, 12, 15), "Cancelado");
    reclamo(4, torre, "Terraza", QDate(2026, 12, 12), QDate(2026, 12, 14), "Pendiente");
    reclamo(5, q("Alvear"), "7 C", QDate(2026, 12, 10), QDate(2026, 12, 16), "Iniciado");
    // The same area name in the other building, to show that a search for "Terraza" also holds to
    // its building. Its control date is before today, so the control mode finds it only with the
    // earlier ones included.
    reclamo(6, q("Alvear"), "Terraza", QDate(2026, 12, 1), QDate(2026, 12, 1), "");
}

} // namespace

// Each mode's condition, shown in the status bar, over the open claims only; a common area and
// a unit exclude each other; the up-down moves "Hasta"; an empty answer is covered by the panel;
// the main grid keeps the answer after the window closes.
TEST(TFormConsulta, QueriesOpenClaimsByUnitDateOrControlAndLeavesTheirFilter)
{
    const sys::Clock::Override hoy(QDate(2026, 12, 14));
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    Datos(carpeta);
    ProgramaDeReclamos p;
    TFormConsulta &v = *FormConsulta;
    // Today plus one day, already worked out before the window is opened.
    EXPECT_EQ(v.LabelHasta->text(), q("Hasta 15/12/2026"));

    // One search: the steps that set the controls, the condition expected in the status bar and
    // the claims expected in the grid.
    struct Caso {
        const char *que;
        std::function<void()> elegir;
        QString condicion;
        QStringList numeros;
    };
    // The quote in the name is doubled, as a quoted SQL text requires, and both lengths of the
    // name are tried.
    const QString torre = q("((Edificio = 'O''Higgins 1450 Torre Norte Alta') or (Edificio = 'O''Higgins 1450 Torre Norte Alt'))");
    // The order matters: the cases share one window and each starts from the controls the one
    // before it left. The unit of "Alvear", for instance, has to clear the "Terraza" chosen just
    // before.
    const QList<Caso> casos{
        {"the first unit of the first building", [] {}, q("%1 and (Unidad = '1 A')").arg(torre), {"1"}},
        {"a common area clears the unit",
         [&v] { Elegir(v.ComboSector, q("Terraza")); },
         q("%1 and (Unidad = 'Terraza')").arg(torre), {"4"}},
        {"another building's unit clears the common area",
         [&v] {
             // The building goes first because "7 C" is a unit of "Alvear" and not of the building
             // chosen until then.
             Elegir(v.ComboEdificio, q("Alvear"));
             Elegir(v.ComboPropietario, q("7 C"));
         },
         q("(Edificio = 'Alvear') and (Unidad = '7 C')"), {"5"}},
        {"the date of the claim",
         [&v] {
             // Claims 1, 2, 3 and 5 have this date; 2 and 3 are closed, which leaves 1 and 5.
             v.RadioIngreso->setChecked(true);
             v.DatePicker1->setDate(QDate(2026, 12, 10));
         },
         q("(Fecha = '10/12/2026')"), {"1", "5"}},
        {"a date without open claims", [&v] { v.DatePicker1->setDate(QDate(2026, 12, 11)); }, q("(Fecha = '11/12/2026')"), {}},
        {"two days of control dates",
         [&v] {
             v.RadioControl->setChecked(true);
             // One step takes "Hasta" from 15 to 16/12, and both ends count: claim 4 falls on the
             // 14th and 5 on the 16th, while 1 is due on the 20th. The next case drops the lower
             // end, which adds claim 6 of 1/12.
             v.Edit1->stepUp();
         },
         q("(Vencimiento >= '14/12/2026') and (Vencimiento <= '16/12/2026')"), {"4", "5"}},
        {"and the earlier ones", [&v] { v.CheckAnteriores->setChecked(true); }, q("(Vencimiento <= '16/12/2026')"), {"4", "5", "6"}},
    };
    QStringList alCerrar;
    AlAbrirse<TFormConsulta>([&](TFormConsulta &) {
        // Nothing has been searched yet, so the panel covers the grid. A building and a unit are
        // already chosen, which is why the first case has no steps.
        EXPECT_TRUE(v.PanelVacio->isVisible());
        EXPECT_EQ(v.ComboEdificio->currentText(), OHiggins);
        EXPECT_EQ(v.ComboPropietario->currentText(), q("1 A"));
        EXPECT_EQ(v.ComboSector->currentIndex(), -1);
        for (const Caso &caso : casos) {
            caso.elegir();
            QTest::mouseClick(v.BtnBuscar, Qt::LeftButton);
            EXPECT_EQ(v.StatusBar1->currentMessage(), caso.condicion) << caso.que;
            EXPECT_EQ(Numeros(*v.DBGrid1), caso.numeros) << caso.que;
            EXPECT_EQ(v.PanelVacio->isVisible(), caso.numeros.isEmpty()) << caso.que;
        }
        EXPECT_EQ(v.LabelHasta->text(), q("Hasta 16/12/2026"));
        // The last case left the control mode on, in which neither the building nor the claim's
        // date takes part.
        EXPECT_FALSE(v.ComboEdificio->isEnabled());
        EXPECT_FALSE(v.DatePicker1->isEnabled());
        v.close();
    });
    FormMain->Consultas->trigger();
    // The rows of the last search, read after the window has closed.
    EXPECT_EQ(Numeros(*FormMain->DBGrid2), (QStringList{"4", "5", "6"}));
    EXPECT_EQ(FormMain->StatusPanel[1]->text(), q("Registros: 3"));
}

// A claim keeps a long building name whole, and the query compares it whole: the claims of unit
// "2B" of a building of 49 characters are found, an earlier version's claim that kept the name's
// first 30 characters among them, and the main window is left on them.
TEST(TFormConsulta, ALongBuildingNameFindsItsClaims)
{
    const sys::Clock::Override hoy(QDate(2026, 12, 14));
    CarpetaDeReclamos carpeta(CarpetaDeReclamos::Inicio::SinModulo);
    carpeta.crearTablasPropias();
    const QString rivadavia = q("Consorcio de Propietarios Avenida Rivadavia 12345");
    carpeta.escribir(q("Edificio.DB"), {{"COD", 7}, {"NOMBRE", rivadavia}});
    carpeta.escribir(q("Propieta.DB"), {{"COD", 7001}, {"EDIFICIO", 7}, {"UNIDAD", q("2B")}});
    // Claim 1 holds all 49 characters of the name and claim 2 the first 30, ending in "Aven".
    for (const auto &[numero, edificio] : {std::pair{1, rivadavia}, std::pair{2, rivadavia.left(30)}})
        carpeta.escribir(q("Reclamos.DB"), {{"NUMERO", numero}, {"EDIFICIO_COD", 7}, {"EDIFICIO", edificio},
                                            {"UNIDAD", q("2B")}, {"FECHA", QDate(2026, 12, 10)}, {"ESTADO", q("Pendiente")}});
    ProgramaDeReclamos p;
    TFormConsulta &v = *FormConsulta;
    AlAbrirse<TFormConsulta>([&v, &rivadavia](TFormConsulta &) {
        // With one building and one unit stored, the window's own starting choice is the search
        // wanted, so nothing is selected by hand.
        EXPECT_EQ(v.ComboEdificio->currentText(), rivadavia);
        EXPECT_EQ(v.ComboPropietario->currentText(), q("2B"));
        QTest::mouseClick(v.BtnBuscar, Qt::LeftButton);
        EXPECT_EQ(v.StatusBar1->currentMessage(),
                  q("((Edificio = 'Consorcio de Propietarios Avenida Rivadavia 12345') or "
                    "(Edificio = 'Consorcio de Propietarios Aven')) and (Unidad = '2B')"));
        // Comparing the whole name alone would lose claim 2, and the shortened one alone would
        // lose claim 1.
        EXPECT_EQ(Numeros(*v.DBGrid1), (QStringList{"1", "2"}));
        EXPECT_FALSE(v.PanelVacio->isVisible());
        v.close();
    });
    FormMain->Consultas->trigger();
    EXPECT_EQ(Numeros(*FormMain->DBGrid2), (QStringList{"1", "2"}));
    EXPECT_EQ(FormMain->StatusPanel[1]->text(), q("Registros: 2"));
}
