/*
 * Edits the letter models through controls bound to the data module's table. The constructor makes
 * the buttons and an empty panel; the first show fills the panel with the bound controls, and each
 * show attaches the rule that enables the buttons, which closing releases. The buttons act on the
 * table itself and not on the controls. Accepting, the guard on pending edits and the full
 * editor's button all save through grabar, so a refused save is handled in one place.
 */
#include "quor/collections/morosos/TFormIntimaciones.h"

#include "quor/collections/morosos/MemoRtf.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/editor/TFormMemoRTF.h"
#include "quor/foundation/utiles/GrabarOAvisar.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

TFormIntimaciones *FormIntimaciones = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The object name matters beyond styling: FormShow hands the button rule these same names, so
// renaming a button here means renaming it there.
QPushButton *Boton(const char *nombre, const char *texto, const char *ayuda, QWidget *padre)
{
    auto *b = new QPushButton(q(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    b->setToolTip(q(ayuda));
    return b;
}

// A table in any other state has no pending changes to post.
bool Editando(const db::Table &t)
{
    return t.state() == db::Table::State::Edit || t.state() == db::Table::State::Insert;
}

} // namespace

TFormIntimaciones::TFormIntimaciones(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setWindowTitle(q("Modelos de notas"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    resize(900, 640);
    LabelTitulo = PanelDeTitulo(this, q("Diseño de intimaciones"));
    BtnAgregar = Boton("BtnAgregar", "Agregar", "Agrega un nuevo registro", this);
    BtnEditar = Boton("BtnEditar", "Editar", "Edita el registro actual", this);
    BtnBorrar = Boton("BtnBorrar", "Borrar", "Borra el registro actual", this);
    BtnAceptar = Boton("BtnAceptar", "Aceptar", "Acepta los cambios", this);
    BtnCancelar = Boton("BtnCancelar", "Cancelar", "Cancela los cambios", this);
    // No model is being edited yet, so there is nothing to accept or cancel.
    BtnAceptar->setEnabled(false);
    BtnCancelar->setEnabled(false);
    SpeedButtonNota = new QToolButton(this);
    SpeedButtonNota->setObjectName(q("SpeedButtonNota"));
    SpeedButtonNota->setIcon(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    // Clicking it must leave the focus on the memo it is to open.
    SpeedButtonNota->setFocusPolicy(Qt::NoFocus);
    Label11 = Boton("Label11", "Cerrar", "", this);
    Label11->setFlat(true);
    // Takes its place in the window's layout now, still empty, so that crearControles can fill it
    // later without touching the outer layout.
    panelDatos_ = new QWidget(this);

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelTitulo);
    capa->addWidget(panelDatos_, 1);
    auto *botones = new QHBoxLayout;
    for (QWidget *b : QList<QWidget *>{BtnAgregar, BtnEditar, BtnBorrar, BtnAceptar, BtnCancelar, SpeedButtonNota})
        botones->addWidget(b);
    botones->addStretch(1);
    botones->addWidget(Label11);
    capa->addLayout(botones);

    connect(BtnAgregar, &QPushButton::clicked, this, &TFormIntimaciones::BtnAgregarClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFormIntimaciones::BtnEditarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormIntimaciones::BtnBorrarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormIntimaciones::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormIntimaciones::BtnCancelarClick);
    connect(SpeedButtonNota, &QToolButton::clicked, this, &TFormIntimaciones::SpeedButtonNotaClick);
    connect(Label11, &QPushButton::clicked, this, &QDialog::accept);
}

// The windows are made before the data module, so the controls bound to its tables wait for the
// first show.
void TFormIntimaciones::crearControles()
{
    // The grid doubles as the mark that the controls exist; without this a second show would make
    // them all again.
    if (DBGrid1)
        return;
    db::DataSource *origen = DM1->DSIntimaciones;
    DBGrid1 = new ui::DBGrid(origen, {{q("Nombre"), q("Nombre"), 30}}, panelDatos_);
    DBGrid1->setObjectName(q("DBGrid1"));
    DBNavigator2 = new ui::DBNavigator(origen, panelDatos_);
    DBNavigator2->setObjectName(q("DBNavigator2"));
    DBNavigator2->Refresh->hide();
    DBEdit1 = new ui::DBEdit(origen, q("Nombre"), panelDatos_);
    DBEdit1->setObjectName(q("DBEdit1"));
    DBEdit1->setMaxLength(50);
    MemoNota = new MemoRtf(origen, q("Nota"), panelDatos_);
    MemoNota->setObjectName(q("MemoNota"));
    MemoPie = new MemoRtf(origen, q("Pie"), panelDatos_);
    MemoPie->setObjectName(q("MemoPie"));
    // The footer is held to six lines of its font, 96 pixels for a line of 16, and the body, added
    // below with a stretch, takes the rest of the height.
    MemoPie->setMaximumHeight(MemoPie->fontMetrics().height() * 6);

    auto *capa = new QHBoxLayout(panelDatos_);
    capa->setContentsMargins(0, 0, 0, 0);
    auto *lista = new QVBoxLayout;
    lista->addWidget(new QLabel(q("Modelos disponibles:"), panelDatos_));
    lista->addWidget(DBGrid1, 1);
    lista->addWidget(DBNavigator2);
    capa->addLayout(lista, 1);
    auto *modelo = new QVBoxLayout;
    auto *nombre = new QHBoxLayout;
    nombre->addWidget(new QLabel(q("Nombre:"), panelDatos_));
    nombre->addWidget(DBEdit1, 1);
    modelo->addLayout(nombre);
    modelo->addWidget(MemoNota, 1);
    modelo->addWidget(MemoPie);
    capa->addLayout(modelo, 3);
    // Pending edits the guard finds are saved the same way as with the accept button.
    guardEdits(origen, [this] { BtnAceptarClick(); });
}

void TFormIntimaciones::FormShow()
{
    // Has to come first on the first show, when nothing is bound to the data source yet.
    crearControles();
    // While adding a model it can be neither edited again, nor another added, nor deleted; without
    // models there is none to edit or delete.
    DM1->Botones->adjuntar(DM1->DSIntimaciones, this,
                           {{q("BtnAceptar"), q("BtnCancelar")},
                            {q("BtnEditar"), q("BtnAgregar"), q("BtnBorrar")},
                            {q("BtnEditar"), q("BtnBorrar")}});
}

void TFormIntimaciones::FormClose()
{
    // Undoes the adjuntar of FormShow, with the same source and window; the next show attaches
    // again.
    DM1->Botones->soltar(DM1->DSIntimaciones, this);
}

void TFormIntimaciones::BtnAgregarClick()
{
    // Once the new row is open the focus goes to the name, ready to type; when the table refuses
    // it, the focus stays where it was.
    if (!DM1->Intimaciones->append())
        MensajeError(DM1->Intimaciones->lastError().message);
    else
        DBEdit1->setFocus();
}

void TFormIntimaciones::BtnEditarClick()
{
    if (!DM1->Intimaciones->edit())
        MensajeError(DM1->Intimaciones->lastError().message);
}

void TFormIntimaciones::BtnBorrarClick()
{
    db::Table &modelos = *DM1->Intimaciones;
    // An empty table leaves before the question is asked, and any answer but 6 keeps the model.
    if (modelos.isEmpty() || MensajeConfirmacion(q("¿Está seguro de querer borrar esta nota?")) != 6)
        return;
    if (!modelos.deleteRecord())
        MensajeError(modelos.lastError().message);
}

void TFormIntimaciones::BtnAceptarClick()
{
    // The result is not needed here, as grabar has already told the user of a failure.
    grabar();
}

void TFormIntimaciones::BtnCancelarClick()
{
    DM1->Intimaciones->cancel();
}

bool TFormIntimaciones::grabar()
{
    db::Table &modelos = *DM1->Intimaciones;
    // With nothing being edited this is true without touching the table, so callers can read true
    // as "nothing is left unsaved".
    return !Editando(modelos) || GrabarOAvisar(modelos);
}

void TFormIntimaciones::SpeedButtonNotaClick()
{
    db::Table &modelos = *DM1->Intimaciones;
    // Read before anything else, since saving or opening the editor may move the focus. With the
    // focus anywhere but on the footer, the body is the one opened.
    const QString campo = MemoPie->hasFocus() ? q("Pie") : q("Nota");
    // Pending changes are saved first, so the editor starts from the stored text and a refused
    // save stops here. An empty table has no row to read, and the editor window may not have been
    // made.
    if (!grabar() || modelos.isEmpty() || !FormMemoRTF)
        return;
    const QString texto = FormMemoRTF->Editar(modelos.fieldByName(campo)->asString());
    // The save above left the table out of editing, so the row has to be opened again before its
    // field takes the new text.
    if (!modelos.edit() || !modelos.fieldByName(campo)->setValue(texto)) {
        MensajeError(modelos.lastError().message);
        return;
    }
    // Posted at once: what the full editor returns does not wait for the accept button.
    grabar();
}
