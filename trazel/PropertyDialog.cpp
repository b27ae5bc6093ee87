/*
 * Shows a property grid above the accept and cancel buttons and hands out the grid's edits. The
 * caller sets `check` before running the dialog; accept() consults it and stays open while it
 * reports a fault, so the user can correct the value.
 */
#include "trazel/PropertyDialog.h"

#include "trazel/Messages.h"
#include "trazel/PropertyGrid.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace trazel {

PropertyDialog::PropertyDialog(const QString &title, const QList<std::pair<QString, QString>> &rows, QWidget *parent)
    : QDialog(parent), m_grid(new PropertyGrid(this))
{
    setObjectName(QStringLiteral("PropertyDialog"));
    setWindowTitle(title);
    m_grid->setRows(rows);
    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(QStringLiteral("Aceptar"), QDialogButtonBox::AcceptRole)->setObjectName(QStringLiteral("BtnAceptar"));
    buttons->addButton(QStringLiteral("Cancelar"), QDialogButtonBox::RejectRole)->setObjectName(QStringLiteral("BtnCancelar"));
    // accept() is virtual, so this connection reaches the override below and its check.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_grid);
    layout->addWidget(buttons);
    resize(460, 560);
}

QHash<QString, QString> PropertyDialog::edits() const { return m_grid->edits(); }

void PropertyDialog::accept()
{
    // With no `check` set, the dialog accepts whatever was typed.
    if (check) {
        if (const QString fault = check(edits()); !fault.isEmpty()) {
            showError(fault);
            // Returning without the base call keeps the dialog open with the typed values intact.
            return;
        }
    }
    QDialog::accept();
}

} // namespace trazel
