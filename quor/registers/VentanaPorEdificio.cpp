/*
 * Runs a window that lists, adds, changes, deletes and prints the rows of one building at a time.
 * Showing it binds the grid, fills the combo and filters by the chosen building; later choices
 * repeat the filtering through CBEdificiosChange. Buttons and pop-up menu share the same handlers,
 * which call the derived window's Editar and Imprimir. GrabarAlAceptar chains Empezar, the
 * caller's field writes and Grabar. These steps act on the table that Tabla gives, so its current
 * row is shared state.
 */
#include "quor/registers/VentanaPorEdificio.h"

#include "common/GrabacionIncierta.h"
#include "platform/db/Table.h"
#include "platform/ui/DeclaredCommand.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/BorrarRegistro.h"
#include "quor/registers/ComboEdificios.h"
#include "quor/registers/Controles.h"
#include "quor/registers/MostrarGrilla.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

// Members are built in the order the class declares them: the buttons exist before Botones takes
// them, and tabla_ is filled before edificios_ receives it, as the parameter is no longer usable
// once moved from.
VentanaPorEdificio::VentanaPorEdificio(QWidget *parent, std::function<db::Table *()> tabla, const QString &titulo,
                                       const QList<ui::DBGrid::Column> &columnas, Registro registro)
    : ui::FormBase(ColoresDialogo(), parent),
      CBEdificios(new QComboBox(this)),
      DBGrid1(new ui::DBGrid(this)),
      PanelSinRegistros(new QLabel(QStringLiteral("No hay registros para mostrar"), this)),
      SpeedButton1(new QPushButton(QStringLiteral("Agregar"), this)),
      SpeedButton2(new QPushButton(QStringLiteral("Modificar"), this)),
      SpeedButton3(new QPushButton(QStringLiteral("Borrar"), this)),
      SpeedButton4(new QPushButton(QStringLiteral("Imprimir"), this)),
      Columna(new QVBoxLayout(this)),
      Botones(FilaDeBotones({SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4})),
      tabla_(std::move(tabla)),
      registro_(std::move(registro)),
      edificios_(std::make_unique<ComboEdificios>(CBEdificios, tabla_, QStringLiteral("CONSORCIO")))
{
    auto *etiqueta = new QLabel(titulo, this);
    etiqueta->setStyleSheet(QStringLiteral("font-weight: bold"));
    setTitlePanel(etiqueta);
    PanelSinRegistros->setAlignment(Qt::AlignCenter);
    DBGrid1->setColumns(columnas);
    auto *edificio = new QHBoxLayout;
    edificio->addWidget(new QLabel(QStringLiteral("Consorcio:"), this));
    edificio->addWidget(CBEdificios, 1);
    auto *pila = new QStackedLayout;
    // Panel and grid share one area; StackAll leaves showing and hiding them to Actualizar instead
    // of to a current page.
    pila->setStackingMode(QStackedLayout::StackAll);
    pila->addWidget(PanelSinRegistros);
    pila->addWidget(DBGrid1);
    Columna->addWidget(etiqueta);
    Columna->addLayout(edificio);
    // Botones is not added to Columna here, so a derived window can add its own widgets first and
    // then place the button row.
    Columna->addLayout(pila, 1);
    MenuDeGrilla(DBGrid1, {{QStringLiteral("&Agregar"), [this] { SpeedButton1Click(); }},
                           {QStringLiteral("&Modificar"), [this] { SpeedButton2Click(); }},
                           {QStringLiteral("&Borrar"), [this] { SpeedButton3Click(); }},
                           {QStringLiteral("&Imprimir"), [this] { SpeedButton4Click(); }}});
    connect(DBGrid1, &ui::DBGrid::rowEntered, this, [this] { Actualizar(); });
    // The activated signal fires for the user's choices only, which is why FormShow calls
    // CBEdificiosChange itself after filling the combo.
    connect(CBEdificios, &QComboBox::activated, this, [this] { CBEdificiosChange(); });
    ui::declareCommand(SpeedButton1, ui::Command::AddsRow);
    connect(SpeedButton1, &QPushButton::clicked, this, &VentanaPorEdificio::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &VentanaPorEdificio::SpeedButton2Click);
    connect(SpeedButton3, &QPushButton::clicked, this, &VentanaPorEdificio::SpeedButton3Click);
    connect(SpeedButton4, &QPushButton::clicked, this, &VentanaPorEdificio::SpeedButton4Click);
}

