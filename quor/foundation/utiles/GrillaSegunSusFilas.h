#pragma once

#include <QList>

class QWidget;
namespace ui { class DBGrid; }

// Shows `grilla` and the commands `conFilas` on its rows while the table it shows has rows, and
// `sinFilas` (what says there are none) while it has none: now, and from then on each time the
// table's rows change, read anew by themselves too once the tables another session held are free,
// so that a list that could not be read as the window opened is not left hidden.
void MostrarSegunSusFilas(ui::DBGrid &grilla, QWidget &sinFilas, const QList<QWidget *> &conFilas = {});
