#pragma once

#include <QString>

class QLabel;
namespace ui { class FormBase; }

// The caption of `ventana` and the title panel across its top, painted in the title colour when
// the window is shown; returns the panel, which the caller places first in its layout.
QLabel *PanelDeTitulo(ui::FormBase &ventana, const QString &caption, const QString &titulo);
