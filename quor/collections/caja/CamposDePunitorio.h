#pragma once

#include "quor/collections/cobranza/Punitorios.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QDoubleSpinBox;
class QHBoxLayout;
class QLabel;
class QObject;
class QPushButton;
class QSpinBox;
class QWidget;

// The controls of the rule both of the desk's interest dialogs show, made once for either.
struct ControlesDePunitorio {
    QLabel *edificio, *tasaDelEdificio, *porcentajeManual, *porciento;
    QDateEdit *fecha;
    QSpinBox *dias, *periodo;
    QComboBox *tipo;
    QDoubleSpinBox *interes;
    QPushButton *calcular;
    QHBoxLayout *filaDeEdificio; // the building's name and its rate
    QHBoxLayout *filaDeInteres;  // the rate, "%" and "Calcular"
};

ControlesDePunitorio CrearControlesDePunitorio(QWidget *padre);

// The building's late-payment rate beside its name, as the coupon shows it: "3.00 %", and
// "0.00 %" when the building has none.
QString TextoDeTasa(double intxexp);

// Makes the rule's controls on `dialogo`, which keeps them under the same names in both dialogs;
// returns them for the layout.
template <class Dialogo> ControlesDePunitorio PonerControlesDePunitorio(Dialogo &dialogo)
{
    const ControlesDePunitorio c = CrearControlesDePunitorio(&dialogo);
    dialogo.LabelEdificio = c.edificio;
    dialogo.LabelTasa = c.tasaDelEdificio;
    dialogo.LabelPorcentajeManual = c.porcentajeManual;
    dialogo.LabelPorciento = c.porciento;
    dialogo.DateAtraso = c.fecha;
    dialogo.EditDias = c.dias;
    dialogo.EditPeriodo = c.periodo;
    dialogo.CBTipoInteres = c.tipo;
    dialogo.EditInteres = c.interes;
    dialogo.BtnCalcular = c.calcular;
    return c;
}

// The edits of the late-payment interest rule that both of the desk's dialogs show.
struct CamposDePunitorio {
    QDateEdit *fecha;       // "Fecha de cálculo:"
    QSpinBox *dias;         // "Días de atraso:"
    QSpinBox *periodo;      // "Período (días):"
    int tipo;               // the kind chosen, TipoDeInteres
    QDoubleSpinBox *tasa;   // "Interés:"
    QPushButton *calcular;  // "Calcular"
};

// A change of the date, the days, the period or the rate, and "Calcular", run `recalcular`.
void RecalcularAlCambiar(const CamposDePunitorio &campos, QObject *receptor, const std::function<void()> &recalcular);

// The rule on `capital`: the days from `vence` to the date, kept in the days' edit, and the rate
// from the building's monthly `intxexp`, kept in the rate's edit when it is worked out.
std::optional<Punitorio> CalcularEnCampos(const CamposDePunitorio &campos, const QDate &vence, double intxexp,
                                          double capital);
