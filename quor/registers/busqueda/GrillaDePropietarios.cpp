#include "quor/registers/busqueda/GrillaDePropietarios.h"

#include "platform/ui/DBGrid.h"

#include <QDialog>
#include <QHeaderView>

ui::DBGrid *GrillaDePropietarios(db::Table &propietarios, QDialog &dialogo)
{
    // Widths in characters: a code of seven digits, a unit, and a name of forty characters shown
    // whole; the name takes whatever room the dialog has beyond that.
    auto *grilla = new ui::DBGrid(&propietarios, {{QStringLiteral("COD"), QStringLiteral("COD"), 7},
                                                  {QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE"), 40},
                                                  {QStringLiteral("UNIDAD"), QStringLiteral("UNIDAD"), 10}});
    grilla->horizontalHeader()->setStretchLastSection(false);
    grilla->setMinimumWidth(grilla->widthForAllColumns());
    grilla->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    QObject::connect(grilla, &ui::DBGrid::doubleClicked, &dialogo, &QDialog::accept);
    return grilla;
}
