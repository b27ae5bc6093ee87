/*
 * Builds a dialog's title label and registers it with the window, leaving its placement to the
 * caller.
 */
#include "quor/foundation/utiles/PanelDeTitulo.h"

#include "platform/ui/FormBase.h"

#include <QLabel>

QLabel *PanelDeTitulo(ui::FormBase *ventana, const QString &titulo)
{
    auto *panel = new QLabel(titulo, ventana);
    panel->setObjectName(QStringLiteral("PanelTitulo"));
    // Without this the label would not fill its background.
    panel->setAutoFillBackground(true);
    panel->setMargin(8);
    QFont f = panel->font();
    f.setBold(true);
    f.setPointSize(f.pointSize() + 2);
    panel->setFont(f);
    ventana->setTitlePanel(panel);
    return panel;
}
