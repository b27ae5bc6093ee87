// The values and currencies received at the desk, kept in its two lists until a collection
// posts them or "Cancelar" drops them.
#include "quor/collections/caja/TFormCobranzas.h"

#include "quor/collections/caja/CamposDeCaja.h"
#include "quor/collections/caja/TFormPagoMoneda.h"
#include "quor/collections/caja/TFormPagosCheque.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include "common/Dinero.h"
#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/RowCommands.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QString Moneda(double importe)
{
    return ImporteMoneda(importe, 15);
}

// A value's bank name or a currency's numbers can be long: the columns follow what the list
// holds, so that no text is cut.
void ColumnasAlContenido(QTreeWidget *lista)
{
    for (int columna = 0; columna < lista->columnCount(); ++columna)
        lista->resizeColumnToContents(columna);
}

} // namespace

// Only builds and wires: the amount labels stay blank until ActualizarDisponible runs. The tabs
// must keep this order, since enMonedas takes index 1 for the currencies. The connections come
// after every control exists, because a QTabBar signals its current tab as soon as the first one
// is added, and FlatTabControl1TabChanged uses both lists and the labels.
void TFormCobranzas::crearValores(QWidget *padre)
{
    FlatTabControl1 = new QTabBar(padre);
    FlatTabControl1->setObjectName(q("FlatTabControl1"));
    FlatTabControl1->addTab(q("Cheques"));
    FlatTabControl1->addTab(q("Otras monedas"));
    ListViewCheques = Lista({q("Número"), q("Detalle/Banco"), q("Importe"), q("Fecha")}, padre);
    ListViewCheques->setObjectName(q("ListViewCheques"));
    ListViewDivisas = Lista({q("Moneda"), q("Número"), q("Cantidad"), q("Valor"), q("Importe")}, padre);
    ListViewDivisas->setObjectName(q("ListViewDivisas"));
    // Tab 0 is current at the start, so the currency list begins hidden, just as
    // FlatTabControl1TabChanged would leave it.
    ListViewDivisas->hide();
    auto *listas = new QWidget(padre);
    auto *lugar = new QGridLayout(listas);
    lugar->setContentsMargins(0, 0, 0, 0);
    lugar->addWidget(ListViewDivisas, 0, 0);
    PanelMonedas = PanelEncima(lugar, ListViewCheques, "PanelMonedas");
    LabelAdd = Enlace(q("Agregar"), "LabelAdd", padre);
    LabelEdit = Enlace(q("Editar"), "LabelEdit", padre);
    LabelDelete = Enlace(q("Borrar"), "LabelDelete", padre);
    LabelTransferir = Enlace(q("<<"), "LabelTransferir", padre);
    LabelTotal = new QLabel(padre);
    LabelTotal->setObjectName(q("LabelTotal"));
    LabelDisponible = new QLabel(padre);
    LabelDisponible->setObjectName(q("LabelDisponible"));
    // RxPopupMenu1Popup reaches these entries by position, 1 to edit and 2 to delete: an entry
    // inserted before them would shift which ones get disabled.
    RxPopupMenu = new QMenu(padre);
    RxPopupMenu->addAction(q("&Agregar"), this, &TFormCobranzas::LabelAddClick);
    RxPopupMenu->addAction(q("&Editar"), this, &TFormCobranzas::LabelEditClick);
    RxPopupMenu->addAction(q("&Borrar"), this, &TFormCobranzas::LabelDeleteClick);

    // These act on the values handed over, not on a balance row of the grid: they follow the
    // owner shown and the value chosen.
    rowCommands().exclude(LabelEdit);
    rowCommands().exclude(LabelDelete);
    auto *enlaces = new QHBoxLayout;
    for (QPushButton *enlace : {LabelAdd, LabelEdit, LabelDelete})
        enlaces->addWidget(enlace);
    enlaces->addStretch(1);
    enlaces->addWidget(new QLabel(q("Total:"), padre));
    enlaces->addWidget(LabelTotal);
    auto *disponible = new QHBoxLayout;
    disponible->addWidget(LabelTransferir);
    disponible->addStretch(1);
    disponible->addWidget(new QLabel(q("Total disponible:"), padre));
    disponible->addWidget(LabelDisponible);
    auto *capa = new QVBoxLayout(padre);
    capa->setContentsMargins(0, 0, 0, 0);
    capa->addWidget(FlatTabControl1);
    capa->addWidget(listas, 1);
    capa->addLayout(enlaces);
    capa->addLayout(disponible);

    connect(FlatTabControl1, &QTabBar::currentChanged, this, &TFormCobranzas::FlatTabControl1TabChanged);
    ui::declareCommand(LabelAdd, ui::Command::AddsRow);
    connect(LabelAdd, &QPushButton::clicked, this, &TFormCobranzas::LabelAddClick);
    connect(LabelEdit, &QPushButton::clicked, this, &TFormCobranzas::LabelEditClick);
    connect(LabelDelete, &QPushButton::clicked, this, &TFormCobranzas::LabelDeleteClick);
    connect(LabelTransferir, &QPushButton::clicked, this, &TFormCobranzas::LabelTransferirClick);
    // Both lists share the one menu. Qt gives the point of a scroll area in viewport coordinates,
    // so the viewport maps it to the screen; mapping from the list itself would miss by the height
    // of the header.
    for (QTreeWidget *lista : {ListViewCheques, ListViewDivisas})
        connect(lista, &QWidget::customContextMenuRequested, this, [this, lista](const QPoint &punto) {
            RxPopupMenu1Popup();
            RxPopupMenu->popup(lista->viewport()->mapToGlobal(punto));
        });
}

