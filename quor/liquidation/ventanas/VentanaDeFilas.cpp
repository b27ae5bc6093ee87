/*
 * Builds the widgets as children of the dialog, so Qt deletes them with it and the returned
 * pointers must not outlive it.
 */
#include "quor/liquidation/ventanas/VentanaDeFilas.h"

#include "platform/ui/DBGrid.h"

#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

VentanaDeFilas ArmarVentanaDeFilas(QDialog &ventana)
{
    VentanaDeFilas v{new QLabel(&ventana), new ui::DBGrid(&ventana),
                     new QPushButton(QStringLiteral("Cerrar"), &ventana)};
    v.grilla->horizontalHeader()->setStretchLastSection(false);
    v.cerrar->setFlat(true);
    auto *capa = new QVBoxLayout(&ventana);
    capa->addWidget(v.detalle);
    // Stretch 1 gives the grid all spare height; the caption and button keep their own.
    capa->addWidget(v.grilla, 1);
    capa->addWidget(v.cerrar, 0, Qt::AlignRight);
    QObject::connect(v.cerrar, &QPushButton::clicked, &ventana, &QDialog::accept);
    return v;
}
