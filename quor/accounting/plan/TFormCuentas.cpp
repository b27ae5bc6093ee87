/*
 * Edits two shared tables, `Rubros` and `Cuentas`, on a tab each, and shows both as a tree on a
 * third. One set of buttons serves the editing tabs: tablaDeLaPestania decides which table a
 * command acts on, and cambioDePestania sets navigators and buttons to suit the tab. FormShow
 * attaches the button rules to both tables and FormHide releases them. The tree is filled by
 * LlenarPlanDeCuentas, on entering its tab, on "Actualizar" and on the first activation after the
 * window was closed.
 */
#include "quor/accounting/plan/TFormCuentas.h"

#include "common/LecturaFallida.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/MessageBox.h"
#include "quor/accounting/plan/ListaDeRubros.h"
#include "quor/accounting/plan/ReportesDelPlan.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Controles.h"

#include <QEvent>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

TFormCuentas *FormCuentas = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The commands that act on a rubro or an expense account: none applies on the plan's tab.
void ComandosDeFila(TFormCuentas &ventana, bool habilitados)
{
    for (QPushButton *boton : {ventana.BtnAgregar, ventana.BtnEditar, ventana.BtnBorrar, ventana.BtnAceptar, ventana.BtnCancelar})
        boton->setEnabled(habilitados);
}

// The object name is what the button rule in FormShow calls the button by, so the two spellings
// must agree.
QPushButton *Boton(QWidget *ventana, const char *texto, const char *nombre)
{
    auto *boton = new QPushButton(q(texto), ventana);
    boton->setObjectName(q(nombre));
    return boton;
}

// A tab: its grid over the top, its edits below.
QWidget *Pagina(QWidget *grilla, QFormLayout *edits)
{
    auto *pagina = new QWidget;
    auto *columna = new QVBoxLayout(pagina);
    columna->addWidget(grilla, 1);
    columna->addLayout(edits);
    return pagina;
}

} // namespace

