/*
 * Edits the two-level list of problem types, problems in one grid and sub-problems in the other.
 * Both levels are rows with a PADRE field: 0 marks a problem, and a sub-problem carries the CODIGO
 * of its problem. Showing the form filters the data module's shared Problemas table down to
 * problems, and hiding it lifts the filter and reloads the list, so the two handlers must stay a
 * pair. Adding and changing go through Agregar and Modificar for both levels, while deletion has
 * its own code for each.
 */
#include "reclamos/TFormProblemas.h"

#include "reclamos/Apariencia.h"
#include "reclamos/Definitions.h"
#include "reclamos/TDM2.h"

#include "platform/db/Table.h"
#include "platform/db/storage/Transaction.h"
#include "platform/ui/DBGrid.h"
#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/InputBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <array>

TFormProblemas *FormProblemas = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
const QString SoloProblemas = QStringLiteral("PADRE = 0");


// Appends a row to `tabla` with `descripcion` under `padre`; the data module numbers it.
bool Agregar(db::Table &tabla, const QString &descripcion, qint64 padre)
{
    // The chain stops at the first step that fails, so post is reached only with both fields set.
    const bool hecho = tabla.append() && tabla.fieldByName(q("PADRE"))->setValue(padre)
        && tabla.fieldByName(q("DESCRIPCION"))->setValue(descripcion) && tabla.post();
    if (!hecho) {
        // The error is read before cancel, so that the message is about the step that failed.
        MensajeErr(tabla.lastError().message);
        tabla.cancel();
    }
    return hecho;
}

// Asks for the new text of the current row and saves it when it changed.
void Modificar(db::Table &tabla, const QString &caption)
{
    if (tabla.isEmpty())
        return;
    const QString actual = tabla.fieldByName(q("DESCRIPCION"))->asString();
    const std::optional<QString> texto = ui::InputBox::ask(caption, q("Descripción:"), actual);
    // No value means the box was cancelled; unchanged text returns before the row is put in edit
    // mode.
    if (!texto || *texto == actual)
        return;
    if (!tabla.edit() || !tabla.fieldByName(q("DESCRIPCION"))->setValue(*texto) || !tabla.post()) {
        MensajeErr(tabla.lastError().message);
        tabla.cancel();
    }
}

} // namespace

// DM2 must exist before this form is built, because the grids take their data sources from it
// here.
TFormProblemas::TFormProblemas(QWidget *parent)
    : ui::FormBase(ColoresReclamos(), parent),
      GridProblemas(new ui::DBGrid(DM2->DSProblemas, {{q("DESCRIPCION"), q("Descripción"), 35}}, this)),
      GridSubproblemas(new ui::DBGrid(DM2->DSSubproblemas, {{q("DESCRIPCION"), q("Descripción"), 35}}, this)),
      BtnAgregar(Boton("Agregar", "BtnAgregar", this)),
      BtnModificar(Boton("Modificar", "BtnModificar", this)),
      BtnBorrar(Boton("Borrar", "BtnBorrar", this)),
      BtnAgregarSub(Boton("Agregar", "BtnAgregarSub", this)),
      BtnModificarSub(Boton("Modificar", "BtnModificarSub", this)),
      BtnBorrarSub(Boton("Borrar", "BtnBorrarSub", this))
{
    setWindowTitle(q("Tipos de problemas"));
    GridProblemas->setObjectName(q("GridProblemas"));
    GridSubproblemas->setObjectName(q("GridSubproblemas"));
    for (ui::DBGrid *grilla : {GridProblemas, GridSubproblemas})
        grilla->setReadOnly(true);

    auto *g = new QGridLayout;
    g->addWidget(new QLabel(q("Problemas"), this), 0, 0);
    g->addWidget(new QLabel(q("Sub problemas"), this), 0, 1);
    g->addWidget(GridProblemas, 1, 0);
    g->addWidget(GridSubproblemas, 1, 1);
    // Each pass puts three buttons in row 2, under the grid of the same column: column 0 serves
    // problems and column 1 sub-problems.
    for (auto [columna, botones] : {std::pair{0, std::array{BtnAgregar, BtnModificar, BtnBorrar}},
                                    std::pair{1, std::array{BtnAgregarSub, BtnModificarSub, BtnBorrarSub}}}) {
        auto *fila = new QHBoxLayout;
        for (QPushButton *boton : botones)
            fila->addWidget(boton);
        fila->addStretch();
        g->addLayout(fila, 2, columna);
    }
    auto *encabezado = new QHBoxLayout;
    encabezado->addWidget(PanelDegradado(q("Tipos de problemas"), this), 1);
    encabezado->addWidget(EnlaceCerrar(this));
    auto *columna = new QVBoxLayout(this);
    columna->addLayout(encabezado);
    columna->addLayout(g, 1);

    ui::declareCommand(BtnAgregar, ui::Command::AddsRow);
    connect(BtnAgregar, &QPushButton::clicked, this, &TFormProblemas::BtnAgregarClick);
    connect(BtnModificar, &QPushButton::clicked, this, &TFormProblemas::BtnModificarClick);
    connect(BtnBorrar, &QPushButton::clicked, this, &TFormProblemas::BtnBorrarClick);
    ui::declareCommand(BtnAgregarSub, ui::Command::AddsRow);
    connect(BtnAgregarSub, &QPushButton::clicked, this, &TFormProblemas::BtnAgregarSubClick);
    connect(BtnModificarSub, &QPushButton::clicked, this, &TFormProblemas::BtnModificarSubClick);
    connect(BtnBorrarSub, &QPushButton::clicked, this, &TFormProblemas::BtnBorrarSubClick);
}

