/*
 * Shows one picture in a modal window and fits it again at each change of size.
 */
#include "reclamos/TFormFoto.h"

#include "reclamos/Apariencia.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

TFormFoto *FormFoto = nullptr;

TFormFoto::TFormFoto(QWidget *parent)
    : ui::FormBase(ColoresReclamos(), parent), Image1(new QLabel), Copiar1(new QAction(QStringLiteral("Copiar"), this))
{
    setWindowTitle(QStringLiteral("Foto"));
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setAlignment(Qt::AlignCenter);
    auto *area = new QScrollArea(this);
    area->setWidget(Image1);
    area->setWidgetResizable(true);
    area->setAlignment(Qt::AlignCenter);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(area);
    // The label's own actions become its context menu, so Copiar1 needs no menu object.
    Image1->setContextMenuPolicy(Qt::ActionsContextMenu);
    Image1->addAction(Copiar1);
    resize(800, 600);
    // The clipboard gets the picture at its full size, not the scaled one on the label.
    connect(Copiar1, &QAction::triggered, this, [this] { QApplication::clipboard()->setPixmap(imagen_); });
}

void TFormFoto::Mostrar(const QPixmap &imagen)
{
    imagen_ = imagen;
    ajustar();
    exec();
}

void TFormFoto::resizeEvent(QResizeEvent *event)
{
    ui::FormBase::resizeEvent(event);
    ajustar();
}

void TFormFoto::ajustar()
{
    // Scaling starts from the kept original, so repeated resizing loses no detail. A viewport of
    // 600 by 400 gives a picture of at most 596 by 396.
    if (!imagen_.isNull())
        Image1->setPixmap(imagen_.scaled(Image1->parentWidget()->size() - QSize(4, 4), Qt::KeepAspectRatio,
                                         Qt::SmoothTransformation));
}
