#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
namespace ui { class DBCheckBox; class DBEdit; }

// The current movement of `Movimientos` in full, read-only: its number, date, building,
// account, description, rubro, amounts, period and whether its period is closed.
class TFormDetalleContable : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormDetalleContable(QWidget *parent = nullptr);

    QLabel *LabelTitulo;
    ui::DBEdit *DBNroOp, *DBFecha, *DBEdificio, *DBCuenta, *DBDetalle, *DBSubcuenta, *DBDebe, *DBHaber, *DBPeriodo;
    ui::DBCheckBox *DBCerrada;
};

extern TFormDetalleContable *FormDetalleContable;