// The grids, edits, combo, tree and label are created without a parent; they get one when the page
// layouts take them and the tab widget takes the pages. A control left out of its page would have
// no owner.
TFormCuentas::TFormCuentas(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      PageControl1(new QTabWidget(this)),
      DBGridRubros(new ui::DBGrid(DM1->DSRubros, {{q("CODIGO"), q("Código"), 8}, {q("DESCRIPCION"), q("Descripción"), 40}})),
      DBGridGastos(new ui::DBGrid(DM1->DSCuentas, {{q("CODIGO"), q("Código"), 8}, {q("DESCRIPCION"), q("Descripción"), 40}})),
      DBEditCodigoRubro(new ui::DBEdit(DM1->DSRubros, q("CODIGO"))),
      DBEditRubro(new ui::DBEdit(DM1->DSRubros, q("DESCRIPCION"))),
      DBEditCodigoGasto(new ui::DBEdit(DM1->DSCuentas, q("CODIGO"))),
      DBEditGasto(new ui::DBEdit(DM1->DSCuentas, q("DESCRIPCION"))),
      DBLookupComboBox1(new ui::DBComboBox(DM1->DSCuentas, q("RUBRO"))),
      NavegadorRubros(new ui::DBNavigator(DM1->DSRubros, this)),
      NavegadorGastos(new ui::DBNavigator(DM1->DSCuentas, this)),
      TreeView1(new QTreeWidget),
      LabelCodigo(new QLabel),
      BtnAgregar(Boton(this, "Agregar", "BtnAgregar")),
      BtnEditar(Boton(this, "Editar", "BtnEditar")),
      BtnBorrar(Boton(this, "Borrar", "BtnBorrar")),
      BtnAceptar(Boton(this, "Aceptar", "BtnAceptar")),
      BtnCancelar(Boton(this, "Cancelar", "BtnCancelar")),
      BtnImprimir(Boton(this, "Imprimir", "BtnImprimir")),
      BtnRefrescar(new QPushButton(q("Actualizar")))
{
    setWindowTitle(q("Rubros y cuentas"));
    resize(640, 560);
    // FormShow names the combo by this text in the rule for Gastos.
    DBLookupComboBox1->setObjectName(q("DBLookupComboBox1"));
    // A negative code is refused in this window's own words; every other writer hears the field's.
    DBEditCodigoRubro->setInputRule([](const QVariant &valor, const QString &) {
        // An empty answer accepts the value. Text that is no number converts to 0, so only a true
        // negative such as -5 is refused here.
        return valor.toLongLong() < 0 ? q("No se puede ingresar códigos negativos.") : QString();
    });
    PageControl1->addTab(paginaRubros(), q("Rubros"));
    PageControl1->addTab(paginaGastos(), q("Gastos"));
    PageControl1->addTab(paginaPlan(), q("Plan de cuentas"));
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Detalles de rubros y gastos asociado")));
    columna->addWidget(PageControl1, 1);
    auto *navegadores = new QHBoxLayout;
    navegadores->addWidget(NavegadorRubros);
    navegadores->addWidget(NavegadorGastos);
    navegadores->addStretch();
    columna->addLayout(navegadores);
    columna->addLayout(FilaDeBotones({BtnAgregar, BtnEditar, BtnBorrar, BtnAceptar, BtnCancelar}, {BtnImprimir}));
    guardEdits(DM1->DSRubros, [this] { BtnAceptarClick(); });
    guardEdits(DM1->DSCuentas, [this] { BtnAceptarClick(); });
    connect(BtnAgregar, &QPushButton::clicked, this, &TFormCuentas::BtnAgregarClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFormCuentas::BtnEditarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormCuentas::BtnBorrarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormCuentas::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormCuentas::BtnCancelarClick);
    // The plan's tab prints the plan; the others the rubros.
    connect(BtnImprimir, &QPushButton::clicked, this, [this] {
        if (PageControl1->currentIndex() == PlanDeCuentas)
            PrevisualizarPlanDeCuentas(*DM1, this);
        else
            PrevisualizarRubros(*DM1, this);
    });
    connect(BtnRefrescar, &QPushButton::clicked, this, &TFormCuentas::LlenarPlanDeCuentas);
    // Connected after the tabs are added, since adding the first one already signals a change; the
    // first call to cambioDePestania is left to FormShow.
    connect(PageControl1, &QTabWidget::currentChanged, this, &TFormCuentas::cambioDePestania);
    connect(TreeView1, &QTreeWidget::currentItemChanged, this, &TFormCuentas::nodoElegido);
    DBEditCodigoGasto->installEventFilter(this);
    // The window starts on the Rubros tab, where this navigator has no use.
    NavegadorGastos->hide();
}

QWidget *TFormCuentas::paginaRubros()
{
    auto *edits = new QFormLayout;
    edits->addRow(q("Código:"), DBEditCodigoRubro);
    edits->addRow(q("Descripción:"), DBEditRubro);
    return Pagina(DBGridRubros, edits);
}

QWidget *TFormCuentas::paginaGastos()
{
    auto *edits = new QFormLayout;
    edits->addRow(q("Código:"), DBEditCodigoGasto);
    edits->addRow(q("Descripción:"), DBEditGasto);
    edits->addRow(q("Rubro:"), DBLookupComboBox1);
    return Pagina(DBGridGastos, edits);
}

QWidget *TFormCuentas::paginaPlan()
{
    TreeView1->setHeaderHidden(true);
    auto *pagina = new QWidget;
    auto *columna = new QVBoxLayout(pagina);
    columna->addWidget(TreeView1, 1);
    auto *pie = new QHBoxLayout;
    pie->addWidget(LabelCodigo, 1);
    pie->addWidget(BtnRefrescar);
    columna->addLayout(pie);
    return pagina;
}

// Fills the rubro combo and attaches the button rules before cambioDePestania, which comes last so
// that the tab on show has the final say over the buttons.
void TFormCuentas::FormShow()
{
    LlenarConRubros(*DBLookupComboBox1, *DM1->Rubros);
    // The expense accounts need a rule of their own because the rubro combo goes together with
    // Aceptar and Cancelar.
    const ReglaDeBotones::Botones gastos{{q("BtnAceptar"), q("BtnCancelar"), q("DBLookupComboBox1")}, {q("BtnEditar")}, {}};
    DM1->Botones->adjuntar(DM1->DSRubros, this);
    DM1->Botones->adjuntar(DM1->DSCuentas, this, gastos);
    cambioDePestania();
}

// Each attachment made in FormShow is released here, so a hidden window no longer answers to the
// tables.
void TFormCuentas::FormHide()
{
    DM1->Botones->soltar(DM1->DSRubros, this);
    DM1->Botones->soltar(DM1->DSCuentas, this);
}

void TFormCuentas::FormClose()
{
    // Closing does not refill the tree; it only leaves the mark that event() acts on at the next
    // activation. The mark starts out true, which covers the first opening.
    rehacerPlan_ = true;
}

bool TFormCuentas::event(QEvent *evento)
{
    if (evento->type() == QEvent::WindowActivate && rehacerPlan_) {
        // Cleared before the fill: a failed read shows a message, and the window becoming active
        // again after it would otherwise start another fill.
        rehacerPlan_ = false;
        LlenarPlanDeCuentas();
    }
    return ui::FormBase::event(evento);
}

// Enter and Down in the expense code lead on to its description. The key is consumed, so Enter
// does not also press a default button of the dialog.
bool TFormCuentas::eventFilter(QObject *objeto, QEvent *evento)
{
    if (objeto == DBEditCodigoGasto && evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(evento)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter || tecla == Qt::Key_Down) {
            DBEditGasto->setFocus();
            return true;
        }
    }
    return ui::FormBase::eventFilter(objeto, evento);
}

