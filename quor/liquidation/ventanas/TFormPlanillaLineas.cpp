/*
 * Handles the lines of the current sheet: adding, deleting, formatting, totalling, dropping rubros
 * and drawing them, along with the window's signal connections. Menu actions and keys lead to
 * handlers that work on the current row of Planillas, with changes to several rows grouped in an
 * OperacionDePlanilla and failures reported through ejecutar. Grid rows count from 0 and table
 * records from 1, so each passage between them adds one. The event filter also remembers modifier
 * keys that the sheet list menu uses later.
 */
#include "quor/liquidation/ventanas/TFormPlanilla.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/HerramientasDePlanilla.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "platform/ui/DBGrid.h"
#include "platform/ui/DeclaredCommand.h"

#include <QAction>
#include <QBrush>
#include <QComboBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QTreeWidget>

#include <algorithm>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The amount columns start right after this one, so column minus ColumnaDetalle gives the number
// in COL1 to COL10.
const int ColumnaDetalle = 3;

bool Marca(const QVariant &valor)
{
    return valor.toBool();
}

} // namespace

void TFormPlanilla::mostrarEstadoLinea()
{
    const db::Table &linea = *DM1->Planillas;
    const auto marca = [&linea](const char *campo) { return linea.fieldByName(q(campo))->asBoolean(); };
    // Panels 2 to 6 describe the line, while 0 and 1 belong to the sheet and are written by
    // mostrarHoja.
    Paneles[2]->setText(marca("TITULO") ? q("Título") : QString());
    Paneles[3]->setText(marca("FIJO") ? q("Fijo") : QString());
    Paneles[4]->setText(marca("SUBTOTAL") ? q("Subtotal") : QString());
    Paneles[5]->setText(marca("GASTOS_NC") ? q("Gasto no corriente") : QString());
    const QString rubro = linea.fieldByName(q("RubroDesc"))->asString();
    Paneles[6]->setText(rubro.isEmpty() ? QString() : q("Rubro: ") + rubro);
}

QList<int> TFormPlanilla::filasSeleccionadas() const
{
    QList<int> filas;
    for (const QModelIndex &indice : DBGrid2->selectionModel()->selectedRows())
        filas << indice.row();
    // The selection model does not promise row order, and deleting from the last row depends on
    // it.
    std::sort(filas.begin(), filas.end());
    return filas;
}

void TFormPlanilla::BtnCalculatorClick()
{
    // The button is disabled on previous sheets, so testing it also stops the calculation when it
    // is asked for by Enter or by other code rather than by a click.
    if (!BtnCalculator->isEnabled() || !hayHoja())
        return;
    ejecutar([this] { CalcularTotales(*DM1, columnas_); });
    mostrarTotales();
}

void TFormPlanilla::Agregar1Click()
{
    db::Table &lineas = *DM1->Planillas;
    // append() is last in the test, so no line is opened unless the sheet exists and can be
    // changed.
    if (!hayHoja() || enAnteriores() || !lineas.append())
        return;
    if (!lineas.post())
        return;
    DBGrid2->setFocus();
}

void TFormPlanilla::Borrar1Click()
{
    db::Table &lineas = *DM1->Planillas;
    if (lineas.isEmpty() || enAnteriores())
        return;
    QList<int> filas = filasSeleccionadas();
    // Without a selection the command applies to the line the cursor is on.
    if (filas.isEmpty())
        filas << DBGrid2->gridModel()->currentRow();
    ejecutar([&] {
        OperacionDePlanilla operacion(*DM1);
        // From the last, so the rows still to delete keep their places.
        for (auto fila = filas.crbegin(); fila != filas.crend(); ++fila)
            if (!lineas.setRecNo(*fila + 1) || !lineas.deleteRecord())
                throw FallaDePlanilla{lineas.lastError().message};
        operacion.confirmar();
    });
    DBGrid2->clearSelection();
}