VentanaPorEdificio::~VentanaPorEdificio() = default;

// The grid stands on the data module's table, made after the windows at start-up.
void VentanaPorEdificio::FormShow()
{
    MostrarGrilla(DBGrid1, Tabla());
    edificios_->Llenar([this] { CBEdificiosChange(); });
    CBEdificiosChange();
}

void VentanaPorEdificio::FormHide()
{
    edificios_->Soltar();
}

int VentanaPorEdificio::Edificio() const
{
    return edificios_->Codigo();
}

void VentanaPorEdificio::CBEdificiosChange()
{
    edificios_->Filtrar();
    MostrarGrilla(DBGrid1, Tabla());
    Actualizar();
}

void VentanaPorEdificio::Actualizar()
{
    const bool vacio = Tabla()->isEmpty();
    PanelSinRegistros->setVisible(vacio);
    DBGrid1->setVisible(!vacio);
}

bool VentanaPorEdificio::Empezar(bool nuevo)
{
    db::Table *t = Tabla();
    // A new row needs both append and the CONSORCIO value; if the value is refused after the
    // append, the row is cancelled below.
    if (nuevo ? t->append() && t->fieldByName(QStringLiteral("CONSORCIO"))->setValue(Edificio()) : t->edit())
        return true;
    MensajeError(QStringLiteral("No se pudo grabar ") + registro_.queCosa + QStringLiteral(":\r") + t->lastError().message);
    t->cancel();
    return false;
}

bool VentanaPorEdificio::Grabar()
{
    db::Table *t = Tabla();
    const bool grabado = t->post();
    if (!grabado) {
        // The message is composed before cancel, so lastError is read while it still describes the
        // failed post.
        MensajeError(QueSeSabeDeLaGrabacion(*t->database(), registro_.queCosa,
                                            QStringLiteral("No se pudo grabar ") + registro_.queCosa + QStringLiteral(":"))
                     + QStringLiteral("\r") + t->lastError().message);
        t->cancel();
    }
    // Runs after a failed post as well, so the grid and the empty panel follow the table once the
    // row is cancelled.
    MostrarGrilla(DBGrid1, Tabla());
    Actualizar();
    return grabado;
}

void VentanaPorEdificio::GrabarAlAceptar(ui::FormBase &dialogo, bool nuevo, const std::function<void(db::Table &)> &escribir)
{
    // The action holds escribir by reference, which works because exec returns only after the
    // dialog closes. Each acceptance starts again with Empezar, since a failed attempt has already
    // cancelled its row; for a new row that means a fresh append.
    dialogo.acceptGate().setAction([this, nuevo, &escribir] {
        if (!Empezar(nuevo))
            return ui::Refusal::toldIf(true);
        escribir(*Tabla());
        // The result is inverted: a posted row gives toldIf(false), a failed one toldIf(true), the
        // same as a row that could not start.
        return ui::Refusal::toldIf(!Grabar());
    });
    dialogo.exec();
}

void VentanaPorEdificio::SpeedButton1Click()
{
    if (edificios_->HayEdificio())
        Editar(true);
}

void VentanaPorEdificio::SpeedButton2Click()
{
    if (edificios_->HayEdificio() && !Tabla()->isEmpty())
        Editar(false);
}

void VentanaPorEdificio::SpeedButton3Click()
{
    if (!edificios_->HayEdificio() || Tabla()->isEmpty())
        return;
    BorrarRegistroConfirmado(*Tabla(), registro_.campoTitulo, registro_.queCosa);
    // Deleting the building's last row has to swap the grid for the empty panel.
    Actualizar();
}

void VentanaPorEdificio::SpeedButton4Click()
{
    if (edificios_->HayEdificio())
        Imprimir();
}
