/*
 * Lets the user pick whom a claim is about and copies that choice into the claim's row. Elegir
 * stores the building name and runs the dialog; FormShow then places the shared DM2 tables on the
 * building, its owners and the claim's present choice. Accepting reads the current rows of those
 * tables, after a second dialog for the sector when the claim concerns a common area. The rows
 * under the grids' cursors are therefore the selection itself. DM2 must exist before either dialog
 * is constructed, because the grids bind to its data sources.
 */
#include "reclamos/TFormSelecProp.h"

#include "reclamos/Apariencia.h"
#include "reclamos/Definitions.h"
#include "reclamos/TDM2.h"

#include "common/ValoresDeFiltro.h"
#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// BtnAceptarClick runs FormSelecSec, so both pointers must be set before a common area can be
// accepted.
TFormSelecProp *FormSelecProp = nullptr;
TFormSelecSec *FormSelecSec = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };


// The stretch goes in first and pushes the buttons to the right. The row has no parent until the
// caller's addLayout takes ownership of it.
QHBoxLayout *Botones(std::initializer_list<QPushButton *> botones)
{
    auto *fila = new QHBoxLayout;
    fila->addStretch();
    for (QPushButton *boton : botones)
        fila->addWidget(boton);
    return fila;
}

QString Texto(db::Table *t, const char *campo)
{
    return t->fieldByName(q(campo))->asString();
}

} // namespace

