#pragma once

#include "platform/ui/FormBase.h"

class ModeloDeTablaEnEdicion;
class QLabel;
class QPushButton;
class QTableView;

// The liquidation rows of the review, editable in place: each change is posted into the row with
// the table's own rules, and nothing else is recomputed. Shown modally from the review's menu.
class TFormModificarLiq : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormModificarLiq(QWidget *parent = nullptr);
    ~TFormModificarLiq() override;

    QLabel *LabelDetalle;
    QTableView *DBGrid1;
    QPushButton *LabelCerrar;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    ModeloDeTablaEnEdicion *modelo_ = nullptr;
};

extern TFormModificarLiq *FormModificarLiq;
