/*
 * Browses, searches, edits and prints suppliers, with the current one's account on a second tab.
 * construir() builds the widgets and wires them; the records live in the shared `DM1` tables, so
 * the buttons act on the table and the data-bound widgets show the result. FormShow sets the order
 * and attaches the window to the button rules. FormHide undoes the order, the account filter and
 * that attachment, since the tables outlive the window's use of them.
 */
#include "quor/accounting/proveedores/TFormProveedores.h"

#include "common/ValoresDeFiltro.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBMemo.h"
#include "platform/ui/DBNavigator.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/EnlaceMail.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesSistema.h"
#include "quor/foundation/utiles/UtilesValidaciones.h"
#include "quor/registers/reglas/Membrete.h"
#include "quor/registers/reportes/ReportesDeRegistro.h"
#include "quor/registers/ventanas/Formularios.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QVBoxLayout>

TFormProveedores *FormProveedores = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
const QString PorNombre = QStringLiteral("ByNombre");
// Position of the account tab in `PageControl1`. It has to follow the addTab() calls in
// construir(): Fichero is 0, Cta.Cte. 1 and Comentarios 2.
constexpr int PaginaCtaCte = 1;

} // namespace

TFormProveedores::TFormProveedores(QWidget *parent) : VentanaDeRegistro(q("FormProveedores"), q("Proveedores"), parent)
{
}

void TFormProveedores::construir()
{
    EditBuscar = new QLineEdit(this);
    EditBuscar->setObjectName(q("EditBuscar"));
    DBGrid1 = new ui::DBGrid(DM1->DSProveedores, {{q("NOMBRE"), q("Nombre"), 30}}, this);
    DBGrid1->setReadOnly(true);
    BtnImprimir = Boton("Imprimir", "BtnImprimir");
    BtnBorrar = Boton("Borrar", "BtnBorrar");
    BtnEditar = Boton("Editar", "BtnEditar");
    BtnAgregar = Boton("Agregar", "BtnAgregar");
    BtnAceptar = Boton("Aceptar", "BtnAceptar");
    BtnCancelar = Boton("Cancelar", "BtnCancelar");
    DBNavigator1 = new ui::DBNavigator(DM1->DSProveedores, this);
    PageControl1 = new QTabWidget(this);
    StatusBar1 = new QStatusBar(this);

    // `PageControl1` must exist by now, because paginaFichero() uses it as the parent of the page.
    PageControl1->addTab(paginaFichero(), q("Fichero"));
    GridCtaCte = new ui::DBGrid(DM1->DSCtaProveedores,
                                {{q("FECHA"), q("Fecha"), 10}, {q("EdificioName"), q("Edificio"), 20},
                                 {q("CONCEPTO"), q("Concepto"), 30}, {q("DEBE"), q("Debe"), 12, q("#,##0.00")},
                                 {q("HABER"), q("Haber"), 12, q("#,##0.00")}, {q("SALDO"), q("Saldo"), 12, q("#,##0.00")}},
                                PageControl1);
    GridCtaCte->setReadOnly(true);
    PageControl1->addTab(GridCtaCte, q("Cta.Cte."));
    PageControl1->addTab(new ui::DBMemo(DM1->DSProveedores, q("COMENTARIO"), PageControl1), q("Comentarios"));

    auto *lista = new QWidget(this);
    auto *columnaLista = new QVBoxLayout(lista);
    columnaLista->setContentsMargins(0, 0, 0, 0);
    columnaLista->addWidget(EditBuscar);
    columnaLista->addWidget(DBGrid1, 1);
    lista->setMinimumWidth(DBGrid1->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 34);
    auto *titulo = new QWidget(this);
    auto *filaTitulo = new QHBoxLayout(titulo);
    filaTitulo->addWidget(new QLabel(q("Proveedores"), titulo), 1);
    filaTitulo->addWidget(EnlaceCerrar(this));
    disponer(titulo, {BtnImprimir, BtnBorrar, BtnEditar, BtnAgregar, BtnAceptar, BtnCancelar, DBNavigator1}, lista,
             PageControl1, StatusBar1);

    // Passes on the same save path as the "Aceptar" button, so a save started from the guard
    // reports its errors in the same way.
    guardEdits(DM1->DSProveedores, [this] { BtnAceptarClick(); });
    connect(BtnAgregar, &QPushButton::clicked, this, &TFormProveedores::BtnAgregarClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFormProveedores::BtnEditarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormProveedores::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormProveedores::BtnCancelarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormProveedores::BtnBorrarClick);
    connect(BtnImprimir, &QPushButton::clicked, this, &TFormProveedores::BtnImprimirClick);
    // textEdited fires for the user's typing only, so the clear() in FormShow starts no search.
    connect(EditBuscar, &QLineEdit::textEdited, this, &TFormProveedores::EditBuscarChange);
    connect(PageControl1, &QTabWidget::currentChanged, this, [this](int pagina) {
        // While another tab is in front the dataChanged handler below leaves the filter alone, so
        // it has to be brought up to date on entering this one.
        if (pagina == PaginaCtaCte)
            filtrarCuenta();
    });
    // Only a move to another supplier refilters; typing into the row does not.
    connect(DM1->DSProveedores, &db::DataSource::dataChanged, this, [this](db::Field *campo) {
        if (!campo && isVisible() && PageControl1->currentIndex() == PaginaCtaCte)
            filtrarCuenta();
    });
}

