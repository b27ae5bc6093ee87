/*
 * Builds the "Acerca de" dialog entirely in its constructor. The labels and the button are created
 * without a parent in the initializer list; adding them to the layout makes the dialog their
 * owner, so one left out of it would be neither shown nor freed with the window.
 */
#include "quor/foundation/admin/TFormAbout.h"

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesSistema.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormAbout *FormAbout = nullptr;

TFormAbout::TFormAbout(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), LabelProducto(new QLabel(QStringLiteral("Quor"))),
      LabelVersion(new QLabel(QStringLiteral("Versión ") + VersionPrograma())),
      LabelUsuario(new QLabel(QStringLiteral("Nombre de usuario: ") + NombreUsuario())),
      LabelEquipo(new QLabel(QStringLiteral("Nombre de equipo: ") + NombrePC())),
      LabelContacto(new QLabel(QStringLiteral("Sistema de administración de consorcios"))),
      BtnAceptar(new QPushButton(QStringLiteral("Aceptar")))
{
    setObjectName(QStringLiteral("FormAbout"));
    setWindowTitle(QStringLiteral("Acerca de ..."));
    QFont grande = LabelProducto->font();
    // Doubles whatever size the label already has, so a 10-point font becomes 20 and the title
    // keeps its proportion to the rest.
    grande.setPointSize(grande.pointSize() * 2);
    grande.setBold(true);
    LabelProducto->setFont(grande);
    auto *layout = new QVBoxLayout(this);
    // This list sets the order on screen, which differs from the order of creation.
    for (QLabel *etiqueta : {LabelProducto, LabelVersion, LabelContacto, LabelUsuario, LabelEquipo})
        layout->addWidget(etiqueta);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnAceptar);
    layout->addLayout(botones);
    BtnAceptar->setDefault(true);
    connect(BtnAceptar, &QPushButton::clicked, this, &QDialog::accept);
}
