/*
 * Maintains the list of periods: adding, editing, deleting, filtering and making one the current
 * period of its building. The grid edits the shared Periodos table directly, and the window
 * follows that table's signals: a change of state switches the grid between reading and typing,
 * and a change of row moves the Edificios cursor to the matching building. Saving is where care is
 * needed, because a changed period number may have to be carried into the ledger. BtnEditarClick
 * therefore remembers the old number, and BtnAceptarClick compares it with the new one to choose
 * between a plain save and a renumbering.
 */
#include "quor/accounting/ventanasperiodos/TFormPeriodos.h"

#include "platform/db/DataSource.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DBNavigator.h"
#include "platform/ui/MessageBox.h"
#include "quor/accounting/periodos/RenumeracionDePeriodo.h"
#include "quor/foundation/datos/ReglaDeBotones.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/GrabarOAvisar.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/Controles.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormPeriodos *FormPeriodos = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Field of the current Periodos row; during an edit it gives the value being typed, not the stored
// one.
db::Field *P(const char *campo)
{
    return DM1->Periodos->fieldByName(q(campo));
}

QPushButton *Boton(const char *texto, const char *nombre)
{
    auto *boton = new QPushButton(q(texto));
    boton->setObjectName(q(nombre));
    return boton;
}

QPushButton *Enlace(const char *texto)
{
    auto *enlace = new QPushButton(q(texto));
    enlace->setFlat(true);
    return enlace;
}

// Any answer other than Yes counts as a refusal.
bool Confirmado(const char *texto)
{
    return MensajeConfirmacion(q(texto)) == int(ui::Answer::Yes);
}

} // namespace

TFormPeriodos::TFormPeriodos(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelEdificio(new QLabel),
      LabelPeriodoActual(new QLabel),
      DBGrid1(new ui::DBGrid(DM1->DSPeriodos,
                             {{q("Edificio"), q("Edificio"), 8},
                              {q("Periodo"), q("Periodo"), 8},
                              {q("Descripcion"), q("Descripción"), 30},
                              {q("Cierre"), q("Cierre"), 12}},
                             this)),
      DBNavigator1(new ui::DBNavigator(DM1->DSPeriodos, this)),
      BtnAgregar(Boton("Agregar", "BtnAgregar")),
      BtnEditar(Boton("Editar", "BtnEditar")),
      BtnBorrar(Boton("Borrar", "BtnBorrar")),
      BtnAceptar(Boton("Aceptar", "BtnAceptar")),
      BtnCancelar(Boton("Cancelar", "BtnCancelar")),
      LabelAsignar(Enlace("Asignar al edificio")),
      LabelEnCurso(Enlace("Ver períodos en curso")),
      LabelTodos(Enlace("Ver todos"))
{
    setWindowTitle(q("Contabilidad"));
    QLabel *titulo = PanelDeTitulo(this, q("Lista de Períodos"));
    resize(700, 560);

    auto *edificio = new QFormLayout;
    edificio->addRow(q("Edificio:"), LabelEdificio);
    edificio->addRow(q("Período actual:"), LabelPeriodoActual);
    auto *enlaces = new QHBoxLayout;
    enlaces->addWidget(DBNavigator1);
    enlaces->addStretch();
    for (QPushButton *enlace : {LabelAsignar, LabelEnCurso, LabelTodos})
        enlaces->addWidget(enlace);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addWidget(DBGrid1, 1);
    columna->addLayout(enlaces);
    columna->addLayout(edificio);
    columna->addLayout(FilaDeBotones({BtnAgregar, BtnEditar, BtnBorrar, BtnAceptar, BtnCancelar}));

    connect(BtnAgregar, &QPushButton::clicked, this, &TFormPeriodos::BtnAgregarClick);
    connect(BtnEditar, &QPushButton::clicked, this, &TFormPeriodos::BtnEditarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormPeriodos::BtnBorrarClick);
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormPeriodos::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &TFormPeriodos::BtnCancelarClick);
    connect(LabelAsignar, &QPushButton::clicked, this, &TFormPeriodos::AsignarAlEdificio);
    connect(LabelEnCurso, &QPushButton::clicked, this, &TFormPeriodos::VerEnCurso);
    connect(LabelTodos, &QPushButton::clicked, this, &TFormPeriodos::VerTodos);
    // During an edit a double click must not call BtnEditarClick again: it would overwrite the
    // remembered number with the one being typed.
    connect(DBGrid1, &QAbstractItemView::doubleClicked, this, [this] {
        if (!editando())
            BtnEditarClick();
    });
    connect(DM1->DSPeriodos, &db::DataSource::stateChanged, this, [this] {
        if (isVisible())
            cambioDeEstado();
    });
    connect(DM1->DSPeriodos, &db::DataSource::dataChanged, this, [this](db::Field *campo) {
        if (!campo && isVisible())
            mostrarEdificio();
    });
    // The guard gets the same routine as the accept button, so a save it asks for also goes
    // through the renumbering question.
    guardEdits(DM1->DSPeriodos, [this] { BtnAceptarClick(); });
}

