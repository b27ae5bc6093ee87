#pragma once

#include "platform/ui/FormBase.h"

class QCheckBox;
class QLabel;
class QPushButton;
namespace ui { class DBGrid; }

// "Seleccionar propietario": the owner of the claim among the owners of its building, or, with
// "Espacios comunes", a common area with the owner as contact. The choice is copied into the
// claim being edited.
class TFormSelecProp : public ui::FormBase
{
    Q_OBJECT
public:
    static inline const QString EspaciosComunes = QStringLiteral("Espacios comunes");

    explicit TFormSelecProp(QWidget *parent = nullptr);

    // Shows the owners of `edificio` (a building name); true when a choice was copied.
    bool Elegir(const QString &edificio);
    void BtnAceptarClick();

    QLabel *LabelEdificio;
    ui::DBGrid *DBGrid1;
    QCheckBox *CheckComunes;
    QPushButton *BtnAceptar, *BtnCancelar;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    void copiar(bool comun);
    QString edificio_;
};

// "Espacios Comunes": the common area of the claim.
class TFormSelecSec : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormSelecSec(QWidget *parent = nullptr);

    ui::DBGrid *DBGrid1;
    QPushButton *BtnOK, *BtnCancelar;
};

extern TFormSelecProp *FormSelecProp;
extern TFormSelecSec *FormSelecSec;