QWidget *TFormProveedores::paginaFichero()
{
    auto *pagina = new QWidget(PageControl1);
    auto *g = new QGridLayout(pagina);
    db::DataSource *o = DM1->DSProveedores;
    auto *codigo = Edit(o, q("COD"), 8, pagina);
    // The code is what filtrarCuenta() matches account rows by; changing it would part a supplier
    // from its account.
    codigo->setReadOnly(true);
    Fila(g, q("Código:"), codigo);
    EditNombre = Edit(o, q("NOMBRE"), 40, pagina);
    Fila(g, q("Nombre:"), EditNombre);
    FilasDeEdits(g, o, {{q("Dirección:"), q("DIRECCION")}, {q("Localidad:"), q("LOCALIDAD")}, {q("Cod.Postal:"), q("CPOSTAL")},
                        {q("Teléfono:"), q("TELEFONO")}, {q("Teléfono 2:"), q("TELEFONO2")}}, pagina);
    EditMail = Edit(o, q("MAIL"), 40, pagina);
    Fila(g, q("e-mail:"), EditMail);
    BtnMail = new QPushButton(q("Enviar e-mail"), pagina);
    BtnMail->setObjectName(q("BtnMail"));
    // Fila() has just added the e-mail row, so rowCount() - 1 is that row and the button lands
    // beside the field. The CUIT button below relies on the same thing, so nothing may be added in
    // between.
    g->addWidget(BtnMail, g->rowCount() - 1, 2, Qt::AlignLeft);
    LabelLnk = new QLabel(pagina);
    LabelLnk->setObjectName(q("LabelLnk"));
    g->addWidget(LabelLnk, g->rowCount(), 1);
    FilasDeEdits(g, o, {{q("Rubros:"), q("RUBROS")}, {q("CBU:"), q("CBU")}, {q("Banco:"), q("BANCO")}}, pagina);
    EditCUIT = Edit(o, q("CUIT"), 20, pagina);
    Fila(g, q("C.U.I.T.:"), EditCUIT);
    BtnValidar = new QPushButton(q("Validar"), pagina);
    BtnValidar->setObjectName(q("BtnValidar"));
    g->addWidget(BtnValidar, g->rowCount() - 1, 2, Qt::AlignLeft);

    auto *orden = new QGroupBox(q("Ordenar por"), pagina);
    auto *filaOrden = new QHBoxLayout(orden);
    RBCodigo = new QRadioButton(q("Código"), orden);
    RBNombre = new QRadioButton(q("Nombre"), orden);
    filaOrden->addWidget(RBCodigo);
    filaOrden->addWidget(RBNombre);
    g->addWidget(orden, g->rowCount(), 1, Qt::AlignLeft);
    // The empty last row and column 3 take up the spare space, which keeps the fields together at
    // the top left.
    g->setRowStretch(g->rowCount(), 1);
    g->setColumnStretch(3, 1);

    // Checks the text in the editor, so a number can be verified before the row is saved.
    connect(BtnValidar, &QPushButton::clicked, this, [this] { VerificarCUIT(EditCUIT->text()); });
    connect(BtnMail, &QPushButton::clicked, this, &TFormProveedores::BtnMailClick);
    // One connection serves both orders: choosing "Código" unchecks "Nombre", which arrives here
    // as false.
    connect(RBNombre, &QRadioButton::toggled, this, &TFormProveedores::ordenarPorNombre);
    return pagina;
}

