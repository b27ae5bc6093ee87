#pragma once

#include "platform/ui/FormBase.h"

class QDateEdit;
class QLabel;
class QPushButton;
class QStatusBar;

// "Archivar comprobantes antiguos": counts the vouchers dated before a day and moves them into
// their archive, then packs the table.
class TFormGastosHistoricos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormGastosHistoricos(QWidget *parent = nullptr);
    ~TFormGastosHistoricos() override;

    QLabel *LabelTitulo, *LabelCantidad;
    QDateEdit *DateTimePicker1;
    QPushButton *SpeedButton1, *BtnArchivar, *Label11;
    QStatusBar *StatusBar1;

    void SpeedButton1Click();
    void BtnArchivarClick();

protected:
    void FormShow() override;

private:
    void estado(const QString &texto);
    int cantidad_ = 0;
};

extern TFormGastosHistoricos *FormGastosHistoricos;
