/*
 * Shows the table of tasks with their four category amounts in a grid, lets a row be added,
 * changed or deleted, and loads a pay scale from a file in the data folder. Adding and changing
 * share one dialog, which writes to `DM1->Tareas` only when it is accepted. Changing and deleting
 * act on that table's current row, so `DM1` must be ready before the form is shown. After each of
 * these operations the table is handed to `MostrarGrilla` again, whether or not it succeeded.
 */
#include "quor/registers/encargados/TFormTareas.h"

#include "common/GrabacionIncierta.h"
#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/MessageBox.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/reglas/ErrorRegistro.h"
#include "quor/registers/Controles.h"
#include "quor/registers/MostrarGrilla.h"
#include "quor/registers/encargados/EscalaDeTareas.h"
#include "quor/registers/encargados/ReglasEncargados.h"
#include "quor/registers/encargados/TFormABMTareas.h"

#include <QDoubleSpinBox>
#include <QFile>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

namespace {
// Decodes the literals as UTF-8, so accented captions such as "Código" come out whole.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
} // namespace

TFormTareas::TFormTareas(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      DBGrid1(new ui::DBGrid(this)),
      LabelActualizacion(new QLabel(this)),
      LabelResolucion(new QLabel(this)),
      Button1(new QPushButton(q("Agregar"), this)),
      Button2(new QPushButton(q("Modificar"), this)),
      Button3(new QPushButton(q("Borrar"), this)),
      SpeedButton1(new QPushButton(q("Actualizar"), this)),
      StatusBar1(new QStatusBar(this))
{
    setObjectName(q("FormTareas"));
    setWindowTitle(q("Tareas asignadas a los encargados"));
    resize(860, 520);
    auto *titulo = new QLabel(q("Tareas asignadas a los encargados"), this);
    titulo->setStyleSheet(q("font-weight: bold"));
    setTitlePanel(titulo);
    const QString importe = q("#,##0.00");
    // The amount columns take the field names CAT1 to CAT4, the same ones `Editar` builds from a
    // number; renaming a field means changing both places.
    DBGrid1->setColumns({{q("CODIGO"), q("Código"), 0, q("#0")},
                         {q("DESCRIPCION"), q("Tarea")},
                         {q("CAT1"), q("Categoría 1"), 0, importe},
                         {q("CAT2"), q("Categoría 2"), 0, importe},
                         {q("CAT3"), q("Categoría 3"), 0, importe},
                         {q("CAT4"), q("Categoría 4"), 0, importe}});
    auto *escala = new QFormLayout;
    escala->addRow(q("Actualización:"), LabelActualizacion);
    escala->addRow(q("Resolución:"), LabelResolucion);
    auto *botones = FilaDeBotones({Button1, Button2, Button3}, {SpeedButton1});
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addLayout(escala);
    columna->addWidget(DBGrid1, 1);
    columna->addLayout(botones);
    columna->addWidget(StatusBar1);
    ui::declareCommand(Button1, ui::Command::AddsRow);
    connect(Button1, &QPushButton::clicked, this, &TFormTareas::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormTareas::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TFormTareas::Button3Click);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormTareas::SpeedButton1Click);
}

// The widgets were created with this form as parent, so Qt deletes them with it.
TFormTareas::~TFormTareas() = default;

void TFormTareas::FormShow()
{
    MostrarGrilla(DBGrid1, DM1->Tareas);
    // The two headings come from the scale file, not from the table: without the file they stay as
    // they are, while the grid still shows the tasks.
    const QString archivo = ArchivoTareas(DirDatos);
    if (!QFile::exists(archivo))
        return;
    try {
        const EscalaDeTareas escala = EscalaDeTareas::LeerArchivo(archivo);
        LabelActualizacion->setText(escala.actualizacion);
        LabelResolucion->setText(escala.resolucion);
    } catch (const ErrorRegistro &) {
        // A scale that cannot be read is reported when it is imported.
    }
}

