/*
 * Declares the dialog for one pay concept: Cargar takes a window title and a DatosConcepto, Datos
 * gives a DatosConcepto back, and the widgets are public members.
 */
#pragma once

#include "platform/ui/FormBase.h"
#include "quor/registers/sueldos/Conceptos.h"

class QButtonGroup;
class QCheckBox;
class QDoubleSpinBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// "Conceptos": the dialog of one pay concept of the catalogue.
class TFormNewConcepto : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormNewConcepto(QWidget *parent = nullptr);

    void Cargar(const QString &titulo, const DatosConcepto &datos);
    // Returned by value, so the caller's copy does not depend on the dialog.
    DatosConcepto Datos() const;

    QLabel *LabelTitulo, *LabelPorcentaje;
    QSpinBox *EditNumero;
    QLineEdit *EditNombre;
    QDoubleSpinBox *EditImporte, *EditUnidades;
    QButtonGroup *RGTipo;
    QCheckBox *CBFijo, *CBPorcentual;
    QPushButton *BtnAceptar, *BtnCancelar;

protected:
    void FormShow() override;
};
