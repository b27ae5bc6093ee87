/*
 * Builds the two buttons, ties them to the dialog's accept and reject, and hands back a row that
 * has no parent yet: the caller must put it in the dialog's layout, which then takes ownership of
 * the row and its buttons.
 */
#include "quor/registers/comun/BotonesDeDialogo.h"

#include "platform/ui/DeclaredCommand.h"

#include <QDialog>
#include <QHBoxLayout>
#include <QPushButton>

QHBoxLayout *BotonesDeDialogo(QDialog &dialogo, QPushButton *&aceptar, QPushButton *&cancelar)
{
    aceptar = new QPushButton(QStringLiteral("Aceptar"));
    cancelar = new QPushButton(QStringLiteral("Cancelar"));
    aceptar->setDefault(true);
    QObject::connect(aceptar, &QPushButton::clicked, &dialogo, &QDialog::accept);
    QObject::connect(cancelar, &QPushButton::clicked, &dialogo, &QDialog::reject);
    ui::declareCommand(cancelar, ui::Command::LeavesWithoutActing);
    auto *fila = new QHBoxLayout;
    fila->addStretch();
    fila->addWidget(aceptar);
    fila->addWidget(cancelar);
    return fila;
}
