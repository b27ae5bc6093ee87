/*
 * Drives the liquidation through its windows, from the sheet window to the review and on to the
 * editing and preview dialogs, and checks both what they show and what ends up in the database.
 * The fixture builds the windows, publishes them through the global form pointers and seeds one
 * sheet. Some tests open a dialog through its button or menu action and answer it from a timer
 * armed beforehand; others call liquidar() and show the review without waiting on it, so they can
 * work it step by step. Final checks read the tables directly, past the windows.
 */
#include "platform/ui/ScriptedAnswers.h"
#include "quor/liquidation/liquidacion/AceptacionDeLiquidacion.h"
#include "quor/liquidation/ventanas/TFormLiquidaciones.h"
#include "quor/liquidation/ventanas/TFormModificarLiq.h"
#include "quor/liquidation/ventanas/TFormVistaPrevia.h"
#include "quor/liquidation/ventanas/TFormNuevaExpensa.h"
#include "quor/liquidation/ventanas/TFormPlanilla.h"
#include "tests/quor/liquidation/LiquidacionDePrueba.h"
#include "quor/liquidation/reportes/ImpresionDeProrrateo.h"
#include "tests/support/CeldasEnteras.h"
#include "tests/support/GridTyping.h"
#include "tests/support/TextosEnteros.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <memory>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Owns the five windows and the data the tests count on: one sheet with a single expense of 1000,
// and three owners in the review, two of them set up here.
class VentanaLiquidaciones : public LiquidacionDePrueba
{
protected:
    // The globals are filled only after the five windows exist, and before any test shows one.
    VentanaLiquidaciones()
    {
        nueva_ = std::make_unique<TFormNuevaExpensa>();
        planilla_ = std::make_unique<TFormPlanilla>();
        revision_ = std::make_unique<TFormLiquidaciones>();
        modificar_ = std::make_unique<TFormModificarLiq>();
        vista_ = std::make_unique<TFormVistaPrevia>();
        FormModificarLiq = modificar_.get();
        FormVistaPrevia = vista_.get();
        FormNuevaExpensa = nueva_.get();
        FormPlanilla = planilla_.get();
        FormLiquidaciones = revision_.get();
        // The amounts checked later come from here. Owner 5001 owes 1000 x 0.25 = 250 plus the
        // fixed 10 of column 3, 260 in all. Owner 5002 owes 1000 x 0.75 = 750 on top of an earlier
        // balance of 100, 850 in all.
        propietario(5001, {{q("COEF1"), 0.25}, {q("COEF3"), 10.0}});
        propietario(5002, {{q("COEF1"), 0.75}});
        saldo(5002, 0, {{q("SALDO_E"), 100.0}, {q("LEGALES"), true}, {q("TEXTO_LEGA"), q("En juicio")}});
        hoja(1, 0, {{q("NOMBRE"), q("Ordinarias")}, {q("DESCRIPCIO"), q("Marzo 2026")}, {q("FECHA"), QDate(2026, 4, 1)}});
        linea(1, 1, 5, 1000);
    }
    ~VentanaLiquidaciones() override
    {
        // Closed while the globals are still set; these are cleared before the members destroy the
        // windows.
        revision_->close();
        planilla_->close();
        FormLiquidaciones = nullptr;
        FormModificarLiq = nullptr;
        FormVistaPrevia = nullptr;
        FormPlanilla = nullptr;
        FormNuevaExpensa = nullptr;
    }

    // The review, once it is up, is answered by `accion`.
    void alAbrirseLaRevision(std::function<void(TFormLiquidaciones &)> accion)
    {
        // The action is captured by copy because this helper returns before the timer fires. An
        // ASSERT that fails inside it leaves only the action, so the review is still rejected
        // afterwards and the click that opened it can return.
        QTimer::singleShot(0, [this, accion] {
            ASSERT_TRUE(revision_->isVisible());
            accion(*revision_);
            if (revision_->isVisible())
                revision_->reject();
        });
    }