void TFormProblemas::FormShow()
{
    DM2->Problemas->setFilter(SoloProblemas);
    DM2->Problemas->setFiltered(true);
    DM2->Problemas->first();
}

void TFormProblemas::FormHide()
{
    // The filter is lifted before CargarProblemas, so that it does not run with the table cut down
    // to problems.
    DM2->Problemas->setFiltered(false);
    DM2->Problemas->setFilter(QString());
    DM2->CargarProblemas();
}

void TFormProblemas::BtnAgregarClick()
{
    const std::optional<QString> texto = ui::InputBox::ask(q("Agregar problema"), q("Descripción:"));
    // Parent 0 makes the row a problem, which the form's filter lets through. The move to the last
    // row happens only when the new one was saved.
    if (texto && !texto->isEmpty() && Agregar(*DM2->Problemas, *texto, 0))
        DM2->Problemas->last();
}

void TFormProblemas::BtnModificarClick()
{
    Modificar(*DM2->Problemas, q("Modificar problema"));
}

// The problem goes with its sub-problems, all or nothing; claims keep the codes.
void TFormProblemas::BtnBorrarClick()
{
    db::Table &problemas = *DM2->Problemas;
    db::Table &subproblemas = *DM2->Subproblemas;
    if (problemas.isEmpty()
        || MensajeSiNo(q("¿Está seguro de borrar este registro? (Se borrarán los sub problemas asociados)")) != ui::Answer::Yes)
        return;
    // Sub-problems go first, while their problem is still the current row. The loop deletes every
    // row Subproblemas shows, so it relies on that table being limited to the current problem:
    // with three sub-problems it deletes three times, finds the table empty and goes on to the
    // problem. A deletion that fails hands its error out through falla before returning false,
    // which also ends the loop.
    const db::Error error = db::Transaction::run(*problemas.database(), [&](db::Error &falla) {
        while (!subproblemas.isEmpty())
            if (!subproblemas.deleteRecord()) {
                falla = subproblemas.lastError();
                return false;
            }
        if (problemas.deleteRecord())
            return true;
        falla = problemas.lastError();
        return false;
    });
    if (!error.message.isEmpty())
        MensajeErr(error.message);
}

void TFormProblemas::BtnAgregarSubClick()
{
    db::Table &problemas = *DM2->Problemas;
    if (problemas.isEmpty())
        return;
    const std::optional<QString> texto = ui::InputBox::ask(q("Agregar sub problema"), q("Descripción:"));
    // The parent is the code of the current problem: with CODIGO 7 current, the new row gets PADRE
    // 7.
    if (texto && !texto->isEmpty())
        Agregar(*DM2->Subproblemas, *texto, problemas.fieldByName(q("CODIGO"))->asInteger());
}

void TFormProblemas::BtnModificarSubClick()
{
    Modificar(*DM2->Subproblemas, q("Modificar sub problema"));
}

void TFormProblemas::BtnBorrarSubClick()
{
    db::Table &subproblemas = *DM2->Subproblemas;
    // The test for an empty table comes first, so no question appears when there is no row to
    // delete.
    if (subproblemas.isEmpty() || MensajeSiNo(q("¿Está seguro de borrar este registro?")) != ui::Answer::Yes)
        return;
    if (!subproblemas.deleteRecord())
        MensajeErr(subproblemas.lastError().message);
}
