/*
 * Loads a building's sheets, moves between the current and previous lists, and creates, changes,
 * deletes or reassigns sheets. Choosing a building filters the tables shared through DM1, the tab
 * handler then narrows CtaEdificio by Liquidada, and RefrescarEstado sets the buttons and panels
 * before mostrarHoja and mostrarTotales fill in texts and amounts. The current row of CtaEdificio
 * is the shared state: the operations act on wherever it stands, so filters and position must be
 * right before they run. Typed notes and amounts only put the sheet in edit; saving is a separate
 * step.
 */
#include "quor/liquidation/ventanas/TFormPlanilla.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/GrabacionPendiente.h"
#include "quor/liquidation/liquidacion/LiquidacionDePlanilla.h"
#include "quor/liquidation/archivo/ModoHistorico.h"
#include "quor/liquidation/planilla/CambiosDePlanilla.h"
#include "quor/liquidation/planilla/HerramientasDePlanilla.h"
#include "platform/ui/DBGrid.h"
#include "quor/liquidation/planilla/NuevaPlanilla.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/liquidation/ventanas/TFormNuevaExpensa.h"
#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include "common/LecturaFallida.h"
#include "platform/db/Field.h"
#include "platform/db/FieldFormat.h"
#include "platform/ui/InputBox.h"
#include "platform/ui/InvalidInput.h"


#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Reads whichever sheet row is current, so the result changes as soon as CtaEdificio moves.
QString Campo(const char *campo)
{
    return DM1->CtaEdificio->fieldByName(q(campo))->displayText();
}

// How the sheet's amount boxes show an amount, and with it how many decimals one typed may have.
const QString FormatoDeImporte = QStringLiteral("#0.00");

QString Importe(double importe)
{
    return db::FieldFormat::formatNumber(importe, FormatoDeImporte);
}

// The hourglass while an operation runs, the normal cursor after it in every case.
struct Espera {
    Espera() { CursorEspera(true); }
    ~Espera() { CursorEspera(false); }
};

} // namespace

bool TFormPlanilla::ejecutar(const std::function<void()> &operacion)
{
    return EjecutarOperacion(operacion);
}

// Tests the filtered table, so the answer is for the list in view: a building whose sheets are all
// settled has none under "Actuales".
bool TFormPlanilla::hayHoja() const
{
    return CBEdificio->count() > 0 && !DM1->CtaEdificio->isEmpty();
}

bool TFormPlanilla::enAnteriores() const
{
    return PageControl2->currentWidget() == TabSheetAnteriores;
}

void TFormPlanilla::FormShow()
{
    if (QWidget *principal = parentWidget())
        setGeometry(principal->x(), principal->y(), principal->width() - 10, principal->height() - 20);
    PageControl1->setCurrentIndex(0);
    // The grids are bound before a building is loaded, because the tab handler returns at once
    // while enlazadas_ is false.
    enlazarGrillas();
    // A pending line is posted and totalled as Enter in the grid does; the sheet row as "Guardar cambios".
    guardEdits(DM1->DSPlanillas, [this] {
        // The totals follow only a successful post, so a refused line does not start a
        // calculation.
        if (DM1->Planillas->post())
            BtnCalculatorClick();
    });
    guardEdits(DM1->DSCtaEdificio, [this] { LabelGuardar->click(); });
    DM1->Ventanas.hojaMostrada = [this] { mostrarHoja(); };
    DM1->Ventanas.hojaGrabada = [this] { mostrarHoja(); };
    CBEdificio->clear();
    OfrecerEdificios(*CBEdificio, *DM1->Edificios, [this](bool otro) {
        if (otro)
            empezarEnElEdificio();
    });
    if (CBEdificio->count() == 0)
        return;
    // Setting the index from code does not emit activated, the signal that leads to
    // CBEdificioChange, so the first building has to be loaded explicitly.
    CBEdificio->setCurrentIndex(0);
    empezarEnElEdificio();
}

void TFormPlanilla::empezarEnElEdificio()
{
    llenarArbol();
    // The tab is chosen before CBEdificioChange runs, because that method ends up in the tab
    // handler, which picks its filter from the tab in front.
    PageControl2->setCurrentWidget(TabSheetActuales);
    CBEdificioChange();
}