    // Searches by title, so the tests do not depend on where a column stands. The first match
    // wins.
    int columna(const char *titulo) const
    {
        const QAbstractItemModel &m = *revision_->DBGrid1->model();
        for (int c = 0; c < m.columnCount(); ++c)
            if (m.headerData(c, Qt::Horizontal, Qt::DisplayRole).toString() == q(titulo))
                return c;
        // Also the expected answer for a column that has no title.
        return -1;
    }

    // Destroyed in reverse order, the preview first and the new sheet dialog last.
    std::unique_ptr<TFormNuevaExpensa> nueva_;
    std::unique_ptr<TFormPlanilla> planilla_;
    std::unique_ptr<TFormLiquidaciones> revision_;
    std::unique_ptr<TFormModificarLiq> modificar_;
    std::unique_ptr<TFormVistaPrevia> vista_;
};

} // namespace

TEST_F(VentanaLiquidaciones, LiquidarMuestraLaRevisionYAceptarImputaATodos)
{
    planilla_->show();
    ASSERT_TRUE(planilla_->ButtonLiquidar->isEnabled());
    // Set from inside the callback and checked after the click: if the review never opened, none
    // of the checks in the callback would run and the test would pass for nothing.
    bool revisada = false;
    alAbrirseLaRevision([&](TFormLiquidaciones &r) {
        revisada = true;
        EXPECT_EQ(r.windowTitle(), q("Planilla de prorrateo Consorcio de prueba"));
        EXPECT_EQ(r.LabelDetalle->text(), q("Ordinarias - Marzo 2026"));
        EXPECT_TRUE(r.BtnAceptar->isVisible());
        EXPECT_TRUE(r.BtnCancelar->isVisible());
        EXPECT_FALSE(r.BitBtn3->isVisible());
        EXPECT_FALSE(r.CBImputarRedondeo->isVisible()); // the building does not round
        ASSERT_EQ(r.CBPeriodo->count(), 3);
        // The list begins one month before the period of the sheet, which is the one selected.
        EXPECT_EQ(r.CBPeriodo->itemText(0), q("Febrero 2026"));
        EXPECT_EQ(r.CBPeriodo->currentText(), q("Marzo 2026"));
        QTableView &grilla = *r.DBGrid1;
        EXPECT_EQ(grilla.model()->rowCount(), 3);
        EXPECT_FALSE(grilla.isColumnHidden(columna("Coef. 1")));
        EXPECT_TRUE(grilla.isColumnHidden(columna("Coef. 3")));   // a fixed column has no coefficient
        EXPECT_FALSE(grilla.isColumnHidden(columna("Cochera")));   // its share is shown under its name
        EXPECT_EQ(columna("Col. 4"), -1);                          // unnamed: no title...
        // The unnamed column cannot be found by title, so it is reached from "B". Each share is
        // two columns after the previous one, which puts the fourth four places past the second.
        EXPECT_TRUE(grilla.isColumnHidden(columna("B") + 4));     // ...and hidden (column 4's share)
        EXPECT_TRUE(grilla.isColumnHidden(columna("Redondeo")));
        const QModelIndex interes = grilla.model()->index(1, columna("Intereses"));
        EXPECT_EQ(grilla.model()->data(interes).toString(), q("En juicio"));

        // Only the owner who owes expensas, then all again.
        QTest::mouseClick(r.Opciones[0], Qt::LeftButton);
        // Only owner 5002 has an earlier balance. The filter is left on while accepting, to show
        // that it limits the view and not the imputation.
        EXPECT_EQ(grilla.model()->rowCount(), 1);
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        QTest::mouseClick(r.BtnAceptar, Qt::LeftButton);
        // The confirmation, answered Yes, and then the notice that the run has finished.
        ASSERT_EQ(respuestas.messages().size(), 2);
        EXPECT_EQ(respuestas.messages()[0].title, q("Atención"));
        EXPECT_EQ(respuestas.last().text, q("La liquidación se ha completado.\r\rGastos publicados: 1\rGastos liquidados: 0"));
        EXPECT_FALSE(r.isVisible());
        EXPECT_EQ(r.result(), QDialog::Accepted);
    });
    // The amounts to prorate are not totalled yet: the run asks, then totals them itself.
    ui::ScriptedAnswers pregunta({ui::Answer::Yes});
    // Returns after the review has closed, so the callback has already run when the next line is
    // reached.
    QTest::mouseClick(planilla_->ButtonLiquidar, Qt::LeftButton);
    EXPECT_TRUE(revisada);
    ASSERT_FALSE(pregunta.messages().isEmpty());
    EXPECT_EQ(pregunta.messages()[0].text, q("El monto a prorratear en la primer columna es cero. ¿Desea continuar?"));
    // One entry for each of the three owners, although the grid was showing a single row when the
    // sheet was accepted.
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM CtaCte WHERE CONCEPTO = 'EXP.Ordinarias Marzo 2026'")), 3);
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT LIQUIDADA FROM CtaEdificio")), 1);
    // The filter chosen in the review must not outlive it in the shared data module.
    EXPECT_FALSE(dm.FiltroSaldosCuenta);
}

