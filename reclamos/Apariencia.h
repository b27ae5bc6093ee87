#pragma once

#include "platform/ui/FormBase.h"

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

// The look the claims program's windows share: a light background, a title strip with a
// gradient and the link "Cerrar" that closes the window.
ui::FormColors ColoresReclamos();
// The strip across the top of a window, `titulo` in bold; the caller puts it into its layout.
QWidget *PanelDegradado(const QString &titulo, QWidget *ventana);
// A button with its text and object name (by which tests and pictures find it).
QPushButton *Boton(const char *texto, const char *nombre, QWidget *padre);
// "Cerrar", a link that closes `ventana`.
QLabel *EnlaceCerrar(QWidget *ventana);
