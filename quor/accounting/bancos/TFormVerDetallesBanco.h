#pragma once

#include "platform/ui/FormBase.h"

#include <QList>

class QLabel;

// "Detalles de la cuenta de cobranza": the collection account the current building prints its
// slips with, from the building register's "Detalles".
class TFormVerDetallesBanco : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormVerDetallesBanco(QWidget *parent = nullptr);

    // The labels of the account's fields, in the order shown.
    QList<QLabel *> Valores;

protected:
    void FormShow() override;
};

extern TFormVerDetallesBanco *FormVerDetallesBanco;