void TFormPlanilla::FormClose()
{
    PageControl1->setCurrentIndex(0);
    enlazarGrillas();
    // The hooks capture this window, so they are emptied on closing and the data module no longer
    // redraws a sheet nobody sees.
    DM1->Ventanas.hojaMostrada = {};
    DM1->Ventanas.hojaGrabada = {};
    // These tables belong to the data module and outlive the showing: an edit left open or a
    // building's filter left on would carry over to whoever uses them next. The edit is cancelled
    // before the row set changes.
    for (db::Table *t : {DM1->Edificios, DM1->CtaEdificio, DM1->Planillas, DM1->Liquidacion, DM1->Propietarios}) {
        t->cancel();
        t->setFiltered(false);
        t->setFilter(QString());
    }
    ListaEdificios.clear();
    TreeView1->clear();
    // Cleared together with the tree, since its items hold positions in this list.
    nodos_.clear();
}

void TFormPlanilla::llenarArbol()
{
    TreeView1->hide();
    TreeView1->clear();
    nodos_.clear();
    // Part of the rubros is no tree to choose from: it stays empty, the failure told.
    EjecutarOperacion([this] { nodos_ = RubrosDelArbol(*DM1); });
    QTreeWidgetItem *rubro = nullptr;
    // The list must come in tree order, a level 0 node before its details. Levels 0, 1, 1, 0 give
    // a rubro with two children and then a second rubro; any level other than 0 hangs from the
    // last rubro, so the tree is two levels deep.
    for (int i = 0; i < nodos_.size(); ++i) {
        const TMyRecord &nodo = nodos_.at(i);
        auto *item = nodo.Nivel == 0 ? new QTreeWidgetItem(TreeView1, {nodo.DescRubro}) : new QTreeWidgetItem(rubro, {nodo.Detalle});
        // The item keeps its position in nodos_, not the record, and a drop uses it to find the
        // record again. Reordering nodos_ without refilling the tree would drop the wrong rubro.
        item->setData(0, Qt::UserRole, i);
        if (nodo.Nivel == 0)
            rubro = item;
    }
    TreeView1->show();
}

void TFormPlanilla::CBEdificioChange()
{
    // With nothing chosen the index is -1 and value() gives an empty string; going on would build
    // the filter "COD = " with no number.
    const QString codigo = ListaEdificios.value(CBEdificio->currentIndex());
    if (codigo.isEmpty())
        return;
    db::Table &edificios = *DM1->Edificios;
    edificios.first();
    edificios.setFilter(q("COD = ") + codigo);
    edificios.setFiltered(true);
    // Comes after the building filter, because it is handed only the data module and so depends on
    // which building is current there.
    columnas_ = ColumnasDelEdificio(*DM1);
    int mostradas = 0;
    for (int n = 0; n < 10; ++n) {
        const bool ver = columnas_[n];
        for (QLineEdit *caja : {EditCOL[n], DBEdit[n]}) {
            caja->setEnabled(ver);
            caja->setVisible(ver);
        }
        // The first four grid columns are not amounts, so amount n sits at 4 + n counting from
        // zero: COL1 is column 4 and COL10 is column 13. The boxes in the panel are hidden by the
        // same flag, which keeps panel and grid in step.
        DBGrid2->setColumnHidden(4 + n, !ver);
        if (ver) {
            DBGrid2->setColumnTitle(4 + n, edificios.fieldByName(q("COL%1").arg(n + 1))->asString());
            ++mostradas;
        }
    }
    // Indexed by how many columns are shown, not by which ones: with three shown the panel is at
    // least 285 wide. Entry 0 is not used, as the width is left alone when none is shown.
    static const int Anchos[] = {0, 160, 225, 285, 348, 410, 473, 536, 598, 660, 721};
    // At least as wide as the shown boxes need to show their amounts whole.
    if (mostradas > 0)
        PanelLeft->setMinimumWidth(Anchos[mostradas]);

    // This filter takes in settled and unsettled sheets alike. The tab handler called next narrows
    // it for the two sheet lists; with the rubros tab in front it stays this wide.
    DM1->CtaEdificio->setFilter(q("Edificio = ") + codigo);
    DM1->CtaEdificio->setFiltered(true);
    DM1->CtaEdificio->first();
    FlatTabControl1TabChanged();
    // The default range is the building code with three digits appended: building 12 gives 12000
    // to 12200.
    Edit1->setText(codigo + q("000"));
    Edit2->setText(codigo + q("200"));
    // The owners chosen for the slips were another building's: the new one starts with them all.
    filtroBoletas_.clear();
    LabelSelecciondeBoletas->setText(q("Todas"));
    RefrescarEstado();
}

