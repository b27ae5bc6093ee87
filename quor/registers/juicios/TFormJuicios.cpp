/*
 * Shows the lawsuits of one building in a grid, with the current one spelled out in labels below,
 * and passes them to the edit dialog or the printer. The base window does the common work and
 * calls the overrides here for what is particular to lawsuits. Editar fills the one shared dialog
 * from the current row and supplies the function that copies its fields back, so the dialog must
 * exist before anything is edited.
 */
#include "quor/registers/juicios/TFormJuicios.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/registers/juicios/ReporteJuicios.h"
#include "quor/registers/juicios/TFormJuiciosABM.h"

#include "platform/ui/AmountEdit.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

TFormJuicios *FormJuicios = nullptr;

namespace {
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
}

// The table is given as a function, so DM1 is looked up when the base class asks for it. The
// column list names the fields, their headings and, for the code and the amount, a number format.
TFormJuicios::TFormJuicios(QWidget *parent)
    : VentanaPorEdificio(parent, [] { return DM1->Juicios; }, q("Listado de juicios a favor o en contra del consorcio"),
                         {{q("CODIGO"), q("Código"), 0, q("#0")},
                          {q("CARATULA"), q("Carátula")},
                          {q("EXPEDIENTE"), q("Expediente")},
                          {q("JUZGADO"), q("Juzgado y Secretaría")},
                          {q("OBJETO"), q("Objeto")},
                          {q("ESTADO"), q("Estado")},
                          {q("MONTO"), q("Monto"), 0, q("#,##0.00")}},
                         {q("el juicio"), q("CARATULA")}),
      LabelMonto(new QLabel(this)),
      LabelObjeto(new QLabel(this)),
      LabelEstado(new QLabel(this)),
      LabelJuzgado(new QLabel(this)),
      LabelExpediente(new QLabel(this)),
      LabelCaratula(new QLabel(this))
{
    setObjectName(q("FormJuicios"));
    setWindowTitle(q("Juicios"));
    resize(900, 560);
    auto *detalle = new QFormLayout;
    detalle->addRow(q("Monto:"), LabelMonto);
    detalle->addRow(q("Objeto:"), LabelObjeto);
    detalle->addRow(q("Estado:"), LabelEstado);
    detalle->addRow(q("Juzgado/Secretaría:"), LabelJuzgado);
    detalle->addRow(q("Nº Expediente:"), LabelExpediente);
    detalle->addRow(q("Carátula:"), LabelCaratula);
    Columna->addLayout(detalle);
    // The button row belongs to the base class but is placed here, after the details, so that it
    // ends up at the bottom.
    Columna->addLayout(Botones);
}

void TFormJuicios::Actualizar()
{
    // The base class refreshes first, because the labels below read whatever row the table stands
    // on afterwards.
    VentanaPorEdificio::Actualizar();
    db::Table *t = Tabla();
    const auto texto = [t](const char *campo) { return t->fieldByName(q(campo))->asString(); };
    // With no lawsuit the amount is left blank, so that it cannot be taken for a claim of zero.
    LabelMonto->setText(t->isEmpty() ? QString() : FormatearImporte(t->fieldByName(q("MONTO"))->asFloat()));
    LabelObjeto->setText(texto("OBJETO"));
    LabelEstado->setText(texto("ESTADO"));
    LabelJuzgado->setText(texto("JUZGADO"));
    LabelExpediente->setText(texto("EXPEDIENTE"));
    LabelCaratula->setText(texto("CARATULA"));
}

void TFormJuicios::Editar(bool nuevo)
{
    db::Table *t = Tabla();
    TFormJuiciosABM *d = FormJuiciosABM;
    // A new lawsuit starts with empty texts. They must be set even so, because the shared dialog
    // still holds the values of its last use.
    const auto texto = [&](const char *campo) { return nuevo ? QString() : t->fieldByName(q(campo))->asString(); };
    d->LabelABM->setText(nuevo ? q("Agregar nuevo registro") : q("Modificar registro"));
    d->EditCaratula->setText(texto("CARATULA"));
    d->EditObjeto->setText(texto("OBJETO"));
    // Only the text is set here; the dialog refills its list of states when shown and puts this
    // text back.
    d->CBEstado->setEditText(texto("ESTADO"));
    d->EditExpediente->setText(texto("EXPEDIENTE"));
    d->EditJuzgado->setText(texto("JUZGADO"));
    // The input rules come from the MONTO field itself and are taken before the value is set, for
    // new lawsuits too.
    d->EditMonto->takeRulesOf(*t->fieldByName(q("MONTO")));
    d->EditMonto->setValue(nuevo ? 0 : t->fieldByName(q("MONTO"))->asFloat());
    // The dialog's fields are read when this function is called, not now, so it stores what the
    // user has typed by then. CODIGO is not among the fields it sets.
    GrabarAlAceptar(*d, nuevo, [d](db::Table &fila) {
        fila.fieldByName(q("CARATULA"))->setValue(d->EditCaratula->text());
        fila.fieldByName(q("OBJETO"))->setValue(d->EditObjeto->text());
        fila.fieldByName(q("ESTADO"))->setValue(d->CBEstado->currentText());
        fila.fieldByName(q("EXPEDIENTE"))->setValue(d->EditExpediente->text());
        fila.fieldByName(q("JUZGADO"))->setValue(d->EditJuzgado->text());
        fila.fieldByName(q("MONTO"))->setValue(d->EditMonto->value());
    });
}

void TFormJuicios::Imprimir()
{
    ImprimirJuicios(*Tabla(), this);
}