void TFormPeriodos::FormShow()
{
    DM1->Periodos->first();
    // Paired with soltar in FormHide, with the same source and window.
    DM1->Botones->adjuntar(DM1->DSPeriodos, this);
    // The signal handlers do nothing while the window is hidden, so grid and labels are brought up
    // to date by hand here.
    cambioDeEstado();
    mostrarEdificio();
}

void TFormPeriodos::FormHide()
{
    DM1->Botones->soltar(DM1->DSPeriodos, this);
    // Periodos is shared, so the filter of open periods must not outlive this window.
    VerTodos();
}

bool TFormPeriodos::editando() const
{
    const db::Table::State estado = DM1->Periodos->state();
    return estado == db::Table::State::Edit || estado == db::Table::State::Insert;
}

// The grid takes typing only while a row is being added or edited, and looks it.
void TFormPeriodos::cambioDeEstado()
{
    const bool edicion = editando();
    DBGrid1->setReadOnly(!edicion);
    QPalette colores = DBGrid1->palette();
    // The colours come from the window's palette, not the grid's, so what one change of state sets
    // does not feed into the next.
    colores.setColor(QPalette::Base, edicion ? palette().color(QPalette::Active, QPalette::Base)
                                             : palette().color(QPalette::Inactive, QPalette::Mid));
    DBGrid1->setPalette(colores);
}

// The buildings table follows the period's building, as the other windows read it.
void TFormPeriodos::mostrarEdificio()
{
    // Without a matching building the current period is left blank, since the Edificios cursor
    // would then be on some unrelated row.
    const bool hay = ubicarEdificio();
    LabelEdificio->setText(P("EdificioName")->asString());
    LabelPeriodoActual->setText(hay ? DM1->Edificios->fieldByName(q("PERIODO"))->asString() : QString());
}

bool TFormPeriodos::ubicarEdificio()
{
    // The empty test comes first so that no field is read without a row. A successful call has a
    // side effect its callers rely on: the building becomes the current row of Edificios.
    return !DM1->Periodos->isEmpty() && DM1->Edificios->locate(q("COD"), {P("Edificio")->value()});
}

void TFormPeriodos::BtnAgregarClick()
{
    if (!DM1->Periodos->append())
        MensajeError(DM1->Periodos->lastError().message);
}

void TFormPeriodos::BtnEditarClick()
{
    if (DM1->Periodos->isEmpty())
        return;
    // Taken before edit() opens the row, while the fields still hold the stored numbers.
    EdificioAnterior = int(P("Edificio")->asInteger());
    PeriodoAnterior = int(P("Periodo")->asInteger());
    if (!DM1->Periodos->edit())
        MensajeError(DM1->Periodos->lastError().message);
}