TEST_F(VentanaLiquidaciones, UnaHojaLiquidadaSoloSeCierraYSeEstableceElTotalAnterior)
{
    liquidar();
    // Marks the sheet as liquidated by hand, without an acceptance, so no account entries exist.
    // It must come before show(), since the buttons are checked as the window opens with them.
    ASSERT_TRUE(dm.CtaEdificio->edit());
    dm.CtaEdificio->fieldByName(q("LIQUIDADA"))->setValue(true);
    ASSERT_TRUE(dm.CtaEdificio->post());
    revision_->show();
    TFormLiquidaciones &r = *revision_;
    EXPECT_FALSE(r.BtnAceptar->isVisible());
    EXPECT_FALSE(r.BtnCancelar->isVisible());
    EXPECT_TRUE(r.BitBtn3->isVisible());
    EXPECT_FALSE(r.CBPeriodo->isVisible());
    // Called directly to bring the menu items up to date without opening the menu.
    r.PopupMenu1Popup();
    EXPECT_FALSE(r.Borrartodo1->isEnabled());
    // Worth stopping for: triggering a disabled action does nothing, and the balances below would
    // fail without saying why.
    ASSERT_TRUE(r.Establecersaldoanterior1->isEnabled());

    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    r.Establecersaldoanterior1->trigger();
    // Places the table on owner 5002; the fields below are read from that record.
    ASSERT_TRUE(dm.Saldos->findKey({5002, 0}));
    EXPECT_DOUBLE_EQ(dm.Saldos->fieldByName(q("CAPITAL_ANTERIOR"))->asFloat(), 850); // 100 + 750
    EXPECT_DOUBLE_EQ(dm.Saldos->fieldByName(q("TOTAL_ANTERIOR"))->asFloat(), 850);
    EXPECT_EQ(dm.Saldos->fieldByName(q("DESCRIPCION_ANTERIOR"))->asString(), q("Marzo 2026"));
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    EXPECT_DOUBLE_EQ(dm.Edificios->fieldByName(q("BOLETA"))->asFloat(), 3);
    // Setting the previous balance changes the balances but posts nothing to the accounts.
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM CtaCte")), 0);
}

