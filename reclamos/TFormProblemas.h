#pragma once

#include "platform/ui/FormBase.h"

class QPushButton;
namespace ui { class DBGrid; }

// "Tipos de problemas": the problems and, beside them, the sub-problems of the current one, each
// added, renamed and deleted through small input boxes. When the window hides, the data module's
// problem list and the main window's tree are built again.
class TFormProblemas : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormProblemas(QWidget *parent = nullptr);

    void BtnAgregarClick();
    void BtnModificarClick();
    void BtnBorrarClick();
    void BtnAgregarSubClick();
    void BtnModificarSubClick();
    void BtnBorrarSubClick();

    ui::DBGrid *GridProblemas, *GridSubproblemas;
    QPushButton *BtnAgregar, *BtnModificar, *BtnBorrar, *BtnAgregarSub, *BtnModificarSub, *BtnBorrarSub;

protected:
    void FormShow() override;
    void FormHide() override;
};

extern TFormProblemas *FormProblemas;
