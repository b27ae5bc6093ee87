#include "tests/quor/accounting/ventanasperiodos/PeriodoDePrueba.h"

#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/consultas/CajaDiaria.h"
#include "quor/accounting/consultas/TFormBalance.h"
#include "quor/accounting/consultas/TFormConsultaContable.h"
#include "quor/accounting/consultas/TFormReportesContables.h"
#include "quor/accounting/consultas/TFormSaldosActuales.h"
#include "quor/accounting/estadocaja/TFormCajaEdificio.h"
#include "quor/accounting/plan/ReportesDelPlan.h"
#include "tests/LecturaQueFalla.h"
#include "tests/ServerSide.h"
#include "tests/TestEngine.h"
#include "tests/support/FilasDeConsulta.h"
#include "tests/support/LineaQueSeCortaAlPaso.h"
#include "tests/support/LecturasQueFallanDesde.h"
#include "tests/support/MensajeQueEmpiezaCon.h"
#include "tests/support/TablaQueNoSeLee.h"
#include "tests/support/TablaQueSeVaAlPaso.h"
#include "tests/support/VentanaAbierta.h"
#include "tests/support/VistasMostradas.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Building 5's ledger of January 2026 under two rubros, with building 6's, frequent expenses of
// both rubros and the building's period 1 ("Enero 2026").
class InformesYTotalesContables : public PeriodoDePrueba
{
protected:
    void SetUp() override
    {
        PeriodoDePrueba::SetUp();
        for (int dia = 1; dia <= 6; ++dia) {
            movimiento(QDate(2026, 1, dia), q("Cobro %1").arg(dia), 0, 100.0 * dia);
            movimiento(QDate(2026, 1, dia), q("Ascensor %1").arg(dia), 10.0 * dia, 0, {{"Subcuenta", 20}});
        }
        movimiento(QDate(2026, 1, 2), q("Cobro de la torre"), 0, 300, {{"Edificio", 6}});
        for (int codigo = 1; codigo <= 4; ++codigo)
            agregar(*dm().Cuentas, {{"CODIGO", codigo}, {"RUBRO", codigo % 2 ? 20 : 10}, {"DESCRIPCION", q("Gasto %1").arg(codigo)}});
    }

    // What the operations may write, as plain text: the movements, the period's summary and the
    // cash statements.
    QString libros()
    {
        return FilasDeConsulta(*dm().Database1, "%d/%d/%.2f/%.2f",
                               q("SELECT \"NroOp\", \"Periodo\", \"Debe\", \"Haber\" FROM \"Movimientos\" ORDER BY \"NroOp\""))
            + q(" # ") + FilasDeConsulta(*dm().Database1, "%d/%d/%d/%.2f", q("SELECT Edificio, Cuenta, Subcuenta, Total FROM Resumen "
                                                                        "ORDER BY Edificio, Cuenta, Subcuenta"))
            + q(" # ") + FilasDeConsulta(*dm().Database1, "%d/%d/%.2f", q("SELECT EDIFICIO, PERIODO, SALDO FROM Caja_ed ORDER BY EDIFICIO, PERIODO"));
    }

    // Enough movements of building 5's period 1 for a query to read them in more than one window.
    void muchosMovimientos()
    {
        ASSERT_TRUE(dm().Database1->execute(
            q("WITH RECURSIVE s(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM s WHERE n < 300) "
              "INSERT INTO Movimientos (NroOp, Periodo, Edificio, Fecha, Cuenta, Subcuenta, Detalle, Debe, Haber) "
              "SELECT 1000 + n, 1, 5, ?, 0, 10, 'Cobro', 0, 10 FROM s"),
            {QDate(2026, 1, 20)}));
        dm().Movimientos->refresh();
    }
};

} // namespace