void TFormCuentas::LlenarPlanDeCuentas()
{
    // A hidden window answers true without reading, which counts as a read that did not fail.
    LlenarYVolverALeer(*TreeView1, *DM1->Rubros->database(), [this] {
        // The plan is walked on the shared rubros, which another window may show: a window put
        // away reads it anew when it shows again.
        return !isVisible() || llenarArbol();
    });
}

bool TFormCuentas::llenarArbol()
{
    // Kept hidden while it is emptied and filled, so that it is not redrawn for each node.
    TreeView1->hide();
    TreeView1->clear();
    db::Table &rubros = *DM1->Rubros;
    db::Table &gastos = *DM1->CuentasLookup;
    const QIcon carpeta = style()->standardIcon(QStyle::SP_DirIcon);
    const QIcon hoja = style()->standardIcon(QStyle::SP_FileIcon);
    const bool leido = RecorrerFilasOAvisar(rubros, LaListaDeRubros(), [&](db::Table &r) {
        // Giving the tree as parent both appends the node and makes the tree its owner; the
        // clear() above is what frees the nodes of the previous fill.
        auto *rubro = new QTreeWidgetItem(TreeView1, {r.fieldByName(q("DESCRIPCION"))->asString()});
        rubro->setIcon(0, carpeta);
        // No filter is set here: the walk relies on `CuentasLookup` holding just the accounts of
        // the rubro that the outer walk stands on. Walking it rather than `Cuentas` leaves the row
        // of the Gastos grid alone.
        RecorrerFilas(gastos, q("las cuentas del rubro ") + rubro->text(0),
                      [rubro](db::Table &g) { new QTreeWidgetItem(rubro, {g.fieldByName(q("DESCRIPCION"))->asString()}); });
        for (int i = 0; i < rubro->childCount(); ++i)
            rubro->child(i)->setIcon(0, hoja);
    });
    // The walk leaves the shared table away from where it was, so it is put on its first row.
    rubros.first();
    TreeView1->show();
    // Walking the rubros moved their row, and the button rule followed it.
    if (PageControl1->currentIndex() == PlanDeCuentas)
        ComandosDeFila(*this, false);
    return leido;
}