TFormSelecProp::TFormSelecProp(QWidget *parent)
    : ui::FormBase(ColoresReclamos(), parent),
      LabelEdificio(new QLabel(this)),
      DBGrid1(new ui::DBGrid(DM2->DSPropietarios, {{q("NOMBRE"), q("Nombre"), 30}, {q("UNIDAD"), q("Unidad"), 10}}, this)),
      CheckComunes(new QCheckBox(q("Espacios comunes"), this)),
      BtnAceptar(Boton("Aceptar", "BtnAceptar", this)),
      BtnCancelar(Boton("Cancelar", "BtnCancelar", this))
{
    setWindowTitle(q("Seleccionar propietario"));
    LabelEdificio->setObjectName(q("LabelEdificio"));
    DBGrid1->setObjectName(q("DBGrid1"));
    CheckComunes->setObjectName(q("CheckComunes"));
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(LabelEdificio);
    columna->addWidget(DBGrid1, 1);
    columna->addWidget(CheckComunes);
    columna->addLayout(Botones({BtnAceptar, BtnCancelar}));
    resize(460, 420);

    connect(BtnAceptar, &QPushButton::clicked, this, &TFormSelecProp::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    // A click on column 0 sorts by name; a click on the other column clears the index name, which
    // is also how FormShow starts out.
    connect(DBGrid1->horizontalHeader(), &QHeaderView::sectionClicked, this,
            [](int columna) { DM2->Propietarios->setIndexName(columna == 0 ? q("byNombre") : QString()); });
}

bool TFormSelecProp::Elegir(const QString &edificio)
{
    edificio_ = edificio;
    return exec() == QDialog::Accepted;
}

// The order matters: the building must be located by name before its COD can form the owners'
// filter, and the filter must be on before an owner is looked up.
void TFormSelecProp::FormShow()
{
    LabelEdificio->setText(edificio_);
    db::Table *edificios = DM2->Edificios;
    db::Table *propietarios = DM2->Propietarios;
    db::Table *reclamos = DM2->Reclamos;
    edificios->setIndexName(q("byNombre"));
    edificios->findKey({edificio_});
    // The empty index name makes the later findKey by PROPIETARI search on the owner's code
    // instead of the name.
    propietarios->setIndexName(QString());
    propietarios->setFilter(q("EDIFICIO = %1").arg(NumeroDeFiltro(edificios->fieldByName(q("COD"))->asInteger())));
    propietarios->setFiltered(true);
    // The text in NAMEPROP is the only mark of a common-area claim; PROPIETARI holds a number in
    // both cases.
    const bool comun = Texto(reclamos, "NAMEPROP") == EspaciosComunes;
    CheckComunes->setChecked(comun);
    if (comun) {
        DM2->Comunes->setIndexName(q("bySector"));
        DM2->Comunes->findKey({Texto(reclamos, "UNIDAD")});
        // A common-area claim keeps its owner only as a name in CONTACTO, so the search needs the
        // name index, and findNearest settles for a close row when the name has no exact match.
        propietarios->setIndexName(q("byNombre"));
        propietarios->findNearest({Texto(reclamos, "CONTACTO")});
    } else if (reclamos->state() == db::Table::State::Insert || !propietarios->findKey({reclamos->fieldByName(q("PROPIETARI"))->asFloat()})) {
        propietarios->first();
    }
}

void TFormSelecProp::FormHide()
{
    for (db::Table *t : {DM2->Propietarios, DM2->Comunes, DM2->Edificios})
        t->setIndexName(QString());
}

void TFormSelecProp::BtnAceptarClick()
{
    const bool comun = CheckComunes->isChecked();
    // Cancelling the sector dialog leaves this one open with nothing copied.
    if (comun && FormSelecSec->exec() != QDialog::Accepted)
        return;
    copiar(comun);
    accept();
}

// Into the claim: the owner, or the common area with the owner as contact; the owner's hours.
void TFormSelecProp::copiar(bool comun)
{
    db::Table *reclamos = DM2->Reclamos;
    db::Table *propietarios = DM2->Propietarios;
    // A claim in Browse is put into edit first; one already in Edit or Insert takes the values
    // directly. Nothing is posted here.
    if (reclamos->state() == db::Table::State::Browse && !reclamos->edit()) {
        MensajeErr(reclamos->lastError().message);
        return;
    }
    const auto poner = [reclamos](const char *campo, const QVariant &valor) { reclamos->fieldByName(q(campo))->setValue(valor); };
    if (comun) {
        // PROPIETARI receives the area's code here and the owner's code in the other branch, so it
        // can only be interpreted together with NAMEPROP.
        poner("PROPIETARI", DM2->Comunes->fieldByName(q("CODIGO"))->asFloat());
        poner("NAMEPROP", EspaciosComunes);
        poner("UNIDAD", Texto(DM2->Comunes, "SECTOR"));
        // The null value replaces the phone that an earlier choice of owner may have left.
        poner("TELEFONO", QVariant());
        poner("CONTACTO", Texto(propietarios, "NOMBRE"));
    } else {
        poner("PROPIETARI", propietarios->fieldByName(q("COD"))->asFloat());
        poner("NAMEPROP", Texto(propietarios, "NOMBRE"));
        poner("UNIDAD", Texto(propietarios, "UNIDAD"));
        poner("TELEFONO", Texto(propietarios, "TELEFONO"));
    }
    poner("HORARIO", Texto(propietarios, "HORARIO"));
}

// Accepting does no work of its own: the sector chosen is the current row of Comunes, which
// TFormSelecProp::copiar reads afterwards.
TFormSelecSec::TFormSelecSec(QWidget *parent)
    : ui::FormBase(ColoresReclamos(), parent),
      DBGrid1(new ui::DBGrid(DM2->DSComunes, {{q("SECTOR"), q("Sector"), 30}}, this)),
      BtnOK(Boton("OK", "BtnOK", this)),
      BtnCancelar(Boton("Cancelar", "BtnCancelar", this))
{
    setWindowTitle(q("Espacios Comunes"));
    DBGrid1->setObjectName(q("DBGrid1"));
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(new QLabel(q("Seleccionar el sector:"), this));
    columna->addWidget(DBGrid1, 1);
    columna->addLayout(Botones({BtnOK, BtnCancelar}));
    connect(BtnOK, &QPushButton::clicked, this, &QDialog::accept);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}
