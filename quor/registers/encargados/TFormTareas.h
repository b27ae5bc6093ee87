#pragma once

#include "platform/ui/DBGrid.h"
#include "platform/ui/FormBase.h"

class QLabel;
class QPushButton;
class QStatusBar;

// "Tareas asignadas a los encargados": the tasks with their pay by category, and the import of
// the union's salary scale "Tareas.dat".
class TFormTareas : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormTareas(QWidget *parent = nullptr);
    ~TFormTareas() override;

    void Button1Click(); // Agregar
    void Button2Click(); // Modificar
    void Button3Click(); // Borrar
    void SpeedButton1Click(); // Actualizar

    ui::DBGrid *DBGrid1;
    QLabel *LabelActualizacion, *LabelResolucion;
    QPushButton *Button1, *Button2, *Button3, *SpeedButton1;
    QStatusBar *StatusBar1;

protected:
    void FormShow() override;

private:
    void Editar(bool nueva);
};
