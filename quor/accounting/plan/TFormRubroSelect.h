#pragma once

#include "platform/ui/FormBase.h"

class QPushButton;
namespace ui { class DBGrid; }

// "Rubros": the rubros, where "Agregar" adds one right after the rubro chosen and closes. The
// caller reads `RubroAgregado` after the window closes to know whether its rubro lists need
// refilling.
class TFormRubroSelect : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormRubroSelect(QWidget *parent = nullptr);

    void BtnAgregarClick();

    bool RubroAgregado = false;
    ui::DBGrid *DBGrid1;
    QPushButton *BtnAgregar;

protected:
    void FormShow() override;
};

extern TFormRubroSelect *FormRubroSelect;
