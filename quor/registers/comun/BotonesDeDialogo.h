#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

// The row of "Aceptar" (default, result OK) and "Cancelar" (result Cancel) at the right of a
// dialog's foot; the buttons come back through the two pointers.
QHBoxLayout *BotonesDeDialogo(QDialog &dialogo, QPushButton *&aceptar, QPushButton *&cancelar);
