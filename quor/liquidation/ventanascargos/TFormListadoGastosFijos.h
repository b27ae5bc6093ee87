#pragma once

#include "platform/ui/FormBase.h"

#include <QList>

class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTreeWidget;

// "Listado de gastos fijos": the four fixed charges of every owner the owners window shows, set
// at once: one description and rubro per charge for all, and each owner's amounts typed or pasted
// from a spreadsheet. Nothing is written until "Aceptar".
class TFormListadoGastosFijos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormListadoGastosFijos(QWidget *parent = nullptr);
    ~TFormListadoGastosFijos() override;

    QLabel *LabelTitulo;
    QList<QComboBox *> CB;         // CB1-CB4
    QList<QLineEdit *> EditDesc;   // EditDesc1-EditDesc4
    QTreeWidget *LV1;
    QMenu *PopupMenu1;
    QAction *Pegar1;
    QPushButton *SpeedButton2, *BtnAceptar, *BtnCancelar, *Label11;

    void Pegar1Click();
    void SpeedButton2Click();
    void BtnAceptarClick();

protected:
    void FormShow() override;

private:
    // Lists the rubros and the building's owners; false when a read failed (then read again by
    // itself once it can, keeping what was chosen and typed).
    bool Llenar();

    QList<int> rubros_; // the codes beside the combos' items
};

extern TFormListadoGastosFijos *FormListadoGastosFijos;
