/*
 * Makes the title label a child of the window and hands it over through setTitlePanel; it needs
 * its own background fill.
 */
#include "quor/liquidation/ventanascargos/PanelDeTitulo.h"

#include "platform/ui/FormBase.h"

#include <QLabel>

QLabel *PanelDeTitulo(ui::FormBase &ventana, const QString &caption, const QString &titulo)
{
    ventana.setWindowTitle(caption);
    auto *panel = new QLabel(titulo, &ventana);
    panel->setAutoFillBackground(true);
    ventana.setTitlePanel(panel);
    return panel;
}