void TFormCuentas::nodoElegido(QTreeWidgetItem *nodo)
{
    // The tree signals a null node when it loses its current one, as when it is cleared.
    if (!nodo)
        return;
    db::Table &gastos = *DM1->Cuentas;
    // A node carries only its description, so the account is sought through the index on that
    // field, which must be set before findKey. If no account has the description, the label keeps
    // its text.
    gastos.setIndexName(q("byDesc"));
    if (gastos.findKey({nodo->text(0)}))
        LabelCodigo->setText(q("Codigo: ") + gastos.fieldByName(q("CODIGO"))->asString());
    // Undone whether or not the account was found, since the Gastos grid shows this same table and
    // would stay in description order.
    gastos.setIndexName(QString());
}

// The plan's tab also gets `Rubros`, so a caller that must not touch a row there has to check the
// tab itself or rely on its buttons being disabled.
db::Table &TFormCuentas::tablaDeLaPestania() const
{
    return PageControl1->currentIndex() == Gastos ? *DM1->Cuentas : *DM1->Rubros;
}

// Runs on a tab change, on showing and after a successful "Aceptar", so it sets every navigator
// and button anew instead of counting on their earlier state.
void TFormCuentas::cambioDePestania()
{
    const bool plan = PageControl1->currentIndex() == PlanDeCuentas;
    if (!plan)
        BtnCancelarClick();
    // The rubros' navigator stays in sight on the plan's tab, but disabled below.
    NavegadorRubros->setVisible(PageControl1->currentIndex() != Gastos);
    NavegadorGastos->setVisible(PageControl1->currentIndex() == Gastos);
    NavegadorRubros->setEnabled(!plan);
    // This comes before the rule at the end, which then narrows the enabled buttons by the table's
    // state. On the plan's tab the method returns earlier and all five stay disabled.
    ComandosDeFila(*this, !plan);
    if (plan) {
        LlenarPlanDeCuentas();
        return;
    }
    // Asked after the cancel above, so it tells what is still being edited once that has run.
    const bool editando = tablaDeLaPestania().state() == db::Table::State::Edit
                          || tablaDeLaPestania().state() == db::Table::State::Insert;
    ReglaDeBotones::aplicar(this, ReglaDeBotones::Estandar(), editando);
}

// The focus goes to the description, not the code, and only when the table took the new row.
void TFormCuentas::BtnAgregarClick()
{
    if (tablaDeLaPestania().append())
        (PageControl1->currentIndex() == Gastos ? DBEditGasto : DBEditRubro)->setFocus();
}

void TFormCuentas::BtnEditarClick()
{
    tablaDeLaPestania().edit();
}

void TFormCuentas::BtnCancelarClick()
{
    tablaDeLaPestania().cancel();
}

void TFormCuentas::BtnBorrarClick()
{
    db::Table &tabla = tablaDeLaPestania();
    // An empty table leaves before the question is asked.
    if (tabla.isEmpty() || MensajeConfirmacion(q("¿Está seguro de querer borrar este registro?")) != int(ui::Answer::Yes))
        return;
    if (!tabla.deleteRecord())
        MensajeError(tabla.lastError().message);
}

void TFormCuentas::BtnAceptarClick()
{
    // Both tabs check the rubro's code, as the rubro is what a description is filed under: first
    // the code on screen that the row could not take (a negative one, in this window's words).
    if (DBEditCodigoRubro->tellHeld())
        return;
    const db::Field *codigo = DM1->Rubros->fieldByName(q("CODIGO"));
    // Only a missing code is refused here; a 0 is a value and passes.
    const QString falta = codigo->isNull() ? q("Falta ingresar el código del rubro.") : QString();
    if (!falta.isEmpty()) {
        MensajeError(falta);
        DBEditCodigoRubro->setFocus();
        return;
    }
    db::Table &tabla = tablaDeLaPestania();
    if (!tabla.post()) {
        // A text an edit could not take has been told by the edit; other refusals say why here.
        if (tabla.lastError().kind != db::ErrorKind::Aborted || !tabla.lastError().message.isEmpty())
            MensajeError(tabla.lastError().message);
        // Leaves before cambioDePestania, whose cancel would discard what the user typed.
        return;
    }
    // The row is already posted, so the cancel inside finds nothing to undo and the buttons go
    // back to their resting state.
    cambioDePestania();
}
