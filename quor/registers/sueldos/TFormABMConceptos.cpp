/*
 * Lets the user choose the concept, units and amount of a slip line and maintain the catalogue it
 * is chosen from. The choice is the current row of the shared `SueldosConceptos`: entering a row
 * in the grid refills the units and amount with what that concept proposes, and changing the units
 * recomputes the amount. To edit an existing line, the caller sets `Bruto`, calls PonerLinea
 * before showing the dialog and reads Elegida once it is accepted, while the row is still current.
 */
#include "quor/registers/sueldos/TFormABMConceptos.h"

#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/MessageBox.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/reglas/ErrorRegistro.h"
#include "quor/registers/MostrarGrilla.h"
#include "quor/registers/Controles.h"
#include "quor/registers/sueldos/TFormNewConcepto.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormABMConceptos *FormABMConceptos = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Shows the concept dialog, whose "Aceptar" writes with `escritura`: a concept refused keeps the
// dialog with what was typed, to be mended or cancelled.
void GrabarAlAceptar(TFormNewConcepto &dialogo, const std::function<void()> &escritura)
{
    // The action keeps `escritura` by reference, which is valid because exec() ends before this
    // function returns. An empty refusal lets the dialog close; only ErrorRegistro is turned into
    // a message.
    dialogo.acceptGate().setAction([&escritura] {
        try {
            escritura();
            return ui::Refusal{};
        } catch (const ErrorRegistro &e) {
            return ui::Refusal{e.mensaje(), nullptr, ui::MessageKind::Warning};
        }
    });
    dialogo.exec();
}

} // namespace

