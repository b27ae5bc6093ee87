#pragma once

#include "quor/liquidation/planilla/DatosDePlanilla.h"

#include "platform/ui/FormBase.h"

#include <functional>

class QCalendarWidget;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// "Nueva Planilla de Gastos": type, account, name, period and dates of a new sheet, or of the
// current sheet in modify mode. The caller sets Modificar, shows it modally and, when Aceptada,
// reads Datos(). Works on the building whose code the caller gives in Edificio and on the current
// sheet of `CtaEdificio`.
class TFormNuevaExpensa : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormNuevaExpensa(QWidget *parent = nullptr);

    bool Modificar = false;
    bool Aceptada = false;
    QString Cuenta;
    int NumeroOriginal = 0;
    int Edificio = 0;
    // Shows the accounts window over the building's accounts ("Crear"); none: the link is disabled.
    std::function<void()> MostrarCuentas;

    // What the dialog says, for the caller once it was accepted.
    DatosDePlanilla Datos() const;
    // The calendar's selection, as dragging over it leaves it.
    void SeleccionarPeriodo(const QDate &desde, const QDate &hasta);

    QComboBox *ComboBox1, *ComboBox2;
    QLineEdit *EditNombre, *EditDescrip, *EditPeriodo, *EditNumero;
    QLabel *LabelNumero;
    QCalendarWidget *Calendar1;
    QToolButton *Image1;
    QPushButton *LabelCrear;
    QDateEdit *DatePickerFecha, *DatePicker1, *DatePicker2;
    QLabel *LabelDiaSemana1, *LabelDiaSemana2;
    QCheckBox *CheckBox1, *CheckBoxPorcentuales, *CheckBoxFijo, *CBBoleta;
    QLabel *Label8;
    QPushButton *BtnAceptar, *BtnCancelar;

protected:
    void FormShow() override;
    void FormClose() override;

private:
    void ComboBox1Change();
    void ComboBox2Change();
    void Image1Click();
    void marcarPeriodo();
    void LabelCrearClick();
    void DatePicker1Change();
    void DatePicker2Change();
    void CheckBox1Click();
    void EditNumeroChange();
    void BtnAceptarClick();
    void llenarCuentas();
    void mostrarDias();

    QDate desde_, hasta_;
    bool cambiando_ = false;
};

extern TFormNuevaExpensa *FormNuevaExpensa;