// Each report of the ledger, the balance, the daily cash, the query's print and the plan, laid out
// while a read of its rows fails (the table gone before the first row or from a later step on; on
// the server also the line cut part way): it shows and prints no page, tells that the rows could
// not be read and that no data changed, and writes nothing. Whole again, it shows.
TEST_F(InformesYTotalesContables, EveryReportShowsNoPageOfPartOfItsRowsAndSaysSo)
{
    TFormReportesContables reportes;
    reportes.show();
    ASSERT_TRUE(EsperarAperturaDe(reportes));
    TFormBalance balance;
    balance.show();
    ASSERT_TRUE(EsperarAperturaDe(balance));
    balance.DateDesde->setDate(QDate(2026, 1, 1));
    balance.DateHasta->setDate(QDate(2026, 12, 31));
    TFormConsultaContable consulta;
    const auto entreFechas = [&reportes](QRadioButton *agrupar) {
        return [&reportes, agrupar] {
            reportes.RBEntreFechas->setChecked(true);
            reportes.DateDesde->setDate(QDate(2026, 1, 1));
            reportes.DateHasta->setDate(QDate(2026, 12, 31));
            agrupar->setChecked(true);
            reportes.BtnVer->click();
        };
    };
    const auto delBalance = [&balance](QRadioButton *formato) {
        return [&balance, formato] {
            formato->setChecked(true);
            balance.BtnVer->click();
        };
    };
    db::Table &movimientos = *dm().Movimientos;
    const struct {
        const char *informe;
        db::Table *tabla;
        QString tablaSql;
        std::function<void()> mostrar;
    } informes[] = {
        {"Ver informes entre fechas por subcuenta", &movimientos, q("Movimientos"), entreFechas(reportes.RBPorSubcuenta)},
        {"Ver informes entre fechas por edificio", &movimientos, q("Movimientos"), entreFechas(reportes.RBPorEdificio)},
        {"Ver informes entre fechas sin agrupar", &movimientos, q("Movimientos"), entreFechas(reportes.RBSinAgrupar)},
        {"Balance detallado", &movimientos, q("Movimientos"), delBalance(balance.RBDetallado)},
        {"Balance resumido", &movimientos, q("Movimientos"), delBalance(balance.RBResumido)},
        {"Caja diaria", &movimientos, q("Movimientos"), [this] { CajaDiaria(dm(), QDate(2026, 1, 2), nullptr); }},
        {"Imprimir de la consulta", &movimientos, q("Movimientos"), [&consulta] { consulta.BtnImprimirClick(); }},
        {"Listado de rubros", dm().Rubros, q("Rubros"), [this] { PrevisualizarRubros(dm(), nullptr); }},
        {"Listado de códigos", dm().Accounts, q("Accounts"), [this] { PrevisualizarCodigos(dm(), nullptr); }},
        {"Plan de cuentas", dm().Cuentas, q("Cuentas"), [this] { PrevisualizarPlanDeCuentas(dm(), nullptr); }},
    };
    // How the read fails: the table gone at once or part way (either engine); on the server, the
    // line cut part way with the server out of reach. (A table held by another session is told
    // by the test of the held ledger.)
    enum class Falla { TablaIdaAlEmpezar, TablaIdaALaMitad, LineaCortadaALaMitad };
    const struct {
        const char *como;
        Falla falla;
    } fallas[] = {{"the table gone from the first read", Falla::TablaIdaAlEmpezar},
                  {"the table gone from move 3", Falla::TablaIdaALaMitad},
                  {"the line cut at move 3", Falla::LineaCortadaALaMitad}};
    VistasMostradas vistas;
    for (const auto &informe : informes)
        for (const auto &[como, falla] : fallas) {
            SCOPED_TRACE(testing::Message() << informe.informe << ", " << como);
            const bool delServidor = falla == Falla::LineaCortadaALaMitad;
            if (delServidor && !TestEngine::onServer())
                continue;
            const QString antes = libros();
            const int mostradas = vistas.cuantas();
            ui::ScriptedAnswers respuestas;
            {
                std::optional<TablaQueSeVaAlPaso> ida;
                std::optional<LineaQueSeCortaAlPaso> corte;
                if (delServidor)
                    corte.emplace(*informe.tabla, carpeta.carpetaDatos(), 3);
                else
                    ida.emplace(*informe.tabla, informe.tablaSql, falla == Falla::TablaIdaAlEmpezar ? 0 : 3);
                informe.mostrar();
                EXPECT_TRUE(!ida || ida->seFue()) << "the report did not get to the read that fails";
                EXPECT_TRUE(!corte || corte->seCorto()) << "the report did not get to the read that fails";
            }
            if (delServidor)
                ASSERT_TRUE(ElProgramaVuelveAlServidor(*dm().Database1));
            EXPECT_EQ(vistas.cuantas(), mostradas) << "a preview showed part of the rows";
            // Part way, told by the report that stopped; at the first row, maybe by what the window
            // reads before it (the day's cash reads its day first).
            const bool alaMitad = falla == Falla::TablaIdaALaMitad || falla == Falla::LineaCortadaALaMitad;
            const QString comienzo = alaMitad ? q("No se pudieron leer las filas de \"%1\": ").arg(informe.tablaSql)
                                              : q("No se pudieron leer ");
            EXPECT_TRUE(DiceQueNoSePudoLeer(ElMensajeQueEmpiezaCon(respuestas, comienzo), comienzo));
            EXPECT_EQ(libros(), antes);
            // Whole again, the report shows.
            informe.mostrar();
            EXPECT_EQ(vistas.cuantas(), mostradas + 1);
        }
}

