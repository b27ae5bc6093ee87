/*
 * Edits the notes kept for the owner of the current claim. FormShow() copies the claim's data to
 * the labels and puts Antecedentes in edit or insert state, so the bound memo can be typed in at
 * once. BtnAceptarClick() sets the key and posts; FormClose() cancels whatever is still pending.
 * The current row of DM2->Reclamos must not move while the dialog is open, because both showing
 * and accepting read the owner from it.
 */
#include "reclamos/TFormAntecedentes.h"

#include "reclamos/Apariencia.h"
#include "reclamos/Definitions.h"
#include "reclamos/TDM2.h"

#include "platform/db/Table.h"
#include "platform/ui/DBMemo.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormAntecedentes *FormAntecedentes = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Makes an empty, named label; FormShow() gives it its text.
QLabel *Dato(const char *nombre, QWidget *padre)
{
    auto *dato = new QLabel(padre);
    dato->setObjectName(q(nombre));
    return dato;
}

} // namespace

TFormAntecedentes::TFormAntecedentes(QWidget *parent)
    : ui::FormBase(ColoresReclamos(), parent),
      LabelEdificio(Dato("LabelEdificio", this)),
      LabelUnidad(Dato("LabelUnidad", this)),
      LabelPropietario(Dato("LabelPropietario", this)),
      LabelTelefono(Dato("LabelTelefono", this)),
      DBMemo1(new ui::DBMemo(DM2->DSAntecendentes, q("ANTECEDENT"), this)),
      BtnAceptar(new QPushButton(q("Aceptar"), this)),
      BtnCancelar(new QPushButton(q("Cancelar"), this))
{
    setWindowTitle(q("Antecedentes"));
    BtnAceptar->setObjectName(q("BtnAceptar"));
    BtnCancelar->setObjectName(q("BtnCancelar"));
    auto *datos = new QFormLayout;
    datos->addRow(q("Edificio:"), LabelEdificio);
    datos->addRow(q("Unidad:"), LabelUnidad);
    datos->addRow(q("Propietario:"), LabelPropietario);
    datos->addRow(q("Teléfono:"), LabelTelefono);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDegradado(q("Antecedentes de la unidad"), this));
    columna->addLayout(datos);
    columna->addWidget(DBMemo1, 1);
    columna->addLayout(botones);
    resize(520, 420);

    connect(BtnAceptar, &QPushButton::clicked, this, &TFormAntecedentes::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormAntecedentes::FormShow()
{
    db::Table &reclamos = *DM2->Reclamos;
    const auto texto = [&reclamos](const char *campo) { return reclamos.fieldByName(q(campo))->asString(); };
    LabelEdificio->setText(texto("EDIFICIO"));
    LabelUnidad->setText(texto("UNIDAD"));
    LabelPropietario->setText(texto("NAMEPROP"));
    LabelTelefono->setText(texto("TELEFONO"));
    db::Table &antecedentes = *DM2->Antecedentes;
    // The notes are found by the claim's PROPIETARI value. An owner with notes has that row opened
    // for editing; one without gets a new row, which is not written until it is posted.
    const bool hay = antecedentes.findKey({reclamos.fieldByName(q("PROPIETARI"))->asFloat()});
    if (!(hay ? antecedentes.edit() : antecedentes.append()))
        MensajeErr(antecedentes.lastError().message);
}

void TFormAntecedentes::BtnAceptarClick()
{
    db::Table &antecedentes = *DM2->Antecedentes;
    // A row just appended has no owner yet, so the key must be set before the post. For a row
    // found by FormShow() this writes the same value again.
    antecedentes.fieldByName(q("PROPIETARI"))->setValue(DM2->Reclamos->fieldByName(q("PROPIETARI"))->asFloat());
    // A failed post leaves the dialog open, with the text still in the memo.
    if (!antecedentes.post()) {
        MensajeErr(antecedentes.lastError().message);
        return;
    }
    accept();
}

// Closing by any other path than "Aceptar" drops what was typed.
void TFormAntecedentes::FormClose()
{
    DM2->Antecedentes->cancel();
}