// On a building that rounds, the rounding is imputed to the owners only when the clerk ticks it
// for the sheet shown: the tick of one acceptance is not carried to the next sheet reviewed.
TEST_F(VentanaLiquidaciones, ImputarElRedondeoEmpiezaSinTildarEnCadaRevision)
{
    edificio({{q("REDONDEO"), true}});
    liquidar();
    TFormLiquidaciones &r = *revision_;
    r.show();
    ASSERT_TRUE(r.CBImputarRedondeo->isVisible());
    EXPECT_FALSE(r.CBImputarRedondeo->isChecked());
    QTest::mouseClick(r.CBImputarRedondeo, Qt::LeftButton);
    ASSERT_TRUE(r.CBImputarRedondeo->isChecked());
    // The same window object is hidden and shown again, so the tick can only have gone because
    // showing the review resets it.
    r.reject();
    r.show();
    ASSERT_TRUE(r.CBImputarRedondeo->isVisible());
    EXPECT_FALSE(r.CBImputarRedondeo->isChecked());
}

// A first liquidation: no previous balance, no interest, no charges. The review and its print show
// 0.00 for them, and the owner's long name whole.
TEST_F(VentanaLiquidaciones, LaRevisionMuestraLosCerosYLosNombresEnteros)
{
    const QString largo = q("María Fernanda Gutiérrez Pérez de Olavarría Sáenz");
    propietario(5001, {{q("NOMBRE"), largo}});
    liquidar();
    revision_->show();
    ui::DBGrid &grilla = *revision_->DBGrid1;
    ASSERT_GT(grilla.rowCountShown(), 0);
    // The first 30 characters are "María Fernanda Gutiérrez Pérez". Accented letters count as one,
    // because the cut is made on the QString and not on its UTF-8 bytes.
    const QString guardado = largo.left(30); // as long as the liquidation keeps it
    EXPECT_EQ(grilla.cellText(0, columna("Propietario")), guardado);
    for (const char *titulo : {"Saldo anterior", "Deuda", "Intereses", "Gastos"})
        EXPECT_EQ(grilla.cellText(0, columna(titulo)), q("0.00")) << titulo;
    EsperarCeldasEnteras(grilla, {columna("Propietario")});

    // Builds the printed pages directly, with the default options and no preview window.
    const std::vector<report::Page> paginas = PaginasDeProrrateo(dm, OpcionesDeProrrateo());
    // Needed before front(), which is undefined on an empty vector.
    ASSERT_FALSE(paginas.empty());
    EsperarTextosEnteros(paginas);
    // Being empty is what lets a band in: the first detail band fills it, and later ones are then
    // passed over.
    QHash<QString, QString> primera; // each element's text in the first owner's line
    for (const report::PlacedBand &banda : paginas.front().bands)
        if (banda.kind == report::BandKind::Detail && primera.isEmpty())
            for (const report::PlacedItem &item : banda.items)
                primera.insert(item.element.name, item.element.text);
    EXPECT_EQ(primera.value(q("NOMBREPRO")), guardado);
    for (const char *campo : {"SALDO_ANTE", "QRDBTextIntereses", "GASTOS_EXT"})
        EXPECT_EQ(primera.value(q(campo)), q("0.00")) << campo;
}

TEST_F(VentanaLiquidaciones, BorrarTodoYAceptarSinFilas)
{
    liquidar();
    // Shown without waiting for an answer, so the test can go on to use the menu and the buttons
    // itself.
    revision_->show();
    TFormLiquidaciones &r = *revision_;
    r.PopupMenu1Popup();
    ASSERT_TRUE(r.Borrartodo1->isEnabled());
    r.Borrartodo1->trigger();
    EXPECT_EQ(r.DBGrid1->model()->rowCount(), 0);
    EXPECT_TRUE(r.PanelSinRegistros->isVisible());
    // The rows are gone from the table as well, not merely from the grid.
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM Liquidacion")), 0);

    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    r.BtnAceptarClick();
    // The same confirmation as with rows, but the second message reports that nothing was imputed.
    ASSERT_EQ(respuestas.messages().size(), 2);
    EXPECT_EQ(respuestas.last().text, q("Es necesario volver a presionar el botón [Liquidar].\rLas cuentas corrientes de "
                                        "los propietarios no han sido modificadas."));
    // The sheet stays open, ready to be liquidated again.
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM CtaEdificio WHERE LIQUIDADA = ?"), {true}), 0);
}

