/*
 * Replaces the stored password after checking the old one and the repetition of the new one. The
 * old one is compared with the global `PasswordEncriptado`, which must be set before the window
 * opens; TFormAdmin does so before it enables the link. After exec() returns Accepted, the caller
 * reads the new password from PasswordNueva().
 */
#include "quor/foundation/admin/TFormCambiarPassword.h"

#include "quor/foundation/admin/ClaveDeAcceso.h"
#include "quor/foundation/admin/EstadoDeSeguridad.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

#include <QFormLayout>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

TFormCambiarPassword *FormCambiarPassword = nullptr;

namespace {

// Created without a parent; the form layout in the constructor gives the edit its owner.
QLineEdit *Enmascarado(const char *nombre)
{
    auto *edit = new QLineEdit;
    edit->setObjectName(QString::fromLatin1(nombre));
    edit->setEchoMode(QLineEdit::Password);
    edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    edit->setMaxLength(255);
    return edit;
}

} // namespace

TFormCambiarPassword::TFormCambiarPassword(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), EditAnterior(Enmascarado("EditAnterior")),
      EditNueva(Enmascarado("EditNueva")), EditNueva2(Enmascarado("EditNueva2")),
      BitBtn1(new QPushButton(QStringLiteral("Aceptar"))), BitBtn2(new QPushButton(QStringLiteral("Cancelar")))
{
    setObjectName(QStringLiteral("FormCambiarPassword"));
    setWindowTitle(QStringLiteral("Cambiar contraseña"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Anterior:"), EditAnterior);
    form->addRow(QStringLiteral("Nueva:"), EditNueva);
    form->addRow(QStringLiteral("Repetir:"), EditNueva2);
    layout->addLayout(form);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BitBtn1);
    botones->addWidget(BitBtn2);
    layout->addLayout(botones);
    BitBtn1->setDefault(true);
    connect(BitBtn1, &QPushButton::clicked, this, &TFormCambiarPassword::BitBtn1Click);
    connect(BitBtn2, &QPushButton::clicked, this, &QDialog::reject);
}

// The same object is shown again and again, so passwords left from the last time are wiped here.
// Clearing `nueva_` keeps a cancelled change from offering an earlier one's password.
void TFormCambiarPassword::FormShow()
{
    for (QLineEdit *edit : {EditAnterior, EditNueva, EditNueva2})
        edit->clear();
    nueva_.clear();
    EditAnterior->setFocus();
}

// Every failed step returns without closing, so the user can correct what was typed; nothing is
// stored until both checks pass.
void TFormCambiarPassword::BitBtn1Click()
{
    if (!HaySeguridad())
        return;
    if (!PasswordCorrecto(EditAnterior->text(), PasswordEncriptado)) {
        MensajeError(QStringLiteral("La contraseña anterior no es correcta."));
        return;
    }
    if (EditNueva->text() != EditNueva2->text()) {
        MensajeError(QStringLiteral("La contraseña nueva y su repetición no coinciden."));
        return;
    }
    const QString hash = HashDePassword(EditNueva->text());
    if (!GuardarPassword(hash))
        return;
    // An empty value means the password is not being asked for in this run, and changing it must
    // not turn that on.
    if (!PasswordEncriptado.isEmpty())
        PasswordEncriptado = hash;
    // Set only after the hash is stored and before accept(), since the caller reads it as soon as
    // exec() returns.
    nueva_ = EditNueva->text();
    MensajeInformacion(QStringLiteral("La contraseña ha sido cambiada"));
    accept();
}
