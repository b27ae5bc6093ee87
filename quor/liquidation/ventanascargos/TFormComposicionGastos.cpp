/*
 * Lets the desk turn an owner's unpaid items into ledger movements, one at a time, while keeping
 * its own list of what was booked. Adding or editing opens a movement, accepting books it and
 * stores the result in the list, and cancelling drops it. `editado_` tells the two cases apart: -1
 * means a new item, otherwise it is the index to replace. The total is recomputed from the list
 * after each change, while the joined descriptions are built on cancel, which hiding the window
 * also runs.
 */
#include "quor/liquidation/ventanascargos/TFormComposicionGastos.h"

#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "common/ListaQueSeVuelveALeer.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/comun/PosicionGuardada.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "platform/ui/DBComboBox.h"
#include "platform/ui/DBEdit.h"
#include "platform/ui/AcceptGate.h"
#include "platform/ui/DBGrid.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <cmath>

TFormComposicionGastos *FormComposicionGastos = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The object name matters: BotonesDelMovimiento refers to the controls by these names, so both
// must change together.
QPushButton *Boton(const char *texto, const char *nombre, QWidget *padre)
{
    auto *b = new QPushButton(q(texto), padre);
    b->setObjectName(QString::fromLatin1(nombre));
    return b;
}

// The rows in view of `tabla` as the items of a combo: `texto` shown, `valor` stored. A list that
// could not be read (`que` tells which) is read again by itself once it can.
void Opciones(ui::DBComboBox &combo, db::Table &tabla, const char *valor, const char *texto, const QString &que)
{
    // The combo and table are captured by reference and the field names as bare pointers, since
    // this may run again later: both objects must still exist then, and the names must be
    // literals.
    LlenarYVolverALeer(combo, *tabla.database(), [&combo, &tabla, valor, texto, que] {
        QStringList textos;
        QVariantList valores;
        bool leidas = false;
        {
            // The inner block ends the life of `posicion` before the combo is given its items.
            const PosicionGuardada posicion(tabla);
            leidas = RecorrerFilasOAvisar(tabla, que, [&](db::Table &t) {
                valores << Valor(t, valor);
                textos << Valor(t, texto).toString();
            });
        }
        // The combo gets whatever rows were collected even when the walk returned false; that
        // result is passed on so the list can be read again.
        combo.setItems(textos, valores);
        return leidas;
    });
}

// The first group serves a movement being entered, the second starts or deletes one. Label7 is in
// neither, so the rule is not given the close button.
const ReglaDeBotones::Botones BotonesDelMovimiento{
    {q("BtnAceptar"), q("BtnCancelar"), q("Panel1")}, {q("BtnAgregar"), q("BtnEditar"), q("BtnBorrar")}, {}};

} // namespace

TFormComposicionGastos::TFormComposicionGastos(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    resize(620, 440);
    setWindowTitle(q("Cobranza"));
    LabelTitulo = PanelDeTitulo(this, q("Composición de gastos paticulares"));
    // An empty holder that keeps the grid's place in the layout until crearControles can make it.
    lugarDeGrilla_ = new QWidget(this);
    new QVBoxLayout(lugarDeGrilla_);
    lugarDeGrilla_->layout()->setContentsMargins(0, 0, 0, 0);
    PanelVacio = new QLabel(q("No hay elementos en esta vista"), this);
    PanelVacio->setAlignment(Qt::AlignCenter);
    Panel1 = new QWidget(this);
    Panel1->setObjectName(q("Panel1"));
    new QFormLayout(Panel1);
    BtnAgregar = Boton("Agregar", "BtnAgregar", this);
    BtnEditar = Boton("Editar", "BtnEditar", this);
    BtnAceptar = Boton("Aceptar", "BtnAceptar", this);
    BtnCancelar = Boton("Cancelar", "BtnCancelar", this);
    BtnBorrar = Boton("Borrar", "BtnBorrar", this);
    Label7 = Boton("Cerrar", "Label7", this);
    Label7->setFlat(true);
    LabelTotal = new QLabel(ImporteMoneda(0, 15), this);
    QFont grande = LabelTotal->font();
    grande.setBold(true);
    LabelTotal->setFont(grande);

    auto *capa = new QVBoxLayout(this);
    capa->addWidget(LabelTitulo);
    capa->addWidget(lugarDeGrilla_, 1);
    capa->addWidget(PanelVacio);
    capa->addWidget(Panel1);
    auto *botones = new QHBoxLayout;
    for (QPushButton *b : {BtnAgregar, BtnEditar, BtnAceptar, BtnCancelar, BtnBorrar})
        botones->addWidget(b);
    botones->addStretch(1);
    botones->addWidget(new QLabel(q("Total:"), this));
    botones->addWidget(LabelTotal);
    capa->addLayout(botones);
    auto *pie = new QHBoxLayout;
    pie->addStretch(1);
    pie->addWidget(Label7);
    capa->addLayout(pie);

    connect(BtnAgregar, &QPushButton::clicked, this, &TFormComposicionGastos::BtnAgregarClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFormComposicionGastos::BtnEditarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormComposicionGastos::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormComposicionGastos::BtnCancelarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormComposicionGastos::BtnBorrarClick);
    connect(Label7, &QPushButton::clicked, this, &QDialog::accept);
}

