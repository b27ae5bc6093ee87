#pragma once

#include "platform/ui/FormBase.h"

class QCheckBox;
class QLabel;
class QPushButton;
class QTreeWidget;

// "Utilidad Quor Web": the buildings to describe in the folder "QuorWeb", ticked in a list.
class TFormQuorWebExport : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormQuorWebExport(QWidget *parent = nullptr);

    QTreeWidget *ListView1; // "Código", "Nombre"; one checkable item per building
    QCheckBox *CheckBox1;   // "Seleccionar todos"
    QLabel *LabelCounter;
    QPushButton *SpeedButton4; // "Exportar"
    QLabel *Label23;           // "Cerrar"

    void ActualizarContador();
    void SpeedButton4Click();

protected:
    void FormShow() override;
};

// The program-wide instance, made at start-up.
extern TFormQuorWebExport *FormQuorWebExport;