TEST_F(VentanaLiquidaciones, DeshacerYReliquidarDesdeAnteriores)
{
    liquidar();
    // Accepts without the review window, so that the sheet is already liquidated when the sheet
    // window first shows.
    AceptarLiquidacion(dm, {false, q("Marzo 2026")});
    planilla_->show();
    TFormPlanilla &v = *planilla_;
    v.PageControl2->setCurrentWidget(v.TabSheetAnteriores);
    // Emits the grid's signal as a right click would, which opens the menu with its items brought
    // up to date. The menu is hidden again once they have been checked.
    v.DBGrid3->customContextMenuRequested({1, 1});
    ASSERT_TRUE(v.Deshacer1->isEnabled());
    ASSERT_TRUE(v.Reliquidar1->isEnabled());
    v.PopupMenu2->hide();
    {
        // The block ends these scripted answers before the second set is created further down.
        ui::ScriptedAnswers respuestas({ui::Answer::Yes});
        v.Deshacer1->trigger();
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_TRUE(respuestas.last().text.startsWith(q("Esta operación volverá a dejar la expensa en \"Actuales\" y se borrará")));
    }
    // Undoing moves the window to the tab where the sheet now is.
    EXPECT_EQ(v.PageControl2->currentWidget(), v.TabSheetActuales);
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM CtaCte")), 0);
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM CtaEdificio WHERE LIQUIDADA = ?"), {true}), 0);
    v.DBGrid1->customContextMenuRequested({1, 1});
    EXPECT_FALSE(v.Deshacer1->isEnabled()); // only on "Anteriores"
    v.PopupMenu2->hide();

    // Reliquidating leaves the entries.
    AceptarLiquidacion(dm, {false, q("Marzo 2026")});
    // The undo left the window on the other tab, where these actions are disabled.
    v.PageControl2->setCurrentWidget(v.TabSheetAnteriores);
    v.DBGrid3->customContextMenuRequested({1, 1});
    v.PopupMenu2->hide();
    ui::ScriptedAnswers respuestas({ui::Answer::Yes});
    v.Reliquidar1->trigger();
    // The three entries survive here, whereas undoing brought the count to 0. In both cases the
    // sheet is no longer liquidated.
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM CtaCte")), 3);
    EXPECT_EQ(*dm.Database1->scalar(q("SELECT COUNT(*) FROM CtaEdificio WHERE LIQUIDADA = ?"), {true}), 0);
}

TEST_F(VentanaLiquidaciones, ModificarLaLiquidacionGrabaConLasReglasDeLaTabla)
{
    liquidar();
    revision_->show();
    bool editada = false;
    // Armed before the action is triggered, because the trigger returns only when the editing
    // dialog closes.
    QTimer::singleShot(0, [&] {
        TFormModificarLiq &m = *modificar_;
        ASSERT_TRUE(m.isVisible());
        EXPECT_EQ(m.LabelDetalle->text(), q("Ordinarias - Marzo 2026"));
        QAbstractItemModel &modelo = *m.DBGrid1->model();
        EXPECT_EQ(modelo.headerData(5, Qt::Horizontal).toString(), q("A"));
        EXPECT_TRUE(m.DBGrid1->isColumnHidden(8)); // "Col.4": no name
        EXPECT_FALSE(modelo.flags(modelo.index(0, 0)) & Qt::ItemIsEditable); // the owner's code
        // A third decimal the column does not show is refused, never rounded away.
        EXPECT_FALSE(modelo.setData(modelo.index(0, 5), q("123.456"), Qt::EditRole));
        EXPECT_TRUE(modelo.setData(modelo.index(0, 5), q("123.46"), Qt::EditRole));
        // Closes the dialog and so lets the trigger below return.
        QTest::mouseClick(m.LabelCerrar, Qt::LeftButton);
        editada = true;
    });
    revision_->ModificarLiquidacin1->trigger();
    EXPECT_TRUE(editada);
    EXPECT_DOUBLE_EQ(fila(5001, "TOTAL_COL1").toDouble(), 123.46);
    // Still 250 + 10, although column 1 now holds 123.46; adding up again would have given 133.46.
    EXPECT_DOUBLE_EQ(fila(5001, "TOTAL_EXPE").toDouble(), 260);    // nothing recomputed
}

