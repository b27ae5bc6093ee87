/*
 * Checks the daily cash report as the main window launches it, from the calendar's pop-up menu or
 * from the menu command. The fixture fills a ledger with movements on two days and selects one of
 * them in the calendar. A test then writes a CajaDiaria.QR2 template into the program's report
 * folder, or leaves it out to get the flat report, and reads the text or the pages of the preview.
 * Days that are empty, tables that cannot be read and unsuitable templates must end in one
 * message. Several tests also check that Movimientos, which the report filters by day, is left
 * unfiltered.
 */
#include "LibroDePrueba.h"

#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/VentanasContables.h"
#include "quor/foundation/principal/ComandosMain.h"
#include "quor/foundation/principal/TFormMain.h"
#include "tests/RutasDePrueba.h"
#include "tests/support/TablaQueSeVaAlPaso.h"
#include "tests/support/TextoDeVistaPrevia.h"
#include "tests/support/TextosEnteros.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>
#include <QMenu>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

// The main window with the accounting commands, its calendar on 4 March 2026.
class CajaDelDia : public LibroDePrueba
{
protected:
    // The base fixture goes first, because the movements added below need its ledger. The day
    // selected ends with 1200 received and 1500 spent, a balance of -300.00. The 40 of the next
    // day would turn that into -260.00 if it slipped in.
    void SetUp() override
    {
        LibroDePrueba::SetUp();
        InstalarVentanasContables();
        // The global points at a member of this fixture, so TearDown clears it before the window
        // is destroyed.
        FormMain = &principal;
        principal.Calendar1->setSelectedDate(QDate(2026, 3, 4));
        movimiento(QDate(2026, 3, 4), q("Cobro del dia"), 0, 1200);
        movimiento(QDate(2026, 3, 4), q("Gasto del dia"), 1500, 0, {{"Subcuenta", 20}});
        movimiento(QDate(2026, 3, 5), q("Cobro de otro dia"), 0, 40);
    }
    void TearDown() override { FormMain = nullptr; }

    // The calendar's pop-up item, as the person clicks it.
    QAction *verCaja()
    {
        // The item is looked up by its visible caption, accelerator mark included, so a change of
        // caption must be made here too.
        for (QAction *accion : principal.PopupMenu3->actions())
            if (accion->text() == q("&Ver la caja del día"))
                return accion;
        return nullptr;
    }
    // Ends in a slash, so a file name can be added directly.
    QString reportes() const { return carpeta.carpetaPrograma() + q("Reportes/"); }
    // Installs a template for the reports that follow in the same test. A test that does not call
    // it gets the report without template. Calling it again replaces the earlier text, since
    // opening for writing truncates the file, and the file is closed on return, before a report
    // can read it.
    void plantilla(const QString &texto)
    {
        ASSERT_TRUE(QDir().mkpath(reportes()));
        QFile archivo(reportes() + q("CajaDiaria.QR2"));
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly));
        archivo.write(texto.toUtf8());
    }

    // Built before SetUp runs and, as a member of the derived class, destroyed before the base
    // fixture's folder and tables.
    TFormMain principal;
};

} // namespace

