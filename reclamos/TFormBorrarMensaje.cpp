/*
 * Asks for confirmation before a row is deleted and returns the answer as the dialog's result.
 * Preparar() is to be called before each exec(): it sets the title, the description and the icon
 * at once but only stores the question, which FormShow() puts in its label. The texts and icon
 * stay until the next Preparar(), so a reused dialog would otherwise show those of the previous
 * row.
 */
#include "reclamos/TFormBorrarMensaje.h"

#include "platform/ui/MessageBox.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

namespace {

// Longest title shown whole, in characters; the width of the question label is derived from it
// too.
constexpr int LargoDelTitulo = 44;

QLabel *Icono(QWidget *dialogo, const char *nombre, QStyle::StandardPixmap imagen)
{
    auto *icono = new QLabel(dialogo);
    icono->setObjectName(QString::fromLatin1(nombre));
    icono->setPixmap(dialogo->style()->standardIcon(imagen).pixmap(48, 48));
    return icono;
}

} // namespace

TFormBorrarMensaje::TFormBorrarMensaje(QWidget *parent)
    : ui::FormBase({[] { return QColor(Qt::white); }, {}}, parent),
      LabelMsg(new QLabel(this)),
      LabelTitle(new QLabel(this)),
      LabelDescription(new QLabel(this)),
      ImageDoc(Icono(this, "ImageDoc", QStyle::SP_FileIcon)),
      ImageProp(Icono(this, "ImageProp", QStyle::SP_DirHomeIcon)),
      ImageProv(Icono(this, "ImageProv", QStyle::SP_DriveNetIcon)),
      ImageEdificio(Icono(this, "ImageEdificio", QStyle::SP_ComputerIcon)),
      BtnSi(new QPushButton(QStringLiteral("Si"), this)),
      BtnNo(new QPushButton(QStringLiteral("No"), this))
{
    setWindowTitle(QStringLiteral("Confirmar la eliminación"));
    LabelMsg->setObjectName(QStringLiteral("LabelMsg"));
    LabelTitle->setObjectName(QStringLiteral("LabelTitle"));
    LabelDescription->setObjectName(QStringLiteral("LabelDescription"));
    BtnSi->setObjectName(QStringLiteral("BtnSi"));
    BtnNo->setObjectName(QStringLiteral("BtnNo"));
    LabelMsg->setWordWrap(true);
    QFont negrita = LabelTitle->font();
    negrita.setBold(true);
    LabelTitle->setFont(negrita);
    // 44 characters plus the 3 dots make 47, measured as "M", a wide letter, so that even a cut
    // title has room.
    LabelMsg->setMinimumWidth(LabelMsg->fontMetrics().horizontalAdvance(QString(LargoDelTitulo + 3, u'M')));

    auto *iconos = new QVBoxLayout;
    // The four icons share one column, and Preparar() leaves at most one of them visible.
    for (QLabel *icono : {ImageDoc, ImageProp, ImageProv, ImageEdificio})
        iconos->addWidget(icono);
    iconos->addStretch();
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnSi);
    botones->addWidget(BtnNo);
    auto *grilla = new QGridLayout(this);
    // The icons span the three text rows; the buttons take the row below, across both columns.
    grilla->addLayout(iconos, 0, 0, 3, 1);
    grilla->addWidget(LabelMsg, 0, 1);
    grilla->addWidget(LabelTitle, 1, 1);
    grilla->addWidget(LabelDescription, 2, 1);
    grilla->setRowStretch(2, 1);
    grilla->addLayout(botones, 3, 0, 1, 2);

    // Enter keeps the row: only "Si" deletes it.
    BtnNo->setDefault(true);
    connect(BtnSi, &QPushButton::clicked, this, [this] { done(int(ui::Answer::Yes)); });
    connect(BtnNo, &QPushButton::clicked, this, [this] { done(int(ui::Answer::No)); });
}

void TFormBorrarMensaje::Preparar(const QString &mensaje, const QString &titulo, const QString &descripcion, int tipo)
{
    mensaje_ = mensaje;
    // A title of 44 characters stays whole; one of 45 keeps its first 44 and gets "...".
    LabelTitle->setText(titulo.size() > LargoDelTitulo ? titulo.left(LargoDelTitulo) + QStringLiteral("...") : titulo);
    // The description's lines are separated by CR, as the callers write them.
    LabelDescription->setText(QString(descripcion).replace(u'\r', u'\n'));
    // The position in this list is the kind, so the order must not change: kind 2 leaves only
    // ImageProv visible, while -1 or 4 matches no position and hides all four.
    const QList<QLabel *> iconos{ImageDoc, ImageProp, ImageProv, ImageEdificio};
    for (int i = 0; i < iconos.size(); ++i)
        iconos.at(i)->setVisible(i == tipo);
}

void TFormBorrarMensaje::FormShow()
{
    LabelMsg->setText(mensaje_.isEmpty() ? QStringLiteral("¿Está seguro de que desea eliminar este registro?") : mensaje_);
    centerOnScreen();
    // Set on each show, since in a reused dialog the focus could still be on "Si", where the space
    // bar would press it.
    BtnNo->setFocus();
}
