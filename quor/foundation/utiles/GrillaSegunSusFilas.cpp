/*
 * Swaps a grid and its commands with a "no rows" widget, once at the call and again on the table's
 * change signal.
 */
#include "quor/foundation/utiles/GrillaSegunSusFilas.h"

#include "platform/db/Table.h"
#include "platform/ui/DBGrid.h"

namespace {

// Set on a grid once it follows its table's rows.
const char *const kSigueSusFilas = "quorSigueSusFilas";

void Mostrar(ui::DBGrid &grilla, QWidget &sinFilas, const QList<QWidget *> &conFilas)
{
    const bool hay = grilla.table() && grilla.table()->isOpen() && !grilla.table()->isEmpty();
    grilla.setVisible(hay);
    sinFilas.setVisible(!hay);
    for (QWidget *comando : conFilas)
        comando->setVisible(hay);
}

} // namespace

void MostrarSegunSusFilas(ui::DBGrid &grilla, QWidget &sinFilas, const QList<QWidget *> &conFilas)
{
    Mostrar(grilla, sinFilas, conFilas);
    // A repeated call refreshes the view but adds no second connection.
    if (!grilla.table() || grilla.property(kSigueSusFilas).toBool())
        return;
    grilla.setProperty(kSigueSusFilas, true);
    // The lambda refers to the other widgets, so they must live as long as the grid.
    QObject::connect(grilla.table(), &db::Table::dataChanged, &grilla, [&grilla, &sinFilas, conFilas](db::Field *campo) {
        if (!campo)
            Mostrar(grilla, sinFilas, conFilas);
    });
}