TEST_F(CajaDelDia, WithoutTemplateTheFlatReportShowsTheCalendarsDay)
{
    EXPECT_TRUE(principal.AccionMenu(ComandoMain::CajaDiaria)->isEnabled());
    const QString texto = TextoDeVistaPrevia([this] { verCaja()->trigger(); });
    EXPECT_TRUE(texto.contains(q(": Caja diaria Miércoles, 04/03/2026"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(q("Cobro del dia")));
    EXPECT_TRUE(texto.contains(q("MANTENIMIENTO")));
    EXPECT_FALSE(texto.contains(q("Cobro de otro dia")));
    // 1200 - 1500: the balance covers the selected day alone.
    EXPECT_TRUE(texto.contains(q("-300.00")));
    EXPECT_FALSE(dm().Movimientos->isFiltered());
    // The filter's text must be gone as well, or switching the filter on later would bring this
    // day back.
    EXPECT_EQ(dm().Movimientos->filter(), QString());
}

// Without the template too, each movement of the day names its building, whole.
TEST_F(CajaDelDia, WithoutTemplateTheFlatReportNamesEachMovementsBuilding)
{
    // The extra field puts this movement in building 6, so the report has two building names to
    // print.
    movimiento(QDate(2026, 3, 4), q("Cobro de la torre"), 0, 700, {{"Edificio", 6}});
    const QString impreso = TextoDeVistaPrevia([this] { verCaja()->trigger(); });
    for (const char *fila : {"Consorcio de prueba", "Torre Norte", "EDIFICIO"})
        EXPECT_TRUE(impreso.contains(q(fila))) << fila << "\n" << impreso.toStdString();
    // The preview is opened a second time, now for its placed pages, to check that no text is cut.
    EsperarTextosEnteros(PaginasDeLaVista([this] { verCaja()->trigger(); }));
}

// The fixture has movements on 4 and 5 March, so 6 March is empty. This goes through the menu
// command, which must follow the calendar just as the pop-up item does.
TEST_F(CajaDelDia, ADayWithoutMovementsIsToldAndLeavesTheTableUnfiltered)
{
    principal.Calendar1->setSelectedDate(QDate(2026, 3, 6));
    ui::ScriptedAnswers respuestas;
    principal.AccionMenu(ComandoMain::CajaDiaria)->trigger();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("No hay registro de movimientos para la\rfecha seleccionada (06/03/2026)"));
    EXPECT_FALSE(dm().Movimientos->isFiltered());
}

// A day whose movements cannot be read (another workstation holds the table, the server is gone)
// is told as a read that failed, not as a day without movements, and nothing is printed.
TEST_F(CajaDelDia, ADayWhoseMovementsCouldNotBeReadIsNotToldAsADayWithoutThem)
{
    ui::ScriptedAnswers respuestas;
    {
        // The table is unavailable only within this block; the guard is gone before the message
        // and the filter are checked.
        const TablaQueSeVaAlPaso fuera(*dm().Movimientos, q("Movimientos"), 0);
        principal.AccionMenu(ComandoMain::CajaDiaria)->trigger();
    }
    ASSERT_EQ(respuestas.messages().size(), 1);
    // Only the beginning is compared, because the reason after the colon comes from the failed
    // read.
    EXPECT_TRUE(respuestas.last().text.startsWith(q("No se pudieron leer los movimientos del 04/03/2026: ")))
        << respuestas.last().text.toStdString();
    EXPECT_FALSE(dm().Movimientos->isFiltered());
}

// The template names its own Movimientos table, so the restriction to the selected day has to
// reach that table. Without it the movement of 5 March would print too.
TEST_F(CajaDelDia, TheOfficesTemplatePrintsTheDayFromItsOwnMovimientosTable)
{
    QFile muestra(CarpetaDeReportes() + q("/CajaDiaria.QR2"));
    ASSERT_TRUE(muestra.open(QIODevice::ReadOnly));
    const QString texto = QString::fromUtf8(muestra.readAll());
    plantilla(texto);
    QString impreso = TextoDeVistaPrevia([this] { verCaja()->trigger(); });
    EXPECT_TRUE(impreso.contains(q("CAJA DIARIA"))) << impreso.toStdString();
    EXPECT_TRUE(impreso.contains(q("Gasto del dia")));
    EXPECT_TRUE(impreso.contains(q("MANTENIMIENTO")));
    EXPECT_FALSE(impreso.contains(q("Cobro de otro dia")));
    EXPECT_TRUE(impreso.contains(q("-300.00")));

    // The template's table is found whatever the case of its name.
    plantilla(QString(texto).replace(q("table Movimientos"), q("table MOVIMIENTOS"))
                  .replace(q("dataSet = \"Movimientos\""), q("dataSet = \"MOVIMIENTOS\"")));
    // Both the table's declaration and the band's reference to it were put in capitals, so the
    // template still agrees with itself. What is tested is the program's own search for the table
    // by name, on which the day's filter depends.
    impreso = TextoDeVistaPrevia([this] { verCaja()->trigger(); });
    EXPECT_TRUE(impreso.contains(q("Gasto del dia")));
    EXPECT_FALSE(impreso.contains(q("Cobro de otro dia")));
    EXPECT_FALSE(dm().Movimientos->isFiltered());
}

// Each movement of the day names its building: the cash account 0 of two buildings reads apart.
TEST_F(CajaDelDia, TheShippedTemplateNamesEachMovementsBuilding)
{
    // Same day and another building: without the building's column this row would look like the
    // ones of the first building.
    movimiento(QDate(2026, 3, 4), q("Cobro de la torre"), 0, 700, {{"Edificio", 6}});
    QFile muestra(CarpetaDeReportes() + q("/CajaDiaria.QR2"));
    ASSERT_TRUE(muestra.open(QIODevice::ReadOnly));
    plantilla(QString::fromUtf8(muestra.readAll()));
    const QString impreso = TextoDeVistaPrevia([this] { verCaja()->trigger(); });
    for (const char *fila : {"Consorcio de prueba", "Torre Norte"})
        EXPECT_TRUE(impreso.contains(q(fila))) << fila << "\n" << impreso.toStdString();
    EXPECT_TRUE(impreso.contains(q("EDIFICIO")));
}

// A detail wraps in its column, and a 22-digit CBU wider than the column shows each digit too.
TEST_F(CajaDelDia, TheShippedTemplatePrintsEveryDigitOfACbuInTheDetail)
{
    // This detail has spaces where it can break into lines; the next one is 22 digits in a row,
    // which have to be split inside the number.
    movimiento(QDate(2026, 3, 4), q("Transferencia recibida de la cuenta de expensas de marzo"), 0, 700);
    movimiento(QDate(2026, 3, 4), q("2850590940090418135201"), 0, 700);
    QFile muestra(CarpetaDeReportes() + q("/CajaDiaria.QR2"));
    ASSERT_TRUE(muestra.open(QIODevice::ReadOnly));
    plantilla(QString::fromUtf8(muestra.readAll()));
    EsperarTextosEnteros(PaginasDeLaVista([this] { verCaja()->trigger(); }));
}

// The template is well formed and has a detail band, but its only table is Rubros. There is
// nothing to restrict to the day, so the report is refused with a message instead of printing
// unrelated rows.
TEST_F(CajaDelDia, ATemplateWithoutMovimientosIsRefused)
{
    plantilla(q("QR2 1\nunit mm\ntable Rubros\n  file = \"Rubros.db\"\nband Detail Fila\n  dataSet = \"Rubros\"\n"));
    ui::ScriptedAnswers respuestas;
    verCaja()->trigger();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("¡Error en el archivo de caja diaria! No se encontraron las tablas necesarias."));
    EXPECT_FALSE(dm().Movimientos->isFiltered());
}
