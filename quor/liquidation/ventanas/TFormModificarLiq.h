#pragma once

#include "platform/ui/DBGrid.h"
#include "platform/ui/FormBase.h"

class QLabel;
class QPushButton;

// The liquidation rows of the review, editable in place: each change is posted into the row with
// the table's own rules, and nothing else is recomputed. Shown modally from the review's menu.
class TFormModificarLiq : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormModificarLiq(QWidget *parent = nullptr);
    ~TFormModificarLiq() override;

    QLabel *LabelDetalle;
    ui::DBGrid *DBGrid1;
    QPushButton *LabelCerrar;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    bool enlazada_ = false; // the grid stands on the data module's rows
};

extern TFormModificarLiq *FormModificarLiq;
