#pragma once

#include <QString>

class QLayout;
class QPushButton;
namespace ui { class FormBase; }

// The layout of the small accept/cancel dialogs of the vouchers: the title panel `titulo`, the
// dialog's own `cuerpo`, and "Aceptar" and "Cancelar" against the right edge, closing it with OK
// and Cancel.
void ArmarDialogo(ui::FormBase *dialogo, const QString &titulo, QLayout *cuerpo, QPushButton *aceptar,
                  QPushButton *cancelar);