void TFormPlanilla::Insertar1Click()
{
    ejecutar([] { InsertarLinea(*DM1); });
}

void TFormPlanilla::Insertarsubtotal1Click()
{
    if (ejecutar([] { InsertarSubtotal(*DM1); })) {
        mostrarEstadoLinea();
        // A new subtotal changes the lines, so the sheet is totalled again, but only if the
        // insertion succeeded.
        BtnCalculatorClick();
    }
}

void TFormPlanilla::Seleccionartodo1Click()
{
    DBGrid2->clearSelection();
    DBGrid2->selectAll();
}

void TFormPlanilla::CopiarCF1Click()
{
    if (ejecutar([] { CopiarConceptosFijos(*DM1); }))
        MensajeInformacion(q("Los registros fijos copiados serán\rincluídos en la próxima liquidación."));
}

void TFormPlanilla::Generarnmerodecontrol1Click()
{
    bool generados = true;
    // generados starts as true, so this message appears only when the operation ran and reported
    // that there was no starting number, not after an error already shown.
    if (ejecutar([&] { generados = GenerarNumerosDeControl(*DM1); }) && !generados)
        MensajeInformacion(q("Se debe indicar un número inicial a\rpartir de donde se quiere numerar."));
}

// "Formato Fijo" marks every selected line (the current one when none is selected).
void TFormPlanilla::formatoDeSeleccion(const char *campo, bool valor)
{
    QList<int> filas = filasSeleccionadas();
    // Remembered before the loop, which moves the table's current row through the selected lines.
    const int actual = DBGrid2->gridModel()->currentRow();
    if (filas.isEmpty())
        filas << actual;
    db::Table &lineas = *DM1->Planillas;
    ejecutar([&] {
        OperacionDePlanilla operacion(*DM1);
        for (int fila : filas) {
            if (!lineas.setRecNo(fila + 1) || !lineas.edit())
                throw FallaDePlanilla{lineas.lastError().message};
            Poner(lineas, campo, valor);
            Grabar(lineas);
        }
        // Confirmed once after the loop, so the selected lines are formatted as one operation; an
        // exception on any of them leaves before this point.
        operacion.confirmar();
    });
    // Puts the cursor back on the line it started from, also after a failure.
    lineas.setRecNo(actual + 1);
}

// Unlike formatoDeSeleccion, this changes the current line alone, whatever is selected, and needs
// neither a grouped operation nor a return to the starting row.
void TFormPlanilla::formatoDeLinea(const char *campo, bool valor)
{
    db::Table &lineas = *DM1->Planillas;
    if (lineas.isEmpty())
        return;
    ejecutar([&] {
        if (!lineas.edit())
            throw FallaDePlanilla{lineas.lastError().message};
        Poner(lineas, campo, valor);
        Grabar(lineas);
    });
    mostrarEstadoLinea();
}

void TFormPlanilla::PopupMenu1Popup()
{
    const db::Table &linea = *DM1->Planillas;
    // The check marks are read afresh at each opening, because the current line may have changed
    // since the last one.
    FormatoFijo1->setChecked(linea.fieldByName(q("FIJO"))->asBoolean());
    FormatoTitulo1->setChecked(linea.fieldByName(q("TITULO"))->asBoolean());
    FormatoGastoNC1->setChecked(linea.fieldByName(q("GASTOS_NC"))->asBoolean());
    Seleccionartodo1->setEnabled(!DM1->CtaEdificio->fieldByName(q("LIQUIDADA"))->asBoolean());
}

void TFormPlanilla::SoltarNodo(const TMyRecord &nodo)
{
    // The drag handling makes the same test, but this method is public and can be called without a
    // drag.
    if (!hayHoja() || DM1->CtaEdificio->fieldByName(q("LIQUIDADA"))->asBoolean())
        return;
    if (SoltarEnPlanilla(*DM1, nodo))
        Paneles[6]->setText(q("Rubro: ") + nodo.DescRubro);
}

