#pragma once

#include "platform/ui/FormBase.h"

class MemoRtf;
class QLabel;
class QPushButton;
class QToolButton;
namespace ui {
class DBEdit;
class DBGrid;
class DBNavigator;
} // namespace ui

// "Modelos de notas": the demand-letter models of the data module's `Intimaciones`, each a name,
// a body and a footer in rich text with places in braces that the letters fill. Models are added,
// edited, accepted, cancelled and deleted here; the picture button opens the body, or the footer
// when its edit has the focus, in the full editor. Stays above the other windows.
class TFormIntimaciones : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormIntimaciones(QWidget *parent = nullptr);

    QLabel *LabelTitulo;
    QPushButton *BtnAgregar, *BtnEditar, *BtnBorrar, *BtnAceptar, *BtnCancelar, *Label11;
    QToolButton *SpeedButtonNota;
    // Made at the first show, once the data module exists.
    ui::DBGrid *DBGrid1 = nullptr;
    ui::DBNavigator *DBNavigator2 = nullptr;
    ui::DBEdit *DBEdit1 = nullptr;
    MemoRtf *MemoNota = nullptr, *MemoPie = nullptr;

    void BtnAgregarClick();
    void BtnEditarClick();
    void BtnBorrarClick();
    void BtnAceptarClick();
    void BtnCancelarClick();
    void SpeedButtonNotaClick();

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void crearControles();
    // Posts the model being edited or added; false, said to the user, when it cannot be.
    bool grabar();

    QWidget *panelDatos_;
};

extern TFormIntimaciones *FormIntimaciones;
