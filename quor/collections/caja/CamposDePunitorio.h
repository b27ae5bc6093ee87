#pragma once

#include "quor/collections/cobranza/Punitorios.h"

#include <QDate>

#include <functional>
#include <optional>

class QDateEdit;
class QDoubleSpinBox;
class QObject;
class QPushButton;
class QSpinBox;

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