// The window sees the keys of its grids first: it remembers whether Shift and Ctrl (and Alt) were
// held, for the list menu.
bool TFormPlanilla::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::KeyPress) {
        const auto *tecla = static_cast<QKeyEvent *>(event);
        const Qt::KeyboardModifiers m = tecla->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
        // An exact comparison: Shift+Ctrl+Alt sets only the second flag, not both. Key releases
        // are not watched, so the flags last until another key press or until PopupMenu2Popup
        // clears them.
        shiftCtrl_ = m == (Qt::ShiftModifier | Qt::ControlModifier);
        shiftCtrlAlt_ = m == (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
    }
    if (watched == DBText11 && event->type() == QEvent::MouseButtonDblClick) {
        DBText11DblClick();
        return true;
    }
    if (watched == DBGrid2->viewport()) {
        if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
            auto *arrastre = static_cast<QDropEvent *>(event);
            // Only drags that begin in the rubro tree are taken, and only onto a sheet not yet
            // settled.
            const bool acepta = arrastre->source() == TreeView1 && hayHoja()
                                && !DM1->CtaEdificio->fieldByName(q("LIQUIDADA"))->asBoolean();
            arrastre->setDropAction(Qt::CopyAction);
            arrastre->setAccepted(acepta);
            // Returning true keeps the grid from handling the drag itself and changing the answer
            // just given.
            return true;
        }
        if (event->type() == QEvent::Drop) {
            const QTreeWidgetItem *item = TreeView1->currentItem();
            // The item's stored position leads back to its record in nodos_. The dragged node is
            // taken to be the tree's current item, as the drop data is not read.
            if (item)
                SoltarNodo(nodos_.value(item->data(0, Qt::UserRole).toInt()));
            static_cast<QDropEvent *>(event)->acceptProposedAction();
            return true;
        }
    }
    return ui::FormBase::eventFilter(watched, event);
}

// Connections made once the widgets and models exist.
void TFormPlanilla::conectar()
{
    for (ui::DBGrid *vista : {DBGrid1, DBGrid2, DBGrid3})
        vista->installEventFilter(this);
    // Drag and drop events reach the viewport of a scrolling view and not the view itself, so the
    // lines grid needs the filter on both.
    DBGrid2->viewport()->installEventFilter(this);
    // Enter posts the line being typed (the grid tells a refusal and keeps the line) and totals the sheet.
    connect(DBGrid2, &ui::DBGrid::enterPressed, this, &TFormPlanilla::BtnCalculatorClick);
    connect(PageControl2, &QTabWidget::currentChanged, this, [this] { FlatTabControl1TabChanged(); });
    // activated is emitted only for a choice by the user, so filling or clearing the list from
    // code does not reload a building.
    connect(CBEdificio, &QComboBox::activated, this, [this] { CBEdificioChange(); });
    ui::declareCommand(ButtonNueva, ui::Command::AddsRow);
    connect(ButtonNueva, &QToolButton::clicked, this, &TFormPlanilla::ButtonNuevaClick);
    connect(ButtonModificar, &QToolButton::clicked, this, &TFormPlanilla::ButtonModificarClick);
    connect(ButtonBorrar, &QToolButton::clicked, this, &TFormPlanilla::ButtonBorrarClick);
    connect(ButtonLiquidar, &QToolButton::clicked, this, &TFormPlanilla::ButtonLiquidarClick);
    connect(ButtonProrrateo, &QToolButton::clicked, this, &TFormPlanilla::ButtonProrrateoClick);
    connect(ButtonBoletas, &QToolButton::clicked, this, &TFormPlanilla::ButtonBoletasClick);
    connect(ButtonCerrar, &QToolButton::clicked, this, &QWidget::close);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormPlanilla::SpeedButton1Click);
    connect(ButtonVistaPrevia, &QToolButton::clicked, this, &TFormPlanilla::ButtonVistaPreviaClick);
    connect(ButtonImprimir, &QToolButton::clicked, this, &TFormPlanilla::ButtonImprimirClick);
    connect(ButtonHTML, &QToolButton::clicked, this, &TFormPlanilla::ButtonHTMLClick);
    connect(ButtonGastos, &QToolButton::clicked, this, &TFormPlanilla::ButtonGastosClick);
    connect(BtnCalculator, &QPushButton::clicked, this, &TFormPlanilla::BtnCalculatorClick);
    // FormShow triggers this same button to save a pending sheet, so both ways of saving go
    // through this one connection.
    connect(LabelGuardar, &QPushButton::clicked, this, [this] { ejecutar([] { Grabar(*DM1->CtaEdificio); }); });
    connect(DBRichEdit1, &QTextEdit::textChanged, this, [this] { notasCambiadas(); });
    connect(DBGrid2, &QWidget::customContextMenuRequested, this, [this](const QPoint &donde) {
        // The marks and states are set before popup(), which shows the menu and returns without
        // waiting for a choice.
        PopupMenu1Popup();
        PopupMenu1->popup(DBGrid2->viewport()->mapToGlobal(donde));
    });
    for (ui::DBGrid *lista : {DBGrid1, DBGrid3})
        connect(lista, &QWidget::customContextMenuRequested, this, [this, lista](const QPoint &donde) {
            PopupMenu2Popup();
            PopupMenu2->popup(lista->viewport()->mapToGlobal(donde));
        });
    connect(DBText11, &QWidget::customContextMenuRequested, this, [this](const QPoint &donde) {
        // Decided at the moment of opening, because the sheet in view may have been settled since
        // the last time.
        Asignarotroperodocontable1->setEnabled(!DM1->CtaEdificio->fieldByName(q("LIQUIDADA"))->asBoolean());
        PopupMenu4->popup(DBText11->mapToGlobal(donde));
    });

}