// The totals the cash statement and the current balances add up through local SQL, read while
// that read fails (the table gone before the first row; on the file, a read after the first
// window of a long result): no figure of part of the rows, never 0.00, and the period is never
// told as one without movements; the summary built from the movements writes nothing.
TEST_F(InformesYTotalesContables, TotalsOfLocalSqlShowNoFigureOfPartOfTheRows)
{
    muchosMovimientos();
    TFormCajaEdificio estado;
    estado.show();
    ASSERT_TRUE(EsperarAperturaDe(estado));
    estado.CBEdificio->setCurrentIndex(estado.CBEdificio->findText(q("Consorcio de prueba")));
    estado.CBEdificioChange();
    ASSERT_EQ(estado.CBPeriodo->currentText(), q("Enero 2026"));
    const auto vacios = [](std::initializer_list<QLabel *> totales) {
        for (QLabel *total : totales)
            if (!total->text().isEmpty())
                return false;
        return true;
    };
    std::unique_ptr<TFormSaldosActuales> saldos;

    enum class Falla { AlPrimerRenglon, ALaMitad };
    const struct {
        const char *total;
        QString tabla; // the table whose read fails from the first row
        QString comienzo, comienzoALaMitad;
        std::function<void()> leer;
        std::function<bool()> sinCifra;
    } totales[] = {
        {"Totales de movimientos", q("Movimientos"), q("No se pudieron leer los movimientos del período 1 del edificio 5: "),
         q("No se pudieron leer los movimientos del período 1 del edificio 5: "),
         [&estado] {
             estado.PageControl1->setCurrentWidget(estado.TabMovimientos);
             estado.CBCuentaChange();
         },
         [&] {
             return vacios({estado.LabelTotalDebe, estado.LabelTotalHaber, estado.LabelTotalSaldo})
                    && !estado.PanelSinMovimientos->isVisible();
         }},
        // Its second query is the cheques': part way, they are what could not be read.
        {"Totales de saldos", q("Resumen"), q("No se pudieron leer los totales de las cuentas del período 1 del edificio 5: "),
         q("No se pudieron leer los cheques en cartera del edificio 5: "),
         [&estado] { estado.PageControl1->setCurrentWidget(estado.TabSaldos); },
         [&] { return vacios({estado.LabelTotalEdificio, estado.LabelTotalBancos, estado.LabelTotalCheques, estado.LabelTotal}); }},
        {"Recalcular el resumen", q("Movimientos"), q("No se pudieron leer los movimientos del período: "),
         q("No se pudieron leer los movimientos del período: "), [&estado] { estado.BtnRecalcular->click(); }, {}},
        {"Ver saldos de Quor", q("Movimientos"), q("No se pudieron leer los movimientos abiertos: "),
         q("No se pudieron leer los movimientos abiertos: "),
         [&saldos] {
             saldos = std::make_unique<TFormSaldosActuales>();
             saldos->show();
             EXPECT_TRUE(EsperarAperturaDe(*saldos));
         },
         [&] { return vacios({saldos->LabelSaldoQuor, saldos->LabelRegistros}) && saldos->Grilla->rowCount() == 0; }},
    };
    for (const auto &total : totales)
        for (const Falla falla : {Falla::AlPrimerRenglon, Falla::ALaMitad}) {
            SCOPED_TRACE(testing::Message() << total.total << (falla == Falla::ALaMitad ? ", part way" : ", at the first row"));
            // A server gives a query's result whole when it opens: a read part way is the file's.
            if (falla == Falla::ALaMitad && TestEngine::onServer())
                continue;
            estado.PageControl1->setCurrentWidget(estado.TabResumen);
            const QString antes = libros();
            ui::ScriptedAnswers respuestas;
            if (falla == Falla::AlPrimerRenglon) {
                const TablaQueNoSeLee sinTabla(dm().Movimientos, total.tabla);
                total.leer();
            } else {
                const LecturasQueFallanDesde alPaso(*dm().Database1, db::Database::FailurePoint::QueryRead, 2);
                total.leer();
                EXPECT_TRUE(alPaso.fallo()) << "the total did not get to the read that fails";
            }
            const QString comienzo = falla == Falla::ALaMitad ? total.comienzoALaMitad : total.comienzo;
            EXPECT_TRUE(DiceQueNoSePudoLeer(ElMensajeQueEmpiezaCon(respuestas, comienzo), comienzo));
            if (total.sinCifra)
                EXPECT_TRUE(total.sinCifra());
            EXPECT_EQ(libros(), antes);
            if (saldos)
                saldos->close();
            saldos.reset();
        }
    estado.close();
}

