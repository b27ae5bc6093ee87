#pragma once

#include "platform/ui/DBGrid.h"
#include "platform/ui/FormBase.h"

class QLabel;
class QPushButton;

// A read-only look at the liquidation rows of the current sheet: each owner's share of every named
// column and his total. Shown modally by the sheet window's "Vista Prev".
class TFormVistaPrevia : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormVistaPrevia(QWidget *parent = nullptr);
    ~TFormVistaPrevia() override;

    QLabel *LabelDetalle;
    ui::DBGrid *DBGrid1;
    QPushButton *LabelCerrar;

protected:
    void FormShow() override;

private:
    bool enlazada_ = false; // the grid stands on the data module's rows
};

extern TFormVistaPrevia *FormVistaPrevia;
