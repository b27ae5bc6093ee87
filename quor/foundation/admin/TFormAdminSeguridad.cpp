/*
 * Runs the security tab as a small lock. "Configurar" compares the typed password with the stored
 * one, or has a first one created, and on success unlocks the switch, "Guardar" and the change
 * link; "Guardar" stores the switch and locks the tab again. The global `PasswordEncriptado` is
 * the state shared with the rest of the program: the handlers here set it, and
 * TFormCambiarPassword checks against it and renews it.
 */
#include "quor/foundation/admin/TFormAdmin.h"

#include "quor/foundation/admin/ClaveDeAcceso.h"
#include "quor/foundation/admin/EstadoDeSeguridad.h"
#include "quor/foundation/admin/TFormCambiarPassword.h"
#include "quor/foundation/utiles/TFormPedirPassword.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/VentanaRecordada.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <optional>

namespace {

// With no password stored there is nothing to compare with: a new one is asked twice and stored.
// Returns its hash, or nothing when the user cancelled or the two differ (reported).
std::optional<QString> PasswordNuevo()
{
    // The chain stops at the first cancelled dialog or empty password, so the repetition is asked
    // only when there is something to repeat. Those exits are silent; only a mismatch is reported.
    QString nueva, repetida;
    if (!PedirPassword(QStringLiteral("Seguridad"), QStringLiteral("Nueva contraseña"), QString(), nueva)
        || nueva.isEmpty()
        || !PedirPassword(QStringLiteral("Seguridad"), QStringLiteral("Repetir contraseña"), QString(), repetida))
        return std::nullopt;
    if (nueva != repetida) {
        MensajeError(QStringLiteral("La contraseña nueva y su repetición no coinciden."));
        return std::nullopt;
    }
    const QString hash = HashDePassword(nueva);
    // The hash is returned only once stored, so the caller never adopts one that was not saved.
    if (!GuardarPassword(hash))
        return std::nullopt;
    return hash;
}

} // namespace

void TFormAdmin::crearSeguridad()
{
    auto *pagina = new QWidget;
    auto *layout = new QVBoxLayout(pagina);
    auto *fila = new QHBoxLayout;
    EditPassword = new QLineEdit;
    EditPassword->setObjectName(QStringLiteral("EditPassword"));
    EditPassword->setEchoMode(QLineEdit::Password);
    EditPassword->setStyleSheet(QStringLiteral("lineedit-password-character: 42;"));  // "*"
    EditPassword->setMaxLength(255);
    SpeedButton5 = new QPushButton(QStringLiteral("Configurar"));
    SpeedButton5->setObjectName(QStringLiteral("SpeedButton5"));
    SpeedButton5->setEnabled(false);
    fila->addWidget(new QLabel(QStringLiteral("Contraseña:")));
    fila->addWidget(EditPassword, 1);
    fila->addWidget(SpeedButton5);
    layout->addLayout(fila);

    CBPasswordEnabled = new QCheckBox(QStringLiteral("&Habilitar el uso de contraseñas:"));
    CBPasswordEnabled->setObjectName(QStringLiteral("CBPasswordEnabled"));
    CBPasswordEnabled->setLayoutDirection(Qt::RightToLeft);
    btnGuardar = new QPushButton(QStringLiteral("Guardar"));
    btnGuardar->setObjectName(QStringLiteral("btnGuardar"));
    LabelChangePass = new QPushButton(QStringLiteral("Cambiar contraseña"));
    LabelChangePass->setObjectName(QStringLiteral("LabelChangePass"));
    LabelChangePass->setFlat(true);
    LabelChangePass->setCursor(Qt::PointingHandCursor);
    auto *estado = new QHBoxLayout;
    estado->addWidget(CBPasswordEnabled);
    estado->addWidget(btnGuardar);
    estado->addStretch();
    estado->addWidget(LabelChangePass);
    layout->addLayout(estado);

    // For information only: what the password guards.
    layout->addWidget(new QLabel(QStringLiteral("Operaciones protegidas:")));
    ListaOperaciones = new QListWidget;
    ListaOperaciones->setObjectName(QStringLiteral("ListaOperaciones"));
    ListaOperaciones->addItems({QStringLiteral("Ingresar movimientos"), QStringLiteral("Consultas contables"),
                                QStringLiteral("Cuentas Corrientes de Propietarios")});
    ListaOperaciones->setEnabled(false);
    layout->addWidget(ListaOperaciones, 1);
    auto *botones = new QHBoxLayout;
    for (const char *texto : {"Agregar", "Modificar", "Borrar"}) {
        auto *boton = new QPushButton(QString::fromLatin1(texto));
        boton->setEnabled(false);
        botones->addWidget(boton);
    }
    botones->addStretch();
    layout->addLayout(botones);
    PageControl1->addTab(pagina, QStringLiteral("&Seguridad"));

    // Starts locked. It has to follow the creation of the checkbox, the link and btnGuardar, which
    // it changes.
    habilitarSeguridad(false);
    FormCambiar = new TFormCambiarPassword(this);
    Recordar(FormCambiarPassword, FormCambiar);
    // textChanged also fires for changes made by code, so the clear() in btnGuardarClick()
    // disables the button and the setText() in LabelChangePassClick() enables it.
    connect(EditPassword, &QLineEdit::textChanged, this,
            [this](const QString &texto) { SpeedButton5->setEnabled(!texto.isEmpty()); });
    // Enter goes through the button, and click() does nothing on a disabled one, so Enter in an
    // empty edit has no effect.
    connect(EditPassword, &QLineEdit::returnPressed, SpeedButton5, &QPushButton::click);
    connect(SpeedButton5, &QPushButton::clicked, this, &TFormAdmin::SpeedButton5Click);
    connect(btnGuardar, &QPushButton::clicked, this, &TFormAdmin::btnGuardarClick);
    connect(LabelChangePass, &QPushButton::clicked, this, &TFormAdmin::LabelChangePassClick);
}

