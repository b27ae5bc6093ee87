/*
 * Asks whether a record may be deleted and reports the choice as the dialog's result code. The
 * constructor lays out the window and ties each button to its code, while FormShow fills in the
 * question.
 */
#include "quor/foundation/utiles/TFormBorrarMensaje.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

#include "platform/ui/MessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

TFormBorrarMensaje::TFormBorrarMensaje(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      Image(new QLabel(this)),
      LabelMsg(new QLabel(this)),
      BtnSi(new QPushButton(QStringLiteral("Si"), this)),
      BtnNo(new QPushButton(QStringLiteral("No"), this))
{
    setWindowTitle(QStringLiteral("Confirmar la eliminación"));
    Image->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxQuestion).pixmap(48, 48));
    LabelMsg->setWordWrap(true);
    LabelMsg->setMinimumWidth(260);

    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnSi);
    botones->addWidget(BtnNo);
    auto *grilla = new QGridLayout(this);
    grilla->addWidget(Image, 0, 0, Qt::AlignTop);
    grilla->addWidget(LabelMsg, 0, 1);
    grilla->addLayout(botones, 1, 0, 1, 2);

    // Enter keeps the row: only "Si" deletes it.
    BtnNo->setDefault(true);
    connect(BtnSi, &QPushButton::clicked, this, [this] { done(int(ui::Answer::Yes)); });
    connect(BtnNo, &QPushButton::clicked, this, [this] { done(int(ui::Answer::No)); });
}

void TFormBorrarMensaje::FormShow()
{
    // Read at showing time, so the caller can set the question after construction; an empty one
    // gives the general wording.
    LabelMsg->setText(Mensaje.isEmpty()
                          ? QStringLiteral("¿Está seguro de que desea eliminar este registro?")
                          : Mensaje);
    centerOnScreen();
    // Focus matters as well as the default: a focused dialog button takes Enter, and "Si" comes
    // first in the tab order.
    BtnNo->setFocus();
}
