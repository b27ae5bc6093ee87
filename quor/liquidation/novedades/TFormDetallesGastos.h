#pragma once

#include "platform/ui/FormBase.h"

#include <QHash>

class QCheckBox;
class QLabel;

// "Detalle del  comprobante de gastos": the current voucher of `Gastos`, read only.
class TFormDetallesGastos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormDetallesGastos(QWidget *parent = nullptr);

    // The text shown for a field of the voucher (tests read what the user sees).
    QString Texto(const QString &campo) const;
    QCheckBox *CheckLiquidada, *CheckPagada;

protected:
    void FormShow() override;

private:
    QHash<QString, QLabel *> campos_;
};

extern TFormDetallesGastos *FormDetallesGastos;