void TFormPlanilla::FlatTabControl1TabChanged()
{
    // The tab signal can arrive while the window is still being built or before a building is
    // offered, when there is nothing to filter.
    if (CBEdificio->count() == 0 || !enlazadas_)
        return;
    const QString codigo = ListaEdificios.value(CBEdificio->currentIndex());
    const bool anteriores = enAnteriores();
    LabelTitle->setText(ModoHistorico::activo()                         ? q("Planillas históricas")
                        : anteriores                                    ? q("Planillas anteriores")
                        : PageControl2->currentWidget() == TabSheetRubros ? q("Rubros")
                                                                        : q("Planillas actuales"));
    BtnCalculator->setEnabled(!anteriores);
    PanelLeft->setEnabled(!anteriores);
    for (QAction *a : PopupMenu1->actions())
        a->setEnabled(!anteriores);
    // Must follow the loop, which has just given this action the opposite state: copying the fixed
    // lines is offered from a previous sheet, the rest of the line menu from a current one.
    CopiarCF1->setEnabled(anteriores);
    db::Table &hojas = *DM1->CtaEdificio;
    if (PageControl2->currentWidget() == TabSheetActuales) {
        hojas.setFilter(q("(Edificio = ") + codigo + q(") and not Liquidada"));
        hojas.setFiltered(true);
        PanelNoHayActuales->setVisible(hojas.isEmpty());
    } else if (anteriores) {
        hojas.setFilter(q("(Edificio = ") + codigo + q(") and Liquidada"));
        hojas.setFiltered(true);
        PanelNoHayAnteriores->setVisible(hojas.isEmpty());
        // Previous sheets open on the last row of the list; the current ones are left where the
        // filter puts them.
        hojas.last();
    }
    DM1->NumerarItems = true;
    // Called by hand so that whatever depends on the current sheet is brought up to date even if
    // changing the filter did not move the row.
    DM1->CtaEdificioAfterScroll();
    RefrescarEstado();
}

// Derives what can be used from two facts, whether there is a sheet and whether the previous list
// is in front. Call it after the filter and position are settled; it ends by redrawing the sheet.
void TFormPlanilla::RefrescarEstado()
{
    const bool hay = hayHoja();
    const bool anteriores = enAnteriores();
    ui::DBGrid *lista = anteriores ? DBGrid3 : DBGrid1;
    lista->setVisible(hay);
    // With a sheet present and the rubros tab in front neither branch applies, so the buttons keep
    // the state of the list seen before.
    if (!hay) {
        for (QToolButton *b : {ButtonLiquidar, ButtonVistaPrevia, ButtonBorrar, ButtonModificar, ButtonGastos, ButtonImprimir,
                               ButtonProrrateo, ButtonBoletas, ButtonHTML})
            b->setEnabled(false);
    } else if (PageControl2->currentWidget() != TabSheetRubros) {
        for (QToolButton *b : {ButtonLiquidar, ButtonVistaPrevia, ButtonModificar, ButtonGastos})
            b->setEnabled(!anteriores);
        for (QToolButton *b : {ButtonBorrar, ButtonImprimir, ButtonHTML})
            b->setEnabled(true);
        if (anteriores)
            for (QToolButton *b : {ButtonProrrateo, ButtonBoletas})
                b->setEnabled(true);
    }
    DBGrid2->setReadOnly(anteriores);
    DBRichEdit1->setReadOnly(anteriores);
    DBGrid2->setEnabled(lista->isVisible() || hay);
    if (hay) {
        const QString filtro = FiltroDeLiquidacion(*DM1);
        // The filter text identifies the sheet's settlement rows, so an equal text means they are
        // already selected and Liquidacion keeps its position. A sheet without a number has
        // nothing to look up.
        if (!DM1->CtaEdificio->fieldByName(q("PLANILLA"))->isNull() && filtro != DM1->Liquidacion->filter()) {
            DM1->Liquidacion->setFilter(filtro);
            DM1->Liquidacion->setFiltered(true);
            DM1->Liquidacion->first();
            ButtonProrrateo->setEnabled(!DM1->Liquidacion->isEmpty());
            ButtonBoletas->setEnabled(ButtonProrrateo->isEnabled());
        }
    }
    // The menu entries copy the state of the buttons, so this has to come after the buttons have
    // been set.
    Nueva1->setEnabled(ButtonNueva->isEnabled());
    Borrar2->setEnabled(ButtonBorrar->isEnabled());
    Modificar1->setEnabled(ButtonModificar->isEnabled());
    PanelNoRecords->setVisible(!hay);
    DBGrid2->setVisible(hay);
    PanelLeft->setVisible(hay);
    PanelBottom->setVisible(hay);
    PageControl1->setEnabled(hay);
    mostrarHoja();
}

