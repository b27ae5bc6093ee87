/*
 * Asks for the description of a new period and hands it back to the caller. Pedir fills the labels
 * and the proposal anew on each call, so one dialog can serve many closings, then blocks until the
 * user decides. The accept button goes through a check first, while cancelling ends the dialog
 * directly and yields no value.
 */
#include "quor/accounting/ventanasperiodos/TFormNewDesc.h"

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/UtilesPeriodos.h"
#include "quor/registers/Controles.h"

#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormNewDesc *FormNewDesc = nullptr;

TFormNewDesc::TFormNewDesc(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelEdificio(new QLabel),
      LabelAnterior(new QLabel),
      EditNuevo(new QLineEdit),
      BtnAceptar(new QPushButton(QStringLiteral("Aceptar"))),
      BtnCancelar(new QPushButton(QStringLiteral("Cancelar")))
{
    setWindowTitle(QStringLiteral("Nuevo período"));
    // Matches the 50 characters of Descripcion in the "Periodos" table, so a text typed here fits
    // the column.
    EditNuevo->setMaxLength(50);
    EditNuevo->setMinimumWidth(EditNuevo->fontMetrics().horizontalAdvance(QStringLiteral("M")) * 24);
    BtnAceptar->setDefault(true);
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Edificio:"), LabelEdificio);
    campos->addRow(QStringLiteral("Anterior:"), LabelAnterior);
    campos->addRow(QStringLiteral("Nuevo:"), EditNuevo);
    auto *columna = new QVBoxLayout(this);
    columna->addLayout(campos);
    columna->addLayout(FilaDeBotones({BtnAceptar, BtnCancelar}));
    connect(BtnAceptar, &QPushButton::clicked, this, &TFormNewDesc::BtnAceptarClick);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

// A period without a description would be a blank line in every list of periods: the dialog
// stays open until one is typed or the closing is cancelled.
void TFormNewDesc::BtnAceptarClick()
{
    // Trimming serves only this test: a text of spaces is refused, but one with spaces around it
    // is returned as typed.
    if (EditNuevo->text().trimmed().isEmpty()) {
        MensajeAdvertencia(QStringLiteral("Debe escribir la descripción del nuevo período."));
        EditNuevo->setFocus();
        return;
    }
    accept();
}

std::optional<QString> TFormNewDesc::Pedir(const QString &edificio, const QString &anterior)
{
    LabelEdificio->setText(edificio);
    LabelAnterior->setText(anterior);
    // The proposal is one period after the current one; it is selected whole so that typing
    // replaces it at once.
    EditNuevo->setText(CorrerPeriodo(anterior, 1));
    EditNuevo->selectAll();
    EditNuevo->setFocus();
    // Closing the dialog in any way other than accepting counts as cancelling.
    if (exec() != QDialog::Accepted)
        return std::nullopt;
    return EditNuevo->text();
}
