#pragma once

#include "platform/ui/FormBase.h"

class QLabel;
class QPushButton;
namespace ui { class DBGrid; class DBNavigator; }

// "Lista de Períodos": the accounting periods of every building, typed by hand; a period's new
// number can take the building's movements along, and a period can be made the building's
// current one.
class TFormPeriodos : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormPeriodos(QWidget *parent = nullptr);

    void BtnAgregarClick();
    void BtnEditarClick();
    void BtnBorrarClick();
    void BtnAceptarClick();
    void BtnCancelarClick();
    void AsignarAlEdificio();
    void VerEnCurso();
    void VerTodos();

    QLabel *LabelEdificio, *LabelPeriodoActual;
    ui::DBGrid *DBGrid1;
    ui::DBNavigator *DBNavigator1;
    QPushButton *BtnAgregar, *BtnEditar, *BtnBorrar, *BtnAceptar, *BtnCancelar, *LabelAsignar, *LabelEnCurso,
        *LabelTodos;
    // The row's building and number when "Editar" began.
    int EdificioAnterior = 0, PeriodoAnterior = 0;

protected:
    void FormShow() override;
    void FormHide() override;

private:
    bool editando() const;
    void cambioDeEstado();
    void mostrarEdificio();
    bool ubicarEdificio();
};

extern TFormPeriodos *FormPeriodos;
