/*
 * Asks for an old and a new amount and leaves the replacing to the caller, who reads both edits
 * after acceptance. FormShow picks the edit to start in by whether an old amount is already there.
 * An event filter on the first edit takes Enter there as a step to the second, so the default
 * button is reached by Enter only from elsewhere in the window.
 */
#include "quor/foundation/utiles/TFormReemplazarDialog.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

#include "platform/ui/AmountEdit.h"
#include "platform/ui/DeclaredCommand.h"

#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Both amounts come from here, so they share the same editor and hint.
QDoubleSpinBox *nuevoImporte(QWidget *parent)
{
    auto *edit = new ui::AmountEdit(parent);
    edit->setToolTip(QStringLiteral("Ingrese el monto y presione [ENTER]"));
    return edit;
}

} // namespace

TFormReemplazarDialog::TFormReemplazarDialog(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelGastoNro(new QLabel(this)),
      EditAnterior(nuevoImporte(this)),
      EditNuevo(nuevoImporte(this)),
      BtnAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      BtnCancelar(new QPushButton(QStringLiteral("Cancelar"), this))
{
    setWindowTitle(QStringLiteral("Reemplazar"));

    auto *explicacion = new QLabel(
        QStringLiteral("El importe anterior se reemplazará por el importe nuevo en todas las "
                       "unidades en las que coincida, para el gasto indicado."),
        this);
    explicacion->setWordWrap(true);

    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Gasto a reemplazar:"), LabelGastoNro);
    campos->addRow(QStringLiteral("Importe anterior:"), EditAnterior);
    campos->addRow(QStringLiteral("Importe nuevo:"), EditNuevo);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    botones->addWidget(BtnCancelar);

    auto *columna = new QVBoxLayout(this);
    columna->addWidget(explicacion);
    columna->addLayout(campos);
    columna->addLayout(botones);

    BtnAceptar->setDefault(true);
    // The filter sees the key before the edit does, which is what lets eventFilter hold Enter back
    // from the default button.
    EditAnterior->installEventFilter(this);
    connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
    ui::declareCommand(BtnCancelar, ui::Command::LeavesWithoutActing);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

void TFormReemplazarDialog::FormShow()
{
    // A caller that has filled in 1500 sends the user straight to the new amount; with 0 the old
    // amount is asked for first.
    QDoubleSpinBox *primero = EditAnterior->value() > 0 ? EditNuevo : EditAnterior;
    primero->setFocus();
    primero->selectAll();
}

// Enter after the previous amount must not accept the dialog with a new amount the user has not
// typed yet: it moves on to the new amount instead.
bool TFormReemplazarDialog::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditAnterior && event->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent *>(event)->key();
        if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
            // The edit never receives this Enter, so the typed text is turned into its value here,
            // before the focus moves.
            EditAnterior->interpretText();
            EditNuevo->setFocus();
            EditNuevo->selectAll();
            // Reports the key as handled; passed on, it could still reach "Aceptar".
            return true;
        }
    }
    return ui::FormBase::eventFilter(watched, event);
}
