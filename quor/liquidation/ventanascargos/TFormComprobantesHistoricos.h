#pragma once

#include "platform/ui/FormBase.h"

#include <memory>

class QLabel;
class QPushButton;
namespace db { class DataSource; class Table; }
namespace ui { class DBGrid; }

// "Comprobantes de pagos": a read-only browser of the archived supplier vouchers ("GastosOld"),
// a list by number and date beside the whole of the chosen voucher.
class TFormComprobantesHistoricos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormComprobantesHistoricos(QWidget *parent = nullptr);
    ~TFormComprobantesHistoricos() override;

    QLabel *LabelTitulo, *PanelNoHay;
    ui::DBGrid *DBGrid1 = nullptr;
    // The detail: "#", "Fecha:", "Proveedor:", "Rubro:", "Edificio:", "Comprobante:", "Imputado a:",
    // "Descripcion:", "Importe:", "Liquidada", its "Fecha:" and "Período:", "Pagada".
    QLabel *DBTextRef, *DBTextFecha, *DBTextProveedor, *DBTextRubro, *DBTextEdificio, *DBTextComprobante,
        *DBTextImputado, *DBTextDescripcion, *DBTextImporte, *DBTextLiquidada, *DBTextFechaLiq, *DBTextPeriodo,
        *DBTextPagada;
    QPushButton *Label11;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void mostrarComprobante();

    std::unique_ptr<db::Table> archivados_;
    db::DataSource *origen_ = nullptr;
};

extern TFormComprobantesHistoricos *FormComprobantesHistoricos;