TFormComposicionGastos::~TFormComposicionGastos() = default;

// The windows are made before the data module, so the controls bound to its tables wait for the
// first show.
void TFormComposicionGastos::crearControles()
{
    // The grid pointer doubles as the mark that the controls exist, so later shows keep the same
    // ones.
    if (DBGrid1)
        return;
    DBGrid1 = new ui::DBGrid(DM1->DSCtaCte2, {{q("FECHA"), q("Fecha"), 10}, {q("GASTOS_DES"), q("Descripción"), 40}},
                             lugarDeGrilla_);
    lugarDeGrilla_->layout()->addWidget(DBGrid1);
    CBRubro = new ui::DBComboBox(DM1->DSMovimientos, q("Subcuenta"), Panel1);
    EditDetalle = new ui::DBEdit(DM1->DSMovimientos, q("Detalle"), Panel1);
    EditImporte = new ui::DBEdit(DM1->DSMovimientos, q("Haber"), Panel1);
    CBCuenta = new ui::DBComboBox(DM1->DSMovimientos, q("Cuenta"), Panel1);
    // The cast relies on the constructor having given Panel1 a QFormLayout.
    auto *datos = static_cast<QFormLayout *>(Panel1->layout());
    datos->addRow(q("Rubro:"), CBRubro);
    datos->addRow(q("Detalle:"), EditDetalle);
    datos->addRow(q("Importe:"), EditImporte);
    datos->addRow(q("Cuenta:"), CBCuenta);
}

void TFormComposicionGastos::FormShow()
{
    crearControles();
    // The window object is reused, so the list and results of the previous collection are wiped
    // before anything is shown.
    compuestos_.clear();
    editado_ = -1;
    Total = 0;
    Resultado.clear();
    // Only the rubros are loaded here; the accounts depend on the owner's building and are loaded
    // when an item is added.
    Opciones(*CBRubro, *DM1->Rubros, "CODIGO", "DESCRIPCION", LaListaDeRubros());
    mostrarTotal();
    mostrarItems();
    DM1->Botones->adjuntar(DM1->DSMovimientos, this, BotonesDelMovimiento);
}

void TFormComposicionGastos::FormHide()
{
    // Closing counts as cancelling: an unfinished movement is dropped and Resultado gets its final
    // text, before the button rule lets go of the window.
    BtnCancelarClick();
    DM1->Botones->soltar(DM1->DSMovimientos, this);
}

void TFormComposicionGastos::mostrarItems()
{
    DM1->CtaCte2->refresh();
    PanelVacio->setVisible(DM1->CtaCte2->isEmpty());
}

// Adds whole ten-thousandths instead of doubles, so 0.1 and 0.2 become 1000 + 2000 = 3000 and give
// 0.3 with no binary drift. The item under edit is left out: with items of 100 and 50, editing the
// second shows 100.
void TFormComposicionGastos::mostrarTotal()
{
    qint64 suma = 0;
    for (qsizetype i = 0; i < compuestos_.size(); ++i)
        if (i != editado_)
            suma += Dinero::ADiezmilesimos(compuestos_.at(i).importe);
    Total = Dinero::DeDiezmilesimos(suma);
    LabelTotal->setText(ImporteMoneda(Total, 15));
}

// Matches by `NroOp`, not by position, since the table's order need not be that of the list.
int TFormComposicionGastos::compuestoActual() const
{
    const int movimiento = int(DM1->Movimientos->fieldByName(q("NroOp"))->asInteger());
    for (qsizetype i = 0; i < compuestos_.size(); ++i)
        if (compuestos_.at(i).movimiento == movimiento)
            return int(i);
    return -1;
}

