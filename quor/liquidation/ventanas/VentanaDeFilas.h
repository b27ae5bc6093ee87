#pragma once

class QDialog;
class QLabel;
class QPushButton;

namespace ui { class DBGrid; }

// The layout of the small windows over the liquidation rows: a caption, the grid, and a flat
// "Cerrar" that closes the window with OK.
struct VentanaDeFilas {
    QLabel *detalle;
    ui::DBGrid *grilla;
    QPushButton *cerrar;
};

VentanaDeFilas ArmarVentanaDeFilas(QDialog &ventana);
