#include "quor/collections/caja/CamposDePunitorio.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

void RecalcularAlCambiar(const CamposDePunitorio &c, QObject *receptor, const std::function<void()> &recalcular)
{
    QObject::connect(c.calcular, &QPushButton::clicked, receptor, recalcular);
    QObject::connect(c.fecha, &QDateEdit::dateChanged, receptor, recalcular);
    for (QSpinBox *dias : {c.dias, c.periodo})
        QObject::connect(dias, &QSpinBox::valueChanged, receptor, recalcular);
    QObject::connect(c.tasa, &QDoubleSpinBox::valueChanged, receptor, recalcular);
}

std::optional<Punitorio> CalcularEnCampos(const CamposDePunitorio &c, const QDate &vence, double intxexp, double capital)
{
    const QSignalBlocker dias(c.dias), tasa(c.tasa);
    c.dias->setValue(DiasDeAtraso(vence, c.fecha->date()));
    const std::optional<Punitorio> calculado =
        CalcularPunitorio(c.tipo, c.dias->value(), intxexp, c.periodo->value(), c.tasa->value(), capital);
    if (calculado)
        c.tasa->setValue(calculado->tasa);
    return calculado;
}