void TFormComposicionGastos::BtnAgregarClick()
{
    if (DM1->CtaCte2->isEmpty())
        return;
    // The description returned here is kept until BtnAceptarClick passes it to AceptarGasto.
    if (!EjecutarOperacion([this] { descripcion_ = AgregarMovimientoDeGasto(*DM1, Cobranza); },
                           q("No se pudo agregar el movimiento.")))
        return;
    Opciones(*CBCuenta, *DM1->Accounts, "NUMERO", "NOMBRE", LaListaDeCuentas(Valor(*DM1->Propietarios, "EDIFICIO")));
    editado_ = -1;
}

void TFormComposicionGastos::BtnEditarClick()
{
    // Only a credit of this collection: any other movement of the ledger is not the desk's to change.
    const int actual = compuestoActual();
    // `edit()` may refuse; nothing has been changed by then, so `editado_` and the total still
    // hold.
    if (actual < 0 || !DM1->Movimientos->edit())
        return;
    editado_ = actual;
    descripcion_ = compuestos_.at(actual).descripcion;
    mostrarTotal();
}

void TFormComposicionGastos::BtnAceptarClick()
{
    db::Table &movimientos = *DM1->Movimientos;
    if (movimientos.state() != db::Table::State::Insert && movimientos.state() != db::Table::State::Edit)
        return;
    const double haber = Importe(movimientos, "Haber");
    // Less than half a cent counts as zero: 0.004 is turned away, 0.01 goes on. The movement stays
    // open so the amount can be corrected.
    if (std::fabs(haber) < 0.005) {
        MensajeInformacion(q("No se incluirán importes en cero."));
        return;
    }
    // What the owner paid of a charge: an amount below zero would raise the charge instead.
    if (const QString rechazo = RechazoDeImporte(haber, q("Importe:")); !rechazo.isEmpty()) {
        ui::tellRefusal({rechazo, EditImporte});
        return;
    }
    const auto aceptar = [this] {
        // The list is written only after AceptarGasto returns, so an exception from it skips both
        // assignments. The pointer passed in goes straight into the list and is good only while
        // the list does not change.
        const GastoCompuesto gasto = AceptarGasto(*DM1, Cobranza, descripcion_, editado_ >= 0 ? &compuestos_[editado_] : nullptr);
        if (editado_ >= 0)
            compuestos_[editado_] = gasto;
        else
            compuestos_ << gasto;
    };
    // On failure `editado_` and the movement are left as they are, so the user can try again or
    // cancel.
    if (!EjecutarOperacion(aceptar, q("No se pudo aceptar el movimiento.")))
        return;
    editado_ = -1;
    mostrarTotal();
    mostrarItems();
    // Accepting and cancelling both take the filter off, so neither way of finishing a movement
    // leaves Accounts filtered.
    DM1->Accounts->setFiltered(false);
}

void TFormComposicionGastos::BtnCancelarClick()
{
    DM1->Accounts->setFiltered(false);
    // FormHide calls this with nothing open too, so cancel is sent only outside Browse.
    if (DM1->Movimientos->state() != db::Table::State::Browse)
        DM1->Movimientos->cancel();
    editado_ = -1;
    mostrarTotal();
    QStringList descripciones;
    for (const GastoCompuesto &g : compuestos_)
        descripciones << g.descripcion;
    // Accepting and deleting do not touch Resultado, so it is current only after a cancel or once
    // the window has hidden.
    Resultado = descripciones.join(q(", "));
}

void TFormComposicionGastos::BtnBorrarClick()
{
    const int actual = compuestoActual();
    // As with editing, only a movement from this collection's list can be deleted; on any other
    // the button does nothing.
    if (actual < 0 || MensajeConfirmacion(q("¿Está seguro de querer borrar este registro?")) != 6)
        return;
    if (!EjecutarOperacion([this, actual] { BorrarGasto(*DM1, compuestos_.at(actual)); },
                           q("No se pudo borrar el movimiento.")))
        return;
    // Removed only once the booking is undone, so a failed deletion keeps the item in the list and
    // in the total.
    compuestos_.removeAt(actual);
    mostrarTotal();
    // Moves to the last item left, so that a following edit or delete finds a movement
    // compuestoActual recognises.
    if (!compuestos_.isEmpty())
        DM1->Movimientos->locate(q("NroOp"), {compuestos_.last().movimiento});
}
