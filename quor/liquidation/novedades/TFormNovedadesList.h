#pragma once

#include "platform/ui/FormBase.h"

class QLineEdit;
class QPushButton;
namespace ui { class DBGrid; }

// "Lista de comprobantes de gastos": every voucher in the order the vouchers stand in, read only;
// the cells that contain the text to highlight stand out.
class TFormNovedadesList : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormNovedadesList(QWidget *parent = nullptr);

    void BtnResaltarClick();
    // The text the grid highlights (empty: none).
    QString Resaltado() const;

    ui::DBGrid *DBGrid1 = nullptr;
    QLineEdit *EditResaltar;
    QPushButton *BtnResaltar, *BtnCerrar;

protected:
    void FormShow() override;

private:
    QString resaltado_;
};

extern TFormNovedadesList *FormNovedadesList;
