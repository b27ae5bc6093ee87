#include "quor/registers/busqueda/GrillaDePropietarios.h"

#include "platform/ui/DBGrid.h"

#include <QDialog>
#include <QHeaderView>

ui::DBGrid *GrillaDePropietarios(db::Table &propietarios, QDialog &dialogo)
{
    auto *grilla = new ui::DBGrid(&propietarios, {{QStringLiteral("COD"), QStringLiteral("COD")},
                                                  {QStringLiteral("NOMBRE"), QStringLiteral("NOMBRE")},
                                                  {QStringLiteral("UNIDAD"), QStringLiteral("UNIDAD")}});
    grilla->horizontalHeader()->setStretchLastSection(false);
    QObject::connect(grilla, &ui::DBGrid::doubleClicked, &dialogo, &QDialog::accept);
    return grilla;
}