void TFormPeriodos::BtnBorrarClick()
{
    // An empty list is passed over in silence; a message appears only when the table refuses the
    // deletion.
    if (!DM1->Periodos->isEmpty() && !DM1->Periodos->deleteRecord())
        MensajeError(DM1->Periodos->lastError().message);
}

void TFormPeriodos::BtnCancelarClick()
{
    DM1->Periodos->cancel();
}

void TFormPeriodos::BtnAceptarClick()
{
    db::Table &periodos = *DM1->Periodos;
    // Read before saving, as the renumbering needs the new number together with the remembered
    // one.
    const int edificio = int(P("Edificio")->asInteger()), nuevo = int(P("Periodo")->asInteger());
    // A text an edit could not take is told by the edit now, not from inside the renumbering's
    // transaction, and nothing is asked meanwhile.
    if (editando() && !periodos.inputAccepted())
        return;
    // A plain save is enough for a new row or an unchanged number: with 12 remembered and 12 in
    // the field, only the row is written. Changing 12 to 13 goes on to the question below. When
    // nothing is being edited, nothing happens.
    if (periodos.state() != db::Table::State::Edit || nuevo == PeriodoAnterior) {
        if (editando())
            GrabarOAvisar(periodos);
        return;
    }
    // The movements move with the number in the same transaction as the row, so the ledger and
    // the list of periods never disagree.
    if (Confirmado("¿Desea modificar los registros contables asociados al período modificado?")) {
        CursorEspera(true);
        db::Error error;
        const bool hecho = RenumerarPeriodo(*DM1, edificio, PeriodoAnterior, nuevo, error);
        // Restored before either message box, so the user does not answer under a wait cursor.
        CursorEspera(false);
        if (!hecho) {
            MensajeError(error.message);
            // Leaves before the building is touched: it must not be offered a number the ledger
            // did not take.
            return;
        }
        MensajeInformacion(q("Terminado"));
    } else if (!GrabarOAvisar(periodos)) {
        // Reached when the user declines to change the ledger and the row alone cannot be saved;
        // the building question is skipped here too.
        return;
    }
    // The building still holds the old number. If its PERIODO is 12 and the period has just become
    // 13, the user may point it to 13; a building whose current period is another one is not asked
    // about.
    if (ubicarEdificio() && DM1->Edificios->fieldByName(q("PERIODO"))->asInteger() == PeriodoAnterior
        && Confirmado("¿Desea asignar este período al consorcio a partir de ahora?"))
        AsignarAlEdificio();
}

void TFormPeriodos::AsignarAlEdificio()
{
    db::Table &edificios = *DM1->Edificios;
    // Locating comes first, because edit() works on the current row and would otherwise open the
    // wrong building.
    if (!ubicarEdificio() || !edificios.edit())
        return;
    edificios.fieldByName(q("PERIODO"))->setValue(P("Periodo")->value());
    if (!GrabarOAvisar(edificios)) {
        // Drops the pending change, so the shared buildings table is not left in edit state after
        // a failed save.
        edificios.cancel();
        return;
    }
    // Shows the new number in the label before the message box appears.
    mostrarEdificio();
    MensajeInformacion(q("El período %1 ha sido asignado\ral edificio %2.")
                           .arg(P("Descripcion")->asString(), edificios.fieldByName(q("NOMBRE"))->asString()));
}

// A period is open while it has no closing date; dates before 2001 stand for none.
void TFormPeriodos::VerEnCurso()
{
    // The condition is in place before the filter is switched on, so the list goes straight to the
    // open periods.
    DM1->Periodos->setFilter(q("(Cierre = '') or (Cierre < '01/01/2001')"));
    DM1->Periodos->setFiltered(true);
}

void TFormPeriodos::VerTodos()
{
    // Switched off before its text is cleared, so the list is never filtered by an empty
    // condition.
    DM1->Periodos->setFiltered(false);
    DM1->Periodos->setFilter(QString());
}
