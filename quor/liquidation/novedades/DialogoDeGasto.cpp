/*
 * Builds the controls and rows shared by the particular-charge dialogs. The constructor creates
 * the common fields, places the owner control and extra rows it is handed, keeps pointers to them
 * for the derived class and ends in ArmarDialogo. The amount check is separate: a derived
 * constructor calls ExigirMontoDeCargo once its own checks are in place.
 */
#include "quor/liquidation/novedades/DialogoDeGasto.h"

#include "platform/sys/Clock.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/novedades/ArmadoDeDialogo.h"
#include "quor/liquidation/novedades/SelectorDeFecha.h"
#include "quor/registers/Controles.h"

#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

DialogoDeGasto::DialogoDeGasto(QWidget *parent, const QString &titulo, QWidget *propietario,
                               const QList<std::pair<QString, QWidget *>> &despues)
    : ui::FormBase(ColoresDialogo(), parent),
      LabelEdificio(new QLabel(this)),
      DatePicker1(SelectorDeFecha(this)),
      EditConcepto(CampoDeTexto(this, 255)),
      EditMonto(EditorDeCifra(this)),
      BtnAceptar(new QPushButton(QStringLiteral("Aceptar"), this)),
      BtnCancelar(new QPushButton(QStringLiteral("Cancelar"), this)),
      propietario_(propietario)
{
    setWindowTitle(QStringLiteral("Gastos"));
    DatePicker1->setDate(sys::Clock::today());
    auto *campos = new QFormLayout;
    campos->addRow(QStringLiteral("Edificio:"), LabelEdificio);
    campos->addRow(QStringLiteral("Propietario:"), propietario);
    campos->addRow(QStringLiteral("Fecha:"), DatePicker1);
    campos->addRow(QStringLiteral("Concepto:"), EditConcepto);
    campos->addRow(QStringLiteral("Monto:"), EditMonto);
    for (const auto &[etiqueta, control] : despues) {
        campos->addRow(etiqueta, control);
        // Kept in row order, so a derived class can find its control by position, as TFormAddGasto
        // does.
        despues_ << control;
    }
    ArmarDialogo(this, titulo, campos, BtnAceptar, BtnCancelar);
}

void DialogoDeGasto::ExigirMontoDeCargo()
{
    // The amount is read when the gate runs, not now. A Refusal is returned whatever the amount,
    // so the text from RechazoDeImporte decides the outcome.
    acceptGate().addCheck([this] { return ui::Refusal{RechazoDeImporte(EditMonto->value(), QStringLiteral("Monto:")), EditMonto}; });
}