// "Estados de caja", tab "Movimientos", with the ledger held by another session: the period is
// told as not read, never as a period without movements, its totals show empty, and once the table
// is free the movements and their totals show by themselves. The reports, the summarized balance
// and the current balances tell the held ledger and show no page and no figure.
TEST_F(InformesYTotalesContables, AHeldLedgerIsToldAndTheCashStatementReadsItAgainOnceFree)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "a table held by another session is the server's";
    TFormCajaEdificio estado;
    estado.show();
    ASSERT_TRUE(EsperarAperturaDe(estado));
    estado.CBEdificio->setCurrentIndex(estado.CBEdificio->findText(q("Consorcio de prueba")));
    estado.CBEdificioChange();
    estado.PageControl1->setCurrentWidget(estado.TabMovimientos);
    TFormReportesContables reportes;
    reportes.show();
    ASSERT_TRUE(EsperarAperturaDe(reportes));
    TFormBalance balance;
    balance.show();
    ASSERT_TRUE(EsperarAperturaDe(balance));
    balance.DateDesde->setDate(QDate(2026, 1, 1));
    balance.DateHasta->setDate(QDate(2026, 12, 31));
    balance.RBResumido->setChecked(true);
    VistasMostradas vistas;
    QStringList dicho;
    QStringList delBalance;
    ServerSide otraSesion(TestEngine::addressOf(carpeta.carpetaDatos()).database);
    otraSesion.holdTable("movimientos", 600);
    {
        ui::ScriptedAnswers respuestas;
        estado.CBCuentaChange();
        reportes.RBEntreFechas->setChecked(true);
        reportes.DateDesde->setDate(QDate(2026, 1, 1));
        reportes.DateHasta->setDate(QDate(2026, 12, 31));
        reportes.RBPorSubcuenta->setChecked(true);
        reportes.BtnVer->click();
        const qsizetype antesDelBalance = respuestas.messages().size();
        balance.BtnVer->click();
        for (qsizetype m = antesDelBalance; m < respuestas.messages().size(); ++m)
            delBalance << respuestas.messages().at(m).text;
        TFormSaldosActuales saldos;
        saldos.show();
        EXPECT_TRUE(EsperarAperturaDe(saldos));
        EXPECT_TRUE(saldos.LabelSaldoQuor->text().isEmpty());
        EXPECT_TRUE(saldos.LabelRegistros->text().isEmpty());
        saldos.close();
        for (const ui::Message &m : respuestas.messages())
            dicho << m.text;
        EXPECT_TRUE(estado.LabelTotalDebe->text().isEmpty());
        EXPECT_TRUE(estado.LabelTotalSaldo->text().isEmpty());
        EXPECT_FALSE(estado.PanelSinMovimientos->isVisible());
    }
    otraSesion.letTableGo();
    EXPECT_EQ(vistas.cuantas(), 0);
    ASSERT_FALSE(dicho.filter(q("No se pudieron leer los movimientos del período 1 del edificio 5: ")).isEmpty())
        << dicho.join(u'\n').toStdString();
    // The reports window reads the movements as it filters them, or as the report walks them.
    EXPECT_FALSE(dicho.filter(QRegularExpression(q("^No se pudieron leer (los movimientos|las filas de \"Movimientos\"): "))).isEmpty())
        << dicho.join(u'\n').toStdString();
    EXPECT_FALSE(delBalance.filter(QRegularExpression(q("^No se pudieron leer "))).isEmpty()) << dicho.join(u'\n').toStdString();
    EXPECT_FALSE(dicho.filter(q("No se pudieron leer los movimientos abiertos: ")).isEmpty()) << dicho.join(u'\n').toStdString();
    // Free again: the statement reads its movements and totals by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return estado.LabelTotalHaber->text() == q("2,100.00"); }, 60000))
        << estado.LabelTotalHaber->text().toStdString();
    EXPECT_EQ(estado.LabelTotalDebe->text(), q("210.00"));
    EXPECT_TRUE(estado.GridMovimientos->isVisible());
    EXPECT_FALSE(estado.PanelSinMovimientos->isVisible());
    estado.close();
}

