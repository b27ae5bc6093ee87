/*
 * Shows one deferred cheque as text that can be selected but not edited. The constructor builds
 * the labels once, and FormShow fills them from the row `DM1->Diferidos` stands on. Nothing here
 * moves that cursor or writes to the table, so the caller has to place it on the wanted cheque
 * before the window is shown.
 */
#include "quor/accounting/proveedores/TFormDetalleDiferido.h"

#include "platform/sys/Clock.h"
#include "quor/accounting/proveedores/AvisoDeVencimiento.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormDetalleDiferido *FormDetalleDiferido = nullptr;

namespace {

// Adds a captioned row and hands back its empty value label for FormShow to fill. The label's
// parent is taken from the layout, so `formulario` must already be installed on a widget; for a
// loose layout parentWidget() is null.
QLabel *Dato(QFormLayout *formulario, const char *rotulo)
{
    auto *dato = new QLabel(formulario->parentWidget());
    dato->setTextInteractionFlags(Qt::TextSelectableByMouse);
    formulario->addRow(QString::fromUtf8(rotulo), dato);
    return dato;
}

} // namespace

TFormDetalleDiferido::TFormDetalleDiferido(QWidget *parent) : ui::FormBase(ColoresDialogo(), parent)
{
    setObjectName(QStringLiteral("FormDetalleDiferido"));
    setWindowTitle(QStringLiteral("Cta. Cte. Proveedores"));
    setMinimumWidth(460);
    auto *titulo = new QLabel(QStringLiteral("Detalle del  cheque diferido"), this);
    setTitlePanel(titulo);
    auto *datos = new QWidget(this);
    auto *formulario = new QFormLayout(datos);
    LabelNroOp = Dato(formulario, "Nro. Operación:");
    LabelFecha = Dato(formulario, "Fecha:");
    LabelEdificio = Dato(formulario, "Edificio:");
    LabelCuenta = Dato(formulario, "Cuenta:");
    LabelDetalle = Dato(formulario, "Detalle:");
    LabelSubcuenta = Dato(formulario, "Subcuenta:");
    // Not made by Dato() because its text is fixed: FormShow only switches its visibility.
    LabelVarias = new QLabel(QStringLiteral("(Varias facturas)"), datos);
    formulario->addRow(QString(), LabelVarias);
    auto *cheque = new QGroupBox(QStringLiteral("Datos del cheque"), this);
    auto *formularioCheque = new QFormLayout(cheque);
    LabelImporte = Dato(formularioCheque, "Importe:");
    LabelFechaCobro = Dato(formularioCheque, "Fecha de cobro:");
    LabelBanco = Dato(formularioCheque, "Banco:");
    LabelNumero = Dato(formularioCheque, "Número:");
    LabelInformacion = new QLabel(this);
    LabelInformacion->setWordWrap(true);
    auto *cerrar = new QPushButton(QStringLiteral("Cerrar"), this);
    connect(cerrar, &QPushButton::clicked, this, &QDialog::accept);

    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addWidget(datos);
    columna->addWidget(cheque);
    columna->addWidget(new QLabel(QStringLiteral("Información:"), this));
    columna->addWidget(LabelInformacion);
    auto *pie = new QHBoxLayout;
    pie->addStretch();
    pie->addWidget(cerrar);
    columna->addLayout(pie);
}

void TFormDetalleDiferido::FormShow()
{
    const db::Table &cheque = *DM1->Diferidos;
    const auto texto = [&cheque](const char *campo) { return cheque.fieldByName(QString::fromLatin1(campo))->asString(); };
    LabelNroOp->setText(texto("NroOp"));
    LabelFecha->setText(cheque.fieldByName(QStringLiteral("Fecha"))->asDate().toString(QStringLiteral("dd/MM/yyyy")));
    LabelEdificio->setText(texto("Edificio"));
    LabelCuenta->setText(texto("Cuenta"));
    LabelDetalle->setText(texto("Concepto"));
    LabelSubcuenta->setText(texto("Subcuenta"));
    // A subaccount of -1 marks a cheque that covers several invoices. The field is read as a
    // float, so it is rounded before comparing: -1.0 and -0.9999 both give -1 and show the hint,
    // while 3.0 hides it.
    LabelVarias->setVisible(qRound(cheque.fieldByName(QStringLiteral("Subcuenta"))->asFloat()) == -1);
    LabelImporte->setText(FormatearImporte(cheque.fieldByName(QStringLiteral("Importe"))->asFloat()));
    // Kept as a date, not as text, because the notice below is worked out from it as well. An
    // invalid date formats as an empty string.
    const QDate cobro = cheque.fieldByName(QStringLiteral("Fecha_Ch"))->asDate();
    LabelFechaCobro->setText(cobro.toString(QStringLiteral("dd/MM/yyyy")));
    LabelBanco->setText(texto("Banco"));
    LabelNumero->setText(texto("Numero"));
    // The notice depends on the current time as well as on the cheque, so it is computed when the
    // window is shown and not stored.
    LabelInformacion->setText(AvisoDeVencimiento(cobro, sys::Clock::now()));
}