// The header texts, the totals panel and the notes of the current sheet.
void TFormPlanilla::mostrarHoja()
{
    db::Table &hoja = *DM1->CtaEdificio;
    DBTextNombre->setText(Campo("NOMBRE"));
    DBTextPeriodoRango->setText(Campo("PERIODO"));
    DBTextPeriodo->setText(Campo("DESCRIPCIO"));
    DBTextNumero->setText(Campo("PLANILLA"));
    DBTextEdificio->setText(DM1->Edificios->fieldByName(q("NOMBRE"))->asString());
    DBTextFecha->setText(Campo("FECHA"));
    DBTextCuenta->setText(Campo("CUENTA"));
    DBTextTipo->setText(Campo("TIPO"));
    DBTextVence->setText(Campo("VENCE"));
    DBTextVence2->setText(Campo("VENCE2"));
    DBText11->setText(Campo("PERIODO_ID"));
    const bool fijo = hoja.fieldByName(q("PRORRATEOFIJO"))->asBoolean();
    LabelProrrateoMF->setText(fijo ? q("Subtotales a prorratear (ingreso manual):") : q("Subtotales a prorratear:"));
    Paneles[1]->setText(fijo ? q("Prorrateo fijo") : QString());
    Paneles[0]->setText(hoja.fieldByName(q("TIPO"))->isNull() ? QString() : Campo("NOMBRE"));
    const db::Field *periodo = hoja.fieldByName(q("PERIODO_ID"));
    // Warns only about a sheet with an account and no accounting period: a null CUENTA, or an
    // empty list, shows no warning. A PERIODO_ID of 0 or less counts as no period.
    const bool sinPeriodo = !hoja.fieldByName(q("CUENTA"))->isNull() && periodo->asInteger() <= 0 && !hoja.isEmpty();
    DBTextPeriodo->setStyleSheet(sinPeriodo ? q("color: red") : q("color: black"));
    ImageWarning->setVisible(sinPeriodo);
    for (QLineEdit *caja : DBEdit)
        caja->setReadOnly(!fijo);
    // While the sheet is being edited the notes box may hold text not yet saved, and reloading it
    // from the table would also move the cursor under the typist.
    if (hoja.state() == db::Table::State::Browse) {
        // setHtml() emits textChanged, which leads to notasCambiadas; without the blocker merely
        // showing a sheet would put it in edit.
        const QSignalBlocker bloqueo(DBRichEdit1);
        DBRichEdit1->setHtml(hoja.fieldByName(q("NOTAS"))->asString());
    }
    mostrarTotales();
}

void TFormPlanilla::mostrarTotales()
{
    const db::Table &hoja = *DM1->CtaEdificio;
    const auto mostrar = [](QLineEdit *caja, double importe) {
        caja->setText(Importe(importe));
        caja->setStyleSheet(importe < 0 ? q("color: red") : QString());
    };
    for (int n = 0; n < 10; ++n) {
        mostrar(EditCOL[n], hoja.fieldByName(q("TOTAL_COL%1").arg(n + 1))->asFloat());
        // The box with the focus is skipped, so a refresh does not overwrite an amount that is
        // half typed.
        if (!DBEdit[n]->hasFocus())
            mostrar(DBEdit[n], hoja.fieldByName(q("PRORRATEAR%1").arg(n + 1))->asFloat());
    }
    mostrar(EditTotal, hoja.fieldByName(q("TOTAL"))->asFloat());
}