// Typed as a user does: the unit, Tab, the previous balance, Tab, Enter; both posted and shown.
TEST_F(VentanaLiquidaciones, ModificarGrabaLoTipeadoEnUnaFilaConEnter)
{
    liquidar();
    revision_->show();
    bool editada = false;
    QTimer::singleShot(0, [&] {
        ui::DBGrid &grilla = *modificar_->DBGrid1;
        // Row 1 is owner 5002 and column 2 the unit. Tab then moves on to column 3, the previous
        // balance.
        grid_typing::typeInto(grilla, 1, 2, q("5B"));
        grid_typing::press(grilla, Qt::Key_Tab);
        // The keys below go straight to the editor, so Tab must have opened one on the new cell.
        ASSERT_NE(grid_typing::openEditor(grilla), nullptr);
        QTest::keyClicks(grid_typing::openEditor(grilla), q("80"));
        grid_typing::press(grilla, Qt::Key_Tab);
        grid_typing::press(grilla, Qt::Key_Return);
        // Back in Browse, the table has no edit pending: Enter posted the row.
        EXPECT_EQ(dm.Liquidacion->state(), db::Table::State::Browse);
        EXPECT_EQ(grilla.cellText(1, 2), q("5B"));
        EXPECT_EQ(grilla.cellText(1, 3), q("80.00"));
        editada = true;
        QTest::mouseClick(modificar_->LabelCerrar, Qt::LeftButton);
    });
    revision_->ModificarLiquidacin1->trigger();
    EXPECT_TRUE(editada);
    // Read again after the dialog has closed, to show that the typed values were stored and not
    // just displayed.
    EXPECT_EQ(fila(5002, "UNIDAD").toString(), q("5B"));
    EXPECT_DOUBLE_EQ(fila(5002, "TOTAL_ANTERIOR").toDouble(), 80);
}

TEST_F(VentanaLiquidaciones, LaVistaPreviaMuestraLasColumnasConNombre)
{
    liquidar();
    planilla_->show();
    bool vista = false;
    QTimer::singleShot(0, [&] {
        TFormVistaPrevia &v = *vista_;
        ASSERT_TRUE(v.isVisible());
        vista = true;
        EXPECT_EQ(v.windowTitle(), q("Liquidación Edificio Consorcio de prueba"));
        EXPECT_EQ(v.LabelDetalle->text(), q("Ordinarias - Marzo 2026"));
        // 75 for each of the three named columns plus a fixed 395, that is 620.
        EXPECT_EQ(v.width(), 75 * 3 + 395); // "A", "B" and "Cochera"
        // The shares start at column 3 here, so "Cochera", the third, is 5 and the unnamed fourth
        // is 6. In the editing grid they start at 5.
        EXPECT_EQ(v.DBGrid1->model()->headerData(5, Qt::Horizontal).toString(), q("Cochera"));
        EXPECT_TRUE(v.DBGrid1->isColumnHidden(6));
        EXPECT_EQ(v.DBGrid1->model()->rowCount(), 3);
        EXPECT_TRUE(v.DBGrid1->model()->data(v.DBGrid1->model()->index(0, 13), Qt::FontRole).value<QFont>().bold());
        QTest::mouseClick(v.LabelCerrar, Qt::LeftButton);
    });
    QTest::mouseClick(planilla_->ButtonVistaPrevia, Qt::LeftButton);
    EXPECT_TRUE(vista);
}
