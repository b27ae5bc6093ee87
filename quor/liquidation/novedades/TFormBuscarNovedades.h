#pragma once

#include "platform/ui/FormBase.h"

class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

// "Buscar gastos": finds a voucher by reference, voucher number or date and shows it in the
// voucher window, which then tells the order the vouchers stand in.
class TFormBuscarNovedades : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormBuscarNovedades(QWidget *parent = nullptr);

    void BtnBuscarClick();

    QRadioButton *RBReferencia, *RBComprobante, *RBFecha;
    QLineEdit *EditReferencia, *EditComprobante;
    QDateEdit *DPFecha;
    QLabel *LabelExplicacion;
    QPushButton *BtnBuscar, *BtnCerrar;

protected:
    void FormShow() override;

private:
    void Elegir();
};

extern TFormBuscarNovedades *FormBuscarNovedades;
