#pragma once

#include "platform/ui/FormBase.h"

class ModeloDeTablaEnEdicion;
class QLabel;
class QPushButton;
class QTableView;

// A read-only look at the liquidation rows of the current sheet: each owner's share of every named
// column and his total. Shown modally by the sheet window's "Vista Prev".
class TFormVistaPrevia : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormVistaPrevia(QWidget *parent = nullptr);
    ~TFormVistaPrevia() override;

    QLabel *LabelDetalle;
    QTableView *DBGrid1;
    QPushButton *LabelCerrar;

protected:
    void FormShow() override;

private:
    ModeloDeTablaEnEdicion *modelo_ = nullptr;
};

extern TFormVistaPrevia *FormVistaPrevia;