TFormABMConceptos::TFormABMConceptos(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      DBGrid1(new ui::DBGrid(this)),
      LabelCodigo(new QLabel(this)),
      LabelTipo(new QLabel(this)),
      LabelPorcentaje(new QLabel(q("%"), this)),
      EditImporte(EditorDeCifra(this)),
      EditUnidades(EditorDeCifra(this)),
      BtnAgregar(new QPushButton(q("Agregar"), this)),
      BtnModificar(new QPushButton(q("Modificar"), this)),
      BtnBorrar(new QPushButton(q("Borrar"), this)),
      BtnAceptar(new QPushButton(q("Aceptar"), this)),
      BtnCancelar(new QPushButton(q("Cancelar"), this))
{
    setObjectName(q("FormABMConceptos"));
    setWindowTitle(q("Sueldos"));
    resize(560, 480);
    auto *titulo = new QLabel(q("Listado de conceptos disponibles"), this);
    titulo->setStyleSheet(q("font-weight: bold"));
    setTitlePanel(titulo);
    DBGrid1->setColumns({{q("CODIGO"), q("Código")}, {q("CONCEPTO"), q("Concepto")}});
    auto *unidades = new QHBoxLayout;
    unidades->addWidget(EditUnidades);
    unidades->addWidget(LabelPorcentaje);
    auto *campos = new QFormLayout;
    campos->addRow(q("Código:"), LabelCodigo);
    campos->addRow(q("Tipo de remuneración:"), LabelTipo);
    campos->addRow(q("Importe:"), EditImporte);
    campos->addRow(q("Unidades"), unidades);
    auto *catalogo = FilaDeBotones({BtnAgregar, BtnModificar, BtnBorrar}, {BtnAceptar, BtnCancelar});
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addWidget(DBGrid1, 1);
    columna->addLayout(campos);
    columna->addLayout(catalogo);
    connect(DBGrid1, &ui::DBGrid::rowEntered, this, [this] { ConceptoCambiado(); });
    // This signal also fires when code sets the value, so the methods that fill in units and
    // amount together block it.
    connect(EditUnidades, &QDoubleSpinBox::valueChanged, this, [this] { UnidadesCambiadas(); });
    ui::declareCommand(BtnAgregar, ui::Command::AddsRow);
    connect(BtnAgregar, &QPushButton::clicked, this, &TFormABMConceptos::BtnAgregarClick);
    connect(BtnModificar, &QPushButton::clicked, this, &TFormABMConceptos::BtnModificarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormABMConceptos::BtnBorrarClick);
    // With an empty catalogue the button does nothing, since Elegida would have no row to take the
    // concept from.
    connect(BtnAceptar, &QPushButton::clicked, this, [this] {
        if (!DM1->SueldosConceptos->isEmpty())
            accept();
    });
    ui::declareCommand(BtnCancelar, ui::Command::LeavesWithoutActing);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TFormABMConceptos::~TFormABMConceptos() = default;

// The order matters: moving to the concept and showing it put the concept's own proposal in the
// editors, and the line's units and amount then replace it.
void TFormABMConceptos::PonerLinea(int numero, double unidades, double importe)
{
    DM1->SueldosConceptos->locate(q("ID"), {numero});
    MostrarGrilla(DBGrid1, DM1->SueldosConceptos);
    ConceptoCambiado();
    // Keeps UnidadesCambiadas from running: the line's amount is shown as handed in, not as its
    // units would give it.
    const QSignalBlocker bloqueo(EditUnidades);
    EditUnidades->setValue(unidades);
    EditImporte->setValue(importe);
    // Tells the next FormShow to keep these values.
    preparado_ = true;
}

LineaElegida TFormABMConceptos::Elegida() const
{
    return {int(DM1->SueldosConceptos->fieldByName(q("ID"))->asInteger()), EditUnidades->value(), EditImporte->value()};
}

void TFormABMConceptos::FormShow()
{
    // Without PonerLinea the dialog opens with the proposal of the current concept; after it,
    // loading that proposal would wipe out the line's values.
    if (!preparado_) {
        MostrarGrilla(DBGrid1, DM1->SueldosConceptos);
        ConceptoCambiado();
    }
    // Holds for one showing only, so the next one without PonerLinea starts from the catalogue
    // again.
    preparado_ = false;
    // Runs in both cases: for the basic salary the gross pay replaces even the amount given to
    // PonerLinea.
    if (EsSueldoBasico(DM1->SueldosConceptos->fieldByName(q("CONCEPTO"))->asString()))
        EditImporte->setValue(Bruto);
}

// The amount and units a concept proposes when the user moves to it.
void TFormABMConceptos::ConceptoCambiado()
{
    db::Table *c = DM1->SueldosConceptos;
    const DatosConcepto concepto = ConceptoActual(*DM1);
    LabelCodigo->setText(c->fieldByName(q("CODIGO"))->asString());
    LabelTipo->setText(c->fieldByName(q("TipoDescr"))->asString());
    LabelPorcentaje->setVisible(concepto.porcentual);
    // The amount proposed is set directly below, so the units must not trigger a calculation of
    // their own.
    const QSignalBlocker bloqueo(EditUnidades);
    EditUnidades->setValue(concepto.unidades);
    EditImporte->setValue(EsSueldoBasico(concepto.concepto) ? Bruto : concepto.valor);
}

void TFormABMConceptos::UnidadesCambiadas()
{
    if (DM1->SueldosConceptos->isEmpty())
        return;
    // Overwrites an amount typed by hand, so an amount that departs from the units has to be typed
    // after them.
    EditImporte->setValue(ImportePorUnidades(ConceptoActual(*DM1), EditUnidades->value(), Bruto));
}

void TFormABMConceptos::BtnAgregarClick()
{
    TFormNewConcepto dialogo(this);
    dialogo.Cargar(q("Agregar nuevo concepto"), DatosConcepto{});
    // The concept is written while the dialog is still open, from what is typed at that moment.
    GrabarAlAceptar(dialogo, [&dialogo] { AgregarConcepto(*DM1, dialogo.Datos()); });
    // Done after a cancelled dialog too, so units and amount already typed for the line go back to
    // the concept's proposal.
    MostrarGrilla(DBGrid1, DM1->SueldosConceptos);
    ConceptoCambiado();
}

void TFormABMConceptos::BtnModificarClick()
{
    if (DM1->SueldosConceptos->isEmpty())
        return;
    TFormNewConcepto dialogo(this);
    // Starts from the concept the grid stands on, which is why an empty catalogue returned above.
    dialogo.Cargar(q("Modificar concepto"), ConceptoActual(*DM1));
    GrabarAlAceptar(dialogo, [&dialogo] { ModificarConcepto(*DM1, dialogo.Datos()); });
    MostrarGrilla(DBGrid1, DM1->SueldosConceptos);
    ConceptoCambiado();
}

void TFormABMConceptos::BtnBorrarClick()
{
    db::Table *c = DM1->SueldosConceptos;
    if (c->isEmpty())
        return;
    // Any answer other than Yes leaves the concept in place.
    if (MensajeConfirmacion(q("Está seguro de borrar el concepto ") + c->fieldByName(q("CODIGO"))->asString() + q("?"))
        != int(ui::Answer::Yes))
        return;
    // A failed deletion is reported, and the grid and editors are then refreshed just as after a
    // successful one.
    if (!c->deleteRecord())
        MensajeError(c->lastError().message);
    MostrarGrilla(DBGrid1, DM1->SueldosConceptos);
    ConceptoCambiado();
}
