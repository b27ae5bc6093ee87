#pragma once

#include "platform/ui/FormBase.h"

namespace ui { class DBEdit; }

// "Detalle de movimiento": the names behind the codes of the current movement (building,
// account, rubro, period), kept on top near the screen's top-right corner while the user moves
// through the query.
class TFormDetalleMovimiento : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormDetalleMovimiento(QWidget *parent = nullptr);

    ui::DBEdit *DBEdificio, *DBCuenta, *DBSubcuenta, *DBPeriodo;

protected:
    void FormShow() override;
};

extern TFormDetalleMovimiento *FormDetalleMovimiento;
