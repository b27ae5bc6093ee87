#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QPushButton;
namespace ui { class DBGrid; class DBNavigator; }

// "Ordenes de Pago": every payment order issued, with the invoices and the means of the one
// under the cursor, and its reprint. Works on the data module's `OPago` and its details.
class TFormOrdenesDePago : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormOrdenesDePago(QWidget *parent = nullptr);

    void BtnImprimirClick();

    ui::DBGrid *DBGrid1, *DBGridFacturas, *DBGridPagos;
    ui::DBNavigator *DBNavigator1;
    QLabel *ProveedorName, *LabelTotal, *LabelFecha, *LabelNumero;
    QPushButton *BtnImprimir, *BtnCerrar;

protected:
    void FormShow() override;

private:
    void MostrarOrden();
};

extern TFormOrdenesDePago *FormOrdenesDePago;