bool TFormCobranzas::enMonedas() const
{
    return FlatTabControl1->currentIndex() == 1;
}

// Has to run after each change to a total or to the tab. LabelTotal shows only the tab in view,
// while the money available adds both lists and Remanente: with 1000 in values, 250.50 in
// currencies and no remainder, AjustarDisponible receives 1250.50 on either tab.
void TFormCobranzas::ActualizarDisponible()
{
    LabelTotal->setText(Moneda(enMonedas() ? TotalDivisas : TotalValores));
    Disponible = AjustarDisponible(Dinero::RedondearDiezmilesimos(TotalValores + TotalDivisas + Remanente));
    mostrarDisponible();
}

// "<<" applies the money available: it shows only while there is some.
void TFormCobranzas::mostrarDisponible()
{
    LabelDisponible->setText(Moneda(Disponible));
    // Compared in whole ten-thousandths, so that a floating-point residue such as 0.00001 counts
    // as nothing. A negative amount is not "nothing", yet it hides the link as zero does.
    SinDisponible = Dinero::ADiezmilesimos(Disponible) == 0;
    LabelTransferir->setVisible(Dinero::ADiezmilesimos(Disponible) > 0);
}

// A value in the "Cheques" list is paid with mode 0 only: the window goes to it and stays there
// until the list is empty again.
void TFormCobranzas::ActualizarValores()
{
    // Only valores_ decides here: currencies alone leave the mode free.
    if (valores_.isEmpty()) {
        CBTipo->setEnabled(true);
        return;
    }
    BtnVerGastos->setEnabled(false);
    // A window already in this mode is not taken through CBTipoChange again. The combo is locked
    // afterwards, once the mode is the right one.
    if (modo() != ModoManual) {
        CBTipo->setCurrentIndex(ModoManual);
        CBTipoChange();
    }
    CBTipo->setEnabled(false);
}

void TFormCobranzas::FlatTabControl1TabChanged()
{
    ListViewCheques->setVisible(!enMonedas());
    ListViewDivisas->setVisible(enMonedas());
    ActualizarDisponible();
}

// Each list on screen and its QList go together, because a row's index is also the index of its
// data. The totals are not touched here: whoever empties the lists must set them to zero, as
// BtnCancelarClick does.
void TFormCobranzas::vaciarValores()
{
    ListViewCheques->clear();
    ListViewDivisas->clear();
    valores_.clear();
    monedas_.clear();
}

void TFormCobranzas::BtnCancelarClick()
{
    vaciarValores();
    // The totals go to zero before ActualizarDisponible adds them up again. Remanente is kept, so
    // a remainder of 50 is still counted in the money available after cancelling.
    TotalValores = TotalDivisas = Disponible = 0;
    for (QDoubleSpinBox *edit : {Edit_E, Edit_I, Edit_G, Edit_Total, EditManual})
        edit->setValue(0);
    ActualizarDisponible();
    // With valores_ now empty this unlocks CBTipo; the mode itself stays as it was.
    ActualizarValores();
    BtnCancelar->setEnabled(false);
    EditPropietario->setFocus();
}

// The item must already belong to a list, since its treeWidget() is used to fit the columns. Both
// the adding and the editing path write the row through here, so they show the same columns.
void TFormCobranzas::mostrarValor(QTreeWidgetItem *item, const TMyCheque &valor)
{
    const bool otros = valor.TipoPago == TipoOtros;
    item->setText(0, otros ? q("Otros") : valor.Numero);
    item->setText(1, otros ? valor.Nota : valor.Banco);
    item->setText(2, Moneda(valor.Importe));
    item->setText(3, FechaCorta(valor.FechaCobro.date()));
    item->setTextAlignment(2, Qt::AlignRight | Qt::AlignVCenter);
    ColumnasAlContenido(item->treeWidget());
}

// As with mostrarValor, the item has to be in its list before the call.
void TFormCobranzas::mostrarMoneda(QTreeWidgetItem *item, const TMyMoneda &moneda)
{
    item->setText(0, moneda.Nombre);
    item->setText(1, moneda.Numeros);
    item->setText(2, FormatearImporte(moneda.Cantidad));
    item->setText(3, Moneda(moneda.Cotizacion));
    item->setText(4, Moneda(moneda.Importe));
    for (int columna : {2, 3, 4})
        item->setTextAlignment(columna, Qt::AlignRight | Qt::AlignVCenter);
    ColumnasAlContenido(item->treeWidget());
}