// "Estados de caja", tab "Movimientos", with the line to the server cut and the server out of
// reach: the period is told as not read, never as a period without movements, and its totals
// show empty (never 0.00); once the server answers again, the movements and their totals show by
// themselves.
TEST_F(InformesYTotalesContables, TheCashStatementCutFromTheServerReadsItsTotalsAgainOnceBack)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "a line to the server is the server's";
    TFormCajaEdificio estado;
    estado.show();
    ASSERT_TRUE(EsperarAperturaDe(estado));
    estado.CBEdificio->setCurrentIndex(estado.CBEdificio->findText(q("Consorcio de prueba")));
    estado.CBEdificioChange();
    estado.PageControl1->setCurrentWidget(estado.TabMovimientos);
    {
        ui::ScriptedAnswers respuestas;
        const LineaQueSeCortaAlPaso corte(*dm().Movimientos, carpeta.carpetaDatos(), 0);
        ASSERT_TRUE(corte.seCorto());
        estado.CBCuentaChange();
        const QString comienzo = q("No se pudieron leer los movimientos del período 1 del edificio 5: ");
        EXPECT_TRUE(DiceQueNoSePudoLeer(ElMensajeQueEmpiezaCon(respuestas, comienzo), comienzo));
        EXPECT_TRUE(estado.LabelTotalDebe->text().isEmpty()) << estado.LabelTotalDebe->text().toStdString();
        EXPECT_TRUE(estado.LabelTotalHaber->text().isEmpty()) << estado.LabelTotalHaber->text().toStdString();
        EXPECT_TRUE(estado.LabelTotalSaldo->text().isEmpty()) << estado.LabelTotalSaldo->text().toStdString();
        EXPECT_FALSE(estado.PanelSinMovimientos->isVisible());
    }
    EXPECT_TRUE(QTest::qWaitFor([&] { return estado.LabelTotalHaber->text() == q("2,100.00"); }, 60000))
        << estado.LabelTotalHaber->text().toStdString();
    EXPECT_EQ(estado.LabelTotalDebe->text(), q("210.00"));
    EXPECT_TRUE(estado.GridMovimientos->isVisible());
    EXPECT_FALSE(estado.PanelSinMovimientos->isVisible());
    estado.close();
}
