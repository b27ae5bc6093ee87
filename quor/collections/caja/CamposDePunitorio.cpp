/*
 * Builds the controls of the late-payment interest rule and keeps their figures in step.
 * CrearControlesDePunitorio makes the widgets on the dialog and groups some of them in two rows;
 * RecalcularAlCambiar ties the edits and the button to the caller's callback; CalcularEnCampos
 * reads the edits, then writes back the days and, for the proportional kind, the rate. Those two
 * edits are themselves connected to the callback, so they are written with their signals blocked,
 * or each write would start another calculation.
 */
#include "quor/collections/caja/CamposDePunitorio.h"

#include "quor/collections/caja/CamposDeCaja.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

const QString AyudaDeInteres = QStringLiteral("Interes a aplicar al capital");

} // namespace

QString TextoDeTasa(double intxexp)
{
    return QString::number(intxexp, 'f', 2) + QStringLiteral(" %");
}

ControlesDePunitorio CrearControlesDePunitorio(QWidget *padre)
{
    const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
    ControlesDePunitorio c;
    c.edificio = new QLabel(padre);
    c.tasaDelEdificio = new QLabel(padre);
    c.porcentajeManual = new QLabel(q("Ingrese el porcentaje manualmente"), padre);
    c.fecha = CampoDeFecha(padre);
    c.dias = CampoDeDias(padre);
    c.periodo = CampoDeDias(padre);
    c.periodo->setToolTip(q("Cantidad de días correspondientes al interés definido para el edificio"));
    c.tipo = CampoDeTipoDeInteres(padre);
    c.interes = CampoDeImporte(padre, false);
    c.interes->setToolTip(AyudaDeInteres);
    c.porciento = new QLabel(q("%"), padre);
    c.calcular = new QPushButton(q("Calcular"), padre);
    // A push button in a QDialog is auto-default, so without this Enter in one of the edits could
    // press it.
    c.calcular->setAutoDefault(false);
    // Both rows are made without a parent: the caller has to add them to a layout, which then owns
    // them.
    c.filaDeEdificio = new QHBoxLayout;
    c.filaDeEdificio->addWidget(c.edificio, 1);
    c.filaDeEdificio->addWidget(c.tasaDelEdificio);
    c.filaDeInteres = new QHBoxLayout;
    for (QWidget *control : std::initializer_list<QWidget *>{c.interes, c.porciento, c.calcular})
        c.filaDeInteres->addWidget(control);
    c.filaDeInteres->addStretch();
    return c;
}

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
    // The days are read back from the edit, so a delay outside its range counts as the nearest
    // limit.
    const std::optional<Punitorio> calculado =
        CalcularPunitorio(c.tipo, c.dias->value(), intxexp, c.periodo->value(), c.tasa->value(), capital);
    // The edit shows the rate worked out with two decimals; its hint shows it whole, as the
    // interest is computed with it, so the clerk can check the figure.
    if (calculado && c.tipo == InteresProporcional) {
        c.tasa->setValue(calculado->tasa);
        c.tasa->setToolTip(AyudaDeInteres + QStringLiteral(": ") + QString::number(calculado->tasa, 'g', 15)
                           + QStringLiteral(" %"));
    } else {
        // For the other kinds, or with no result, the rate typed stays and the hint loses any
        // earlier figure.
        c.tasa->setToolTip(AyudaDeInteres);
    }
    return calculado;
}
