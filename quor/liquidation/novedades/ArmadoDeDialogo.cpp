/*
 * Lays out a dialog from ready-made parts and wires its two buttons to accept and reject.
 */
#include "quor/liquidation/novedades/ArmadoDeDialogo.h"

#include "platform/ui/DeclaredCommand.h"
#include "platform/ui/FormBase.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/registers/Controles.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

void ArmarDialogo(ui::FormBase *dialogo, const QString &titulo, QLayout *cuerpo, QPushButton *aceptar,
                  QPushButton *cancelar)
{
    auto *columna = new QVBoxLayout(dialogo);
    columna->addWidget(PanelDeTitulo(dialogo, titulo));
    // Qt makes the dialog the parent of the widgets in `cuerpo` here, so a control created without
    // a parent is owned from this point on.
    columna->addLayout(cuerpo);
    columna->addLayout(FilaDeBotones({}, {aceptar, cancelar}));
    aceptar->setDefault(true);
    QObject::connect(aceptar, &QPushButton::clicked, dialogo, &QDialog::accept);
    QObject::connect(cancelar, &QPushButton::clicked, dialogo, &QDialog::reject);
    ui::declareCommand(cancelar, ui::Command::LeavesWithoutActing);
}