void TFormProveedores::FormShow()
{
    DM1->Proveedores->refresh();
    RBNombre->setChecked(true);
    // Called directly because setChecked() sends no signal when the button is already checked. On
    // a second opening it still is, while FormHide has removed the index.
    ordenarPorNombre(true);
    // The window can reopen on the account tab, where currentChanged does not fire, so the filter
    // is set here too.
    if (DM1->Proveedores->fieldByName(q("COD"))->asInteger() > 0)
        filtrarCuenta();
    DM1->Botones->adjuntar(DM1->DSProveedores, this);
    LabelLnk->clear();
    EditBuscar->clear();
    EditBuscar->setFocus();
}

void TFormProveedores::FormHide()
{
    DM1->Botones->soltar(DM1->DSProveedores, this);
    DM1->Proveedores->setIndexName(QString());
    DM1->CtaProveedores->setFilter(QString());
    DM1->CtaProveedores->setFiltered(false);
}

void TFormProveedores::ordenarPorNombre(bool porNombre)
{
    DM1->Proveedores->setIndexName(porNombre ? PorNombre : QString());
}

void TFormProveedores::filtrarCuenta()
{
    db::Table &cuenta = *DM1->CtaProveedores;
    // With supplier 12 current, only account rows whose Proveedor is 12 remain.
    cuenta.setFilter(q("Proveedor = ") + NumeroDeFiltro(DM1->Proveedores->fieldByName(q("COD"))->asInteger()));
    cuenta.setFiltered(true);
}

// Moves the list to the nearest match as the user types. The key must suit the active index: text
// under `ByNombre`, a number under the code order. There "12" looks for 12.0, and text that is no
// number, such as "12a", converts to 0. Emptying the box leaves the current row where it is.
void TFormProveedores::EditBuscarChange()
{
    const QString texto = EditBuscar->text();
    if (texto.isEmpty())
        return;
    if (RBNombre->isChecked())
        DM1->Proveedores->findNearest({texto});
    else
        DM1->Proveedores->findNearest({texto.toDouble()});
}

void TFormProveedores::BtnAgregarClick()
{
    // The new row comes first: if the table refuses it, the tab and the focus stay put and the
    // user is not left typing into the previous supplier.
    if (!DM1->Proveedores->append()) {
        MensajeError(DM1->Proveedores->lastError().message);
        return;
    }
    // `EditNombre` is on the first tab, which must be in front before the field can take the
    // focus.
    PageControl1->setCurrentIndex(0);
    EditNombre->setFocus();
}

void TFormProveedores::BtnEditarClick()
{
    if (!DM1->Proveedores->edit())
        MensajeError(DM1->Proveedores->lastError().message);
}

void TFormProveedores::BtnAceptarClick()
{
    db::Table &proveedores = *DM1->Proveedores;
    // An aborted post without a message stays silent, as there would be only an empty box to show.
    // An abort that carries a reason, and every other kind of failure, is told.
    if (!proveedores.post() && (proveedores.lastError().kind != db::ErrorKind::Aborted || !proveedores.lastError().message.isEmpty()))
        MensajeError(proveedores.lastError().message);
}

void TFormProveedores::BtnCancelarClick()
{
    DM1->Proveedores->cancel();
}

// The supplier alone goes: its account rows and invoices stay, as the history of what was paid.
void TFormProveedores::BtnBorrarClick()
{
    db::Table &proveedores = *DM1->Proveedores;
    // 6 is the Yes answer; anything else leaves the row alone.
    if (MensajeConfirmacion(q("¿Está seguro de querer borrar este registro?")) != 6 || proveedores.isEmpty())
        return;
    // A pending edit is dropped before the delete, so what was typed is discarded and not saved on
    // the way.
    proveedores.cancel();
    if (!proveedores.deleteRecord())
        MensajeError(proveedores.lastError().message);
}

void TFormProveedores::BtnImprimirClick()
{
    PrevisualizarRegistro(ReporteDeProveedores(LeerMembrete(*DM1->Admin)), *DM1->Proveedores, this);
}

void TFormProveedores::BtnMailClick()
{
    // An empty or malformed address is refused alike; only a checked one reaches the desktop.
    const QString direccion = EditMail->text().trimmed();
    const QString enlace = EnlaceMail(direccion);
    if (enlace.isEmpty()) {
        MensajeError(q("El mail no es válido."));
        return;
    }
    LabelLnk->setText(direccion);
    EjecutarArchivo(enlace);
}