void TFormPlanilla::estiloDeLineas()
{
    // How the lines look: titles coloured, fixed lines bold, subtotals to the right, negative
    // amounts in red.
    DBGrid2->setCellStyle([this](int fila, int columna, int rol) -> QVariant {
        // Other roles, such as the text itself, get an empty value here before any field is read;
        // the grid asks for styles very often while painting.
        if (rol != Qt::ForegroundRole && rol != Qt::BackgroundRole && rol != Qt::FontRole && rol != Qt::TextAlignmentRole)
            return QVariant();
        const auto valor = [this, fila](const char *campo) { return DBGrid2->fieldValue(fila, q(campo)); };
        // The marks affect only the detail column and can combine: a line that is both title and
        // fixed is coloured and bold, since each role is asked for separately.
        if (columna == ColumnaDetalle) {
            if (Marca(valor("TITULO")) && rol == Qt::BackgroundRole)
                return QBrush(QColor(0xF0, 0xF0, 0xF5));
            if (Marca(valor("TITULO")) && rol == Qt::ForegroundRole)
                return QBrush(QColor(0x4A, 0xA3, 0xFB));
            if (Marca(valor("FIJO")) && rol == Qt::FontRole) {
                QFont negrita = DBGrid2->font();
                negrita.setBold(true);
                return negrita;
            }
            if (Marca(valor("SUBTOTAL")) && rol == Qt::TextAlignmentRole)
                return int(Qt::AlignRight | Qt::AlignVCenter);
            return QVariant();
        }
        if (columna > ColumnaDetalle && rol == Qt::TextAlignmentRole)
            return int(Qt::AlignRight | Qt::AlignVCenter);
        // Columns 4 to 13 map to COL1 to COL10: column 6 reads COL3. The upper limit keeps the
        // name from running on to a COL11.
        if (columna > ColumnaDetalle && columna < 14 && rol == Qt::ForegroundRole
            && DBGrid2->fieldValue(fila, q("COL%1").arg(columna - ColumnaDetalle)).toDouble() < 0)
            return QBrush(Qt::red);
        return QVariant();
    });
}