void TFormTareas::Editar(bool nueva)
{
    // Changing needs a current row, so with an empty table it ends here without opening the
    // dialog.
    db::Table *t = DM1->Tareas;
    if (!nueva && t->isEmpty())
        return;
    TFormABMTareas dialogo(this);
    dialogo.LabelTitulo->setText(nueva ? q("Agregar una nueva tarea") : q("Modificar tarea"));
    dialogo.EditDesc->setText(nueva ? QString() : t->fieldByName(q("DESCRIPCION"))->asString());
    // The boxes count from 0 and the fields from 1: `EditCat[0]` holds CAT1 and `EditCat[3]` holds
    // CAT4.
    for (int i = 0; i < 4; ++i)
        dialogo.EditCat[i]->setValue(nueva ? 0 : t->fieldByName(q("CAT") + QString::number(i + 1))->asFloat());
    // A task the data folder did not store keeps the dialog with what was typed.
    dialogo.acceptGate().setAction([t, nueva, &dialogo]() -> ui::Refusal {
        // The row is opened only on acceptance, so leaving the dialog by its cancel path has not
        // touched the table.
        const bool empezado = nueva ? t->append() : t->edit();
        if (empezado) {
            // Only a new task gets a code, worked out afresh at each attempt; a changed task keeps
            // its own.
            if (nueva)
                t->fieldByName(q("CODIGO"))->setValue(CodigoNuevaTarea(*t));
            t->fieldByName(q("DESCRIPCION"))->setValue(dialogo.EditDesc->text());
            for (int i = 0; i < 4; ++i)
                t->fieldByName(q("CAT") + QString::number(i + 1))->setValue(dialogo.EditCat[i]->value());
        }
        if (empezado && t->post())
            return {};
        // The reason is put together before `cancel()`, while the table's last error is still that
        // of the failed append, edit or post.
        const QString motivo = QueSeSabeDeLaGrabacion(*t->database(), q("la tarea"), q("No se pudo grabar la tarea:")) + q("\r")
                               + t->lastError().message;
        // Drops the unfinished row so that another acceptance can start again with `append()` or
        // `edit()`.
        t->cancel();
        return {motivo};
    });
    // The action holds `dialogo` by reference, which is sound because `exec()` returns before the
    // dialog goes out of scope.
    dialogo.exec();
    MostrarGrilla(DBGrid1, DM1->Tareas);
}

void TFormTareas::Button1Click()
{
    Editar(true);
}

void TFormTareas::Button2Click()
{
    Editar(false);
}

void TFormTareas::Button3Click()
{
    db::Table *t = DM1->Tareas;
    if (MensajeConfirmacion(q("¿Está seguro de querer borrar este registro?")) != int(ui::Answer::Yes))
        return;
    // With an empty table nothing is deleted and nothing is told.
    if (!t->isEmpty() && !t->deleteRecord())
        MensajeError(q("No se pudo borrar la tarea:\r") + t->lastError().message);
    MostrarGrilla(DBGrid1, DM1->Tareas);
}

// Nothing of a scale with a line that cannot be read is applied, and "Terminado." says the
// import went through.
void TFormTareas::SpeedButton1Click()
{
    const QString archivo = ArchivoTareas(DirDatos);
    if (!QFile::exists(archivo)) {
        MensajeAdvertencia(q("No se encontró el archivo \"Tareas.dat\"."));
        return;
    }
    // Removes the "Terminado." of an earlier import, which would otherwise still be showing if
    // this one fails.
    StatusBar1->clearMessage();
    CursorEspera(true);
    try {
        const EscalaDeTareas escala = EscalaDeTareas::LeerArchivo(archivo);
        // A scale without a heading leaves the labels with what they showed before.
        if (escala.tieneEncabezado) {
            LabelActualizacion->setText(escala.actualizacion);
            LabelResolucion->setText(escala.resolucion);
        }
        escala.Aplicar(*DM1);
        CursorEspera(false);
        StatusBar1->showMessage(q("Terminado."));
    } catch (const ErrorRegistro &e) {
        // The wait cursor is taken off before the message opens, as the user has to answer it.
        CursorEspera(false);
        MensajeError(e.mensaje());
    }
    // Reached after success and after a reported failure alike, so the grid follows what the table
    // holds.
    MostrarGrilla(DBGrid1, DM1->Tareas);
}