// An amount to prorate typed by hand (only while the sheet prorates fixed amounts).
void TFormPlanilla::DBEditChange(int n)
{
    db::Table &hoja = *DM1->CtaEdificio;
    // A read-only box means the amounts to prorate are not entered by hand for this sheet, as
    // mostrarHoja sets it from PRORRATEOFIJO.
    if (DBEdit[n]->isReadOnly() || !hayHoja())
        return;
    const QString rechazo =
        ui::invalidInputMessage(*hoja.fieldByName(q("PRORRATEAR%1").arg(n + 1)), DBEdit[n]->text(), FormatoDeImporte);
    if (!rechazo.isEmpty()) {
        ui::showInvalidInput(rechazo);
        DBEdit[n]->setFocus();
        DBEdit[n]->selectAll();
        return;
    }
    const double importe = QString(DBEdit[n]->text()).remove(QLatin1Char(',')).toDouble();
    // An unchanged amount returns before edit(), so passing through the box does not leave the
    // sheet waiting to be saved.
    if (hoja.fieldByName(q("PRORRATEAR%1").arg(n + 1))->asFloat() == importe)
        return;
    if (hoja.state() == db::Table::State::Browse)
        hoja.edit();
    hoja.fieldByName(q("PRORRATEAR%1").arg(n + 1))->setValue(importe);
}

void TFormPlanilla::notasCambiadas()
{
    db::Table &hoja = *DM1->CtaEdificio;
    if (DBRichEdit1->isReadOnly() || !hayHoja())
        return;
    // Only the first change opens the edit; later keystrokes find the sheet already in edit and
    // just replace the value.
    if (hoja.state() == db::Table::State::Browse)
        hoja.edit();
    hoja.fieldByName(q("NOTAS"))->setValue(DBRichEdit1->toHtml());
}

void TFormPlanilla::ButtonNuevaClick()
{
    // A sheet whose outcome is not known yet may be stored: added again, it would be there twice.
    if (CBEdificio->count() == 0 || nuevaPendiente_->rehusar())
        return;
    const int edificio = ListaEdificios.value(CBEdificio->currentIndex()).toInt();
    FormNuevaExpensa->Modificar = false;
    FormNuevaExpensa->Edificio = edificio;
    FormNuevaExpensa->exec();
    if (!FormNuevaExpensa->Aceptada)
        return;
    // Created after the dialog has closed, so the hourglass covers the storing and not the time
    // spent typing. Its destructor restores the cursor on the early return as well.
    Espera espera;
    int planilla = 0;
    const DatosDePlanilla datos = FormNuevaExpensa->Datos();
    // A sheet of type 0 is looked for under account 0, whatever account the dialog holds, because
    // CUENTA is part of the key located below.
    const int cuenta = datos.tipo == 0 ? 0 : datos.cuenta;
    // Captures by value, because it may run long after this method has returned, when the outcome
    // of a doubtful commit becomes known.
    const auto mostrarLaNueva = [this, edificio, cuenta](int numero) {
        PageControl2->setCurrentWidget(TabSheetActuales);
        // Called explicitly because setCurrentWidget() emits nothing when "Actuales" is already in
        // front, and the new sheet has to be in the filtered list before locate() searches for it.
        FlatTabControl1TabChanged();
        DM1->CtaEdificio->locate(q("EDIFICIO;CUENTA;PLANILLA"), {edificio, cuenta, numero});
        RefrescarEstado();
    };
    // The number comes back through the pointer and not as a result, so that it can be used even
    // when the operation fails.
    if (!ejecutar([&] { NuevaPlanilla(*DM1, edificio, datos, &planilla); })) {
        // A commit whose answer was lost may have stored the sheet: the server is asked once it
        // answers, and the sheet stored is shown then.
        nuevaPendiente_->anotar(*DM1->Database1, planilla, [mostrarLaNueva, planilla](bool guardada) {
            if (guardada)
                mostrarLaNueva(planilla);
        });
        return;
    }
    mostrarLaNueva(planilla);
}

void TFormPlanilla::ButtonModificarClick()
{
    if (!hayHoja())
        return;
    const int edificio = ListaEdificios.value(CBEdificio->currentIndex()).toInt();
    FormNuevaExpensa->Modificar = true;
    FormNuevaExpensa->Edificio = edificio;
    FormNuevaExpensa->exec();
    // Reset before Aceptada is looked at, so a cancelled dialog does not leave the shared form in
    // modify mode.
    FormNuevaExpensa->Modificar = false;
    if (!FormNuevaExpensa->Aceptada)
        return;
    Espera espera;
    const DatosDePlanilla datos = FormNuevaExpensa->Datos();
    if (ejecutar([&] { ModificarPlanilla(*DM1, edificio, datos); }))
        RefrescarEstado();
}

