/*
 * Builds the common record window and drives one table through its data source. Derived windows
 * add their pages with pagina and fila, and supply the hooks for adding, confirming a deletion and
 * accepting. The buttons call the table, the table's state changes come back through the data
 * source, and aplicarReglaDeBotones turns the state into enabled buttons. Failures are shown with
 * the table's last error and leave the window open.
 */
#include "reclamos/VentanaDeFichero.h"

#include "reclamos/Apariencia.h"
#include "reclamos/Definitions.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/RecordCounter.h"

#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStatusBar>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Adds a tool tip to what the shared three-argument ::Boton makes.
QPushButton *Boton(const char *texto, const char *nombre, const char *ayuda, QWidget *padre)
{
    QPushButton *boton = ::Boton(texto, nombre, padre);
    boton->setToolTip(QString::fromUtf8(ayuda));
    return boton;
}

} // namespace

// The initialisers use the parameter `origen` because the member origen_ is declared, and so
// initialised, after the controls.
VentanaDeFichero::VentanaDeFichero(const QString &caption, const QString &titulo, db::DataSource *origen,
                                   const QString &nombre, QWidget *parent)
    : ui::FormBase(ColoresReclamos(), parent),
      BtnBorrar(Boton("Borrar", "BtnBorrar", "Borra el registro actual", this)),
      BtnEditar(Boton("Editar", "BtnEditar", "Edita el registro actual", this)),
      BtnAgregar(Boton("Agregar", "BtnAgregar", "Agrega un nuevo registro", this)),
      BtnAceptar(Boton("Aceptar", "BtnAceptar", "Acepta los cambios", this)),
      BtnCancelar(Boton("Cancelar", "BtnCancelar", "Cancela los cambios", this)),
      DBNavigator1(new ui::DBNavigator(origen, this)),
      DBGrid1(new ui::DBGrid(origen, {{nombre, QStringLiteral("Nombre"), 30}}, this)),
      PageControl1(new QTabWidget(this)),
      StatusBar1(new QStatusBar(this)),
      origen_(origen)
{
    setWindowTitle(caption);
    DBGrid1->setObjectName(QStringLiteral("DBGrid1"));
    DBGrid1->setReadOnly(true);
    // The 30-character column gets a minimum of 34 digit widths, which leaves some room around the
    // text.
    DBGrid1->setMinimumWidth(DBGrid1->fontMetrics().horizontalAdvance(QLatin1Char('0')) * 34);
    PageControl1->setObjectName(QStringLiteral("PageControl1"));
    DBNavigator1->Refresh->hide();
    DBNavigator1->First->setToolTip(QStringLiteral("Principio"));
    DBNavigator1->Prior->setToolTip(QStringLiteral("Anterior"));
    DBNavigator1->Next->setToolTip(QStringLiteral("Siguiente"));
    DBNavigator1->Last->setToolTip(QStringLiteral("Ultimo"));

    auto *encabezado = new QHBoxLayout;
    encabezado->addWidget(PanelDegradado(titulo, this), 1);
    encabezado->addWidget(EnlaceCerrar(this));
    auto *botones = new QHBoxLayout;
    // The casts give the braced list a single element type, which the loop needs in order to
    // deduce it.
    for (QWidget *control : {static_cast<QWidget *>(BtnBorrar), static_cast<QWidget *>(BtnEditar),
                             static_cast<QWidget *>(BtnAgregar), static_cast<QWidget *>(BtnAceptar),
                             static_cast<QWidget *>(BtnCancelar), static_cast<QWidget *>(DBNavigator1)})
        botones->addWidget(control);
    botones->addStretch();
    auto *cuerpo = new QHBoxLayout;
    cuerpo->addWidget(DBGrid1);
    cuerpo->addWidget(PageControl1, 1);
    auto *columna = new QVBoxLayout(this);
    columna->addLayout(encabezado);
    columna->addLayout(botones);
    columna->addLayout(cuerpo, 1);
    columna->addWidget(StatusBar1);

    // Hands over the same path the "Aceptar" button takes, so a derived window's aceptar() also
    // has its say here.
    guardEdits(origen, [this] { BtnAceptarClick(); });
    ui::declareCommand(BtnAgregar, ui::Command::AddsRow);
    connect(BtnAgregar, &QPushButton::clicked, this, &VentanaDeFichero::BtnAgregarClick);
    connect(BtnEditar, &QPushButton::clicked, this, &VentanaDeFichero::BtnEditarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &VentanaDeFichero::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &VentanaDeFichero::BtnCancelarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &VentanaDeFichero::BtnBorrarClick);
    // A change that arrives while another window is active is not applied at that moment;
    // changeEvent recomputes the buttons when this window is activated.
    connect(origen, &db::DataSource::stateChanged, this, [this] {
        if (isActiveWindow())
            aplicarReglaDeBotones();
    });
}