// One value at most, and no currency once there is one: they would be posted in another mode.
void TFormCobranzas::LabelAddClick()
{
    if (!valores_.isEmpty())
        return;
    if (!enMonedas()) {
        // The same dialog object serves to add and to edit, so Editando is set before every exec;
        // otherwise it would keep the state of its last use.
        FormPagosCheque->Editando = false;
        FormPagosCheque->FechaCobranza = DatePicker->date();
        if (FormPagosCheque->exec() != QDialog::Accepted)
            return;
        // The data and the row are both appended at the end, which keeps their indexes equal.
        // Nothing has changed before this point, so leaving the dialog without accepting needs no
        // undoing.
        valores_ << FormPagosCheque->Valor();
        mostrarValor(new QTreeWidgetItem(ListViewCheques), valores_.last());
        TotalValores += valores_.last().Importe;
    } else {
        FormPagoMoneda->Editando = false;
        if (FormPagoMoneda->exec() != QDialog::Accepted)
            return;
        monedas_ << FormPagoMoneda->Moneda();
        mostrarMoneda(new QTreeWidgetItem(ListViewDivisas), monedas_.last());
        TotalDivisas += monedas_.last().Importe;
    }
    // Runs for either kind, once the total has been raised. ActualizarValores then locks the mode
    // if what came in was a value.
    ActualizarDisponible();
    BtnCancelar->setEnabled(true);
    ActualizarValores();
}

// The item selected in the list of the tab shown, or null.
QTreeWidgetItem *TFormCobranzas::elegido() const
{
    const QTreeWidget *lista = enMonedas() ? ListViewDivisas : ListViewCheques;
    QTreeWidgetItem *item = lista->currentItem();
    // Qt can keep an item current after it is deselected, so being current is not enough to edit
    // or delete it.
    return item && item->isSelected() ? item : nullptr;
}

void TFormCobranzas::LabelEditClick()
{
    QTreeWidgetItem *item = elegido();
    if (!item)
        return;
    // The row number indexes valores_ or monedas_ directly, according to the tab.
    const int fila = item->treeWidget()->indexOfTopLevelItem(item);
    if (!enMonedas()) {
        FormPagosCheque->Editando = true;
        FormPagosCheque->Mostrar(valores_.at(fila));
        if (FormPagosCheque->exec() != QDialog::Accepted)
            return;
        // The old amount leaves the total before the entry is overwritten, as it could not be read
        // afterwards. Changing a value of 300 to 350 in a total of 1000 goes through 700 and ends
        // at 1050.
        TotalValores -= valores_.at(fila).Importe;
        valores_[fila] = FormPagosCheque->Valor();
        TotalValores += valores_.at(fila).Importe;
        mostrarValor(item, valores_.at(fila));
    } else {
        FormPagoMoneda->Editando = true;
        FormPagoMoneda->Mostrar(monedas_.at(fila));
        if (FormPagoMoneda->exec() != QDialog::Accepted)
            return;
        TotalDivisas -= monedas_.at(fila).Importe;
        monedas_[fila] = FormPagoMoneda->Moneda();
        TotalDivisas += monedas_.at(fila).Importe;
        mostrarMoneda(item, monedas_.at(fila));
    }
    ActualizarDisponible();
    ActualizarValores();
}

// The question depends on the payment type of the value, so the row is looked up before asking.
// Any answer other than 6 leaves list, data and totals as they were.
void TFormCobranzas::LabelDeleteClick()
{
    QTreeWidgetItem *item = elegido();
    if (!item)
        return;
    const int fila = item->treeWidget()->indexOfTopLevelItem(item);
    // A currency is asked about as the values without a question of their own.
    const QString pregunta = enMonedas() ? PreguntaAlBorrar(TipoOtros) : PreguntaAlBorrar(valores_.at(fila).TipoPago);
    if (MensajeConfirmacion(pregunta) == 6) {
        // takeAt removes the entry and returns it, so its amount can still be subtracted. The list
        // row goes right after, before anything can use an index that no longer matches.
        if (enMonedas())
            TotalDivisas -= monedas_.takeAt(fila).Importe;
        else
            TotalValores -= valores_.takeAt(fila).Importe;
        // Deleting a QTreeWidgetItem also takes it out of its tree.
        delete item;
        ActualizarDisponible();
    }
    // When the last value has gone, this gives CBTipo back to the clerk.
    ActualizarValores();
}

void TFormCobranzas::RxPopupMenu1Popup()
{
    // Adding stays enabled even while a value is held; LabelAddClick itself then returns without
    // opening a dialog.
    const QList<QAction *> acciones = RxPopupMenu->actions();
    acciones.at(1)->setEnabled(elegido() != nullptr);
    acciones.at(2)->setEnabled(elegido() != nullptr);
}