void TFormPlanilla::ButtonBorrarClick()
{
    if (!hayHoja() || MensajeConfirmacion(q("¿Está seguro de querer borrar esta liquidación?")) != 6)
        return;
    Espera espera;
    Paneles[1]->setText(q("Borrando planillas..."));
    ejecutar([] { BorrarPlanilla(*DM1); });
    FlatTabControl1TabChanged();
    // Has to come after the refresh, since mostrarHoja rewrites this same panel with the prorating
    // text.
    Paneles[1]->setText(q("Listo."));
}

void TFormPlanilla::Aceptarlaliquidacion1Click()
{
    if (MensajeConfirmacion(q("Esta operación dejará la expensa en \"Anteriores\" sin realizar\rimputaciones en las cuentas "
                              "corrientes de los propietarios.\r\r¿Desea proceder?"))
        == 6) {
        ejecutar([] { MarcarLiquidada(*DM1, true); });
        PageControl2->setCurrentWidget(TabSheetActuales);
        FlatTabControl1TabChanged();
    }
    // Hidden again whatever the answer was, so the command has to be called up anew with the key
    // combination for another use.
    Aceptarlaliquidacion1->setVisible(false);
    Aceptarlaliquidacion1->setEnabled(false);
}

void TFormPlanilla::PopupMenu2Popup()
{
    // Needs both an enabled button and Shift+Ctrl held at the last key press seen by the window.
    Modificar1->setEnabled(ButtonModificar->isEnabled() && shiftCtrl_);
    for (QAction *a : {Deshacer1, Reliquidar1})
        a->setEnabled(hayHoja() && enAnteriores());
    Aceptarlaliquidacion1->setVisible(shiftCtrlAlt_);
    Aceptarlaliquidacion1->setEnabled(shiftCtrlAlt_);
    // The remembered keys serve one opening of the menu; left set, they would still count the next
    // time it is opened with the mouse alone.
    shiftCtrl_ = false;
    shiftCtrlAlt_ = false;
}

void TFormPlanilla::DBText11DblClick()
{
    const db::Table &hoja = *DM1->CtaEdificio;
    const QString numero = hoja.fieldByName(q("PERIODO_ID"))->asString();
    const QVariant descripcion = DM1->Periodos->lookup(q("Edificio;Periodo"), {hoja.fieldByName(q("EDIFICIO"))->value(),
                                                                              hoja.fieldByName(q("PERIODO_ID"))->value()},
                                                       q("Descripcion"));
    // An empty description may mean a missing period or a failed read, so lastError() is consulted
    // before saying that the period was not found.
    if (!descripcion.toString().isEmpty())
        MensajeInformacion(q("Período contable: ") + numero + q("\r") + q("Nombre del período: ") + descripcion.toString());
    else if (DM1->Periodos->lastError().isError())
        MensajeError(NoSePudoLeer(q("el período ") + numero, DM1->Periodos->lastError().message));
    else
        MensajeInformacion(q("No se encontró el período ") + numero);
}

void TFormPlanilla::Asignarotroperodocontable1Click()
{
    const std::optional<QString> pedida =
        ui::InputBox::ask(q("Período contable"), q("Nuevo período:"), DM1->CtaEdificio->fieldByName(q("PERIODO_ID"))->asString());
    // No value means the box was cancelled, which is different from accepting an empty text.
    if (!pedida)
        return;
    const QString respuesta = *pedida;
    bool asignado = true;
    // Two ways to fail are kept apart: ejecutar has already shown an error when it returns false,
    // and the message here is for an operation that ran but did not assign the period.
    if (ejecutar([&] { asignado = AsignarPeriodo(*DM1, respuesta); }) && !asignado)
        MensajeError(q("No se pudo asignar el período ") + respuesta);
    mostrarHoja();
}

void TFormPlanilla::ButtonGastosClick()
{
    // Calling an empty std::function throws, so the button does nothing until someone has set what
    // to show.
    if (mostrarGastos)
        mostrarGastos();
}

void TFormPlanilla::Verhistricos1Click()
{
    QString aviso;
    EjecutarOperacion([&aviso] { aviso = ModoHistorico::cambiar(*DM1); }, {}, true);
    if (!aviso.isEmpty()) {
        MensajeAdvertencia(aviso);
        return;
    }
    // The caption names the mode a click would lead to and is read from activo(), so it follows
    // the mode really in force. The building is then loaded again because the lists now come from
    // the other set of sheets.
    Verhistricos1->setText(ModoHistorico::activo() ? q("Ver recientes") : q("Ver históricos"));
    CBEdificioChange();
}