// The data source must have a table by the time this is called, as the pointer is dereferenced
// unchecked.
db::Table &VentanaDeFichero::tabla() const
{
    return *origen_->table();
}

// Returns the page and, through `filas`, its grid, which fila then fills. Labels use column 0 and
// edits column 1; the empty column 2 takes the spare width, so the edits stay beside their labels.
QWidget *VentanaDeFichero::pagina(const QString &caption, QGridLayout **filas)
{
    auto *pagina = new QWidget(PageControl1);
    *filas = new QGridLayout(pagina);
    (*filas)->setColumnStretch(2, 1);
    PageControl1->addTab(pagina, caption);
    return pagina;
}

ui::DBEdit *VentanaDeFichero::fila(QGridLayout *filas, const QString &etiqueta, const QString &campo, int ancho)
{
    auto *edit = new ui::DBEdit(origen_, campo, filas->parentWidget());
    edit->setObjectName(QStringLiteral("Edit") + campo);
    // Two digit widths are added for the frame and margins: an `ancho` of 30 gives an edit 32
    // zeros wide.
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QLatin1Char('0')) * (ancho + 2));
    // An empty QGridLayout already counts one row, so the first pair goes to row 1, the next to
    // row 2, and so on.
    const int renglon = filas->rowCount();
    filas->addWidget(new QLabel(etiqueta, filas->parentWidget()), renglon, 0);
    filas->addWidget(edit, renglon, 1);
    return edit;
}

void VentanaDeFichero::FormShow()
{
    // Refreshing first shows rows changed since the last time, and the buttons are then set from
    // the state that results.
    tabla().refresh();
    aplicarReglaDeBotones();
}

void VentanaDeFichero::changeEvent(QEvent *event)
{
    ui::FormBase::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        aplicarReglaDeBotones();
}

// In Browse, "Aceptar" and "Cancelar" are off and "Editar" is on; in Edit it is the reverse.
// "Editar" tests for Edit alone, so it stays enabled in Insert.
void VentanaDeFichero::aplicarReglaDeBotones()
{
    const db::Table::State estado = tabla().state();
    const bool editando = estado == db::Table::State::Edit || estado == db::Table::State::Insert;
    BtnAceptar->setEnabled(editando);
    BtnCancelar->setEnabled(editando);
    BtnEditar->setEnabled(estado != db::Table::State::Edit);
}

// Meant to be called once per window: a second call would make another counter while the first
// lives on as a child of the window.
void VentanaDeFichero::contarFilas(const QString &que)
{
    contador_ = new ui::RecordCounter(origen_, que, [this](const QString &texto) { StatusBar1->showMessage(texto); }, this);
}

// Does nothing in a window that never called contarFilas.
void VentanaDeFichero::mostrarPosicion()
{
    if (contador_)
        contador_->update();
}

bool VentanaDeFichero::postear()
{
    if (tabla().post())
        return true;
    // A failure with an empty message is returned as false without showing a box.
    if (!tabla().lastError().message.isEmpty())
        MensajeErr(tabla().lastError().message);
    return false;
}

void VentanaDeFichero::BtnAgregarClick()
{
    // The hook alAgregar runs only after a successful append, so an override can count on a new
    // row being there to fill.
    if (!tabla().append()) {
        MensajeErr(tabla().lastError().message);
        return;
    }
    alAgregar();
}

void VentanaDeFichero::BtnEditarClick()
{
    if (!tabla().edit())
        MensajeErr(tabla().lastError().message);
}

// Goes through the virtual aceptar(), so a derived window can check the row before it is posted.
void VentanaDeFichero::BtnAceptarClick()
{
    aceptar();
}

void VentanaDeFichero::aceptar()
{
    postear();
}

void VentanaDeFichero::BtnCancelarClick()
{
    tabla().cancel();
}

void VentanaDeFichero::BtnBorrarClick()
{
    // The empty table is tested first, so the user is not asked to confirm deleting a row that
    // does not exist.
    if (tabla().isEmpty() || !confirmarBorrado())
        return;
    if (!tabla().deleteRecord())
        MensajeErr(tabla().lastError().message);
}