// The edit and "Configurar" are left out on purpose of the lock, so a password can be tried again
// while the rest is disabled. "Guardar" is hidden rather than greyed.
void TFormAdmin::habilitarSeguridad(bool habilitar)
{
    CBPasswordEnabled->setEnabled(habilitar);
    LabelChangePass->setEnabled(habilitar);
    btnGuardar->setVisible(habilitar);
}

void TFormAdmin::CargarSeguridad()
{
    // Changes only the tick. No handler is connected to the checkbox, so neither this nor a click
    // by the user stores anything before btnGuardarClick().
    CBPasswordEnabled->setChecked(CargarEstadoPassword());
}

void TFormAdmin::SpeedButton5Click()
{
    if (!HaySeguridad())
        return;
    // Two different kinds of nothing: no value means the password could not be obtained and the
    // handler stops, while an empty string means none has been set yet and leads to
    // PasswordNuevo().
    std::optional<QString> guardado = PasswordGuardado();
    if (!guardado)
        return;
    bool correcto = false;
    if (guardado->isEmpty()) {
        // What was typed in EditPassword is not used as the new password; it is asked for twice in
        // dialogs of its own. Having just chosen it, the user needs no further check.
        guardado = PasswordNuevo();
        if (!guardado)
            return;
        correcto = true;
    } else {
        correcto = PasswordCorrecto(EditPassword->text(), *guardado);
    }
    // From here the gates of this run ask for the stored password, whatever the switch says,
    // until "Guardar" stores it off.
    PasswordEncriptado = *guardado;
    // A wrong password also locks the tab again if an earlier right one had unlocked it.
    habilitarSeguridad(correcto);
}

void TFormAdmin::btnGuardarClick()
{
    if (!HaySeguridad())
        return;
    QString guardado;
    // On failure the tab stays unlocked and the edit keeps its text, so the user can press
    // "Guardar" again.
    if (!GuardarEstadoPassword(CBPasswordEnabled->isChecked(), guardado))
        return;
    // Empty means that this run asks for no password; with the switch on, it takes the value that
    // GuardarEstadoPassword() handed back.
    PasswordEncriptado = CBPasswordEnabled->isChecked() ? guardado : QString();
    habilitarSeguridad(false);
    EditPassword->clear();
}

void TFormAdmin::LabelChangePassClick()
{
    // The old text in the edit no longer matches the stored password, so the new one replaces it
    // and "Configurar" can be pressed without retyping.
    if (FormCambiar->exec() == QDialog::Accepted)
        EditPassword->setText(FormCambiar->PasswordNueva());
}
