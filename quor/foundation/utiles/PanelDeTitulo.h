#pragma once

#include <QString>

class QLabel;
namespace ui { class FormBase; }

// The title panel across the top of a dialog: `titulo` in bold on a strip that the window paints
// with ColorTitulo each time it is shown. The caller puts it into its layout.
QLabel *PanelDeTitulo(ui::FormBase *ventana, const QString &titulo);
