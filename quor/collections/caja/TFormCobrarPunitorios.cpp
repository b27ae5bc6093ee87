/*
 * Works out the late-payment interest on a single capital and offers it in a field whose amount
 * can be accepted. The constructor lays out the rows and connects the fields, FormShow fills in
 * the building and the due date, and both end in Calcular, as does every later change of kind or
 * capital. Vencimiento must be set before the form is shown, because FormShow displays it and
 * calculates with it.
 */
#include "quor/collections/caja/TFormCobrarPunitorios.h"

#include "quor/collections/caja/CamposDeCaja.h"
#include "quor/collections/caja/CamposDePunitorio.h"
#include "quor/collections/cobranza/Punitorios.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/novedades/ArmadoDeDialogo.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TFormCobrarPunitorios::TFormCobrarPunitorios(TDM1 &dm, QWidget *parent) : ui::FormBase(ColoresDialogo(), parent), dm_(dm)
{
    setObjectName(q("FormCobrarPunitorios"));
    setWindowTitle(q("Cobranzas"));
    // Has to come first: DateAtraso, EditDias, CBTipoInteres and the other shared controls are
    // used below but not created in this constructor.
    const ControlesDePunitorio regla = PonerControlesDePunitorio(*this);
    interes_ = regla.filaDeInteres;
    LabelVencimiento = new QLabel(this);
    LabelMontoManual = new QLabel(q("Ingrese el monto manualmente"), this);
    EditExpensa = CampoDeImporte(this);
    EditExpensa->setToolTip(q("Capital sobre el que se efectúa el cálculo"));
    EditPunitorio = CampoDeImporte(this);
    EditPunitorio->setToolTip(q("Punitorio a ser imputado"));
    QFont negrita = EditPunitorio->font();
    negrita.setBold(true);
    EditPunitorio->setFont(negrita);
    BtnAceptar = new QPushButton(q("Aceptar"), this);
    BtnCancelar = new QPushButton(q("Cancelar"), this);

    campos_ = new QFormLayout;
    auto *campos = campos_;
    campos->addRow(regla.filaDeEdificio);
    campos->addRow(q("Vencimiento publicado:"), LabelVencimiento);
    campos->addRow(q("Fecha de cálculo:"), DateAtraso);
    campos->addRow(q("Días de atraso:"), EditDias);
    campos->addRow(q("Tipo de cálculo:"), CBTipoInteres);
    campos->addRow(q("Período (días):"), EditPeriodo);
    campos->addRow(q("Interés:"), interes_);
    campos->addRow(LabelPorcentajeManual);
    campos->addRow(q("Expensa (Capital):"), EditExpensa);
    campos->addRow(q("Punitorio a cobrar:"), EditPunitorio);
    campos->addRow(LabelMontoManual);
    ArmarDialogo(this, q("Cobro de punitorios por pago fuera de término"), campos, BtnAceptar, BtnCancelar);

    connect(CBTipoInteres, &QComboBox::currentIndexChanged, this, &TFormCobrarPunitorios::CBTipoInteresChange);
    RecalcularAlCambiar(camposDePunitorio(), this, [this] { Calcular(); });
    connect(EditExpensa, &QDoubleSpinBox::valueChanged, this, &TFormCobrarPunitorios::Calcular);
    // Gives the rows the visibility that fits the initial kind. It also calculates, so Edificios
    // must already be able to supply INTXEXP when the form is built.
    CBTipoInteresChange();
}

TFormCobrarPunitorios::~TFormCobrarPunitorios() = default;

void TFormCobrarPunitorios::FormShow()
{
    const db::Table &edificio = *dm_.Edificios;
    LabelEdificio->setText(edificio.fieldByName(q("NOMBRE"))->asString());
    LabelTasa->setText(TextoDeTasa(edificio.fieldByName(q("INTXEXP"))->asFloat()));
    LabelVencimiento->setText(Vencimiento.isValid() ? FechaCorta(Vencimiento) : q("No hay datos"));
    // The building and Vencimiento may differ from those of the last calculation even if no field
    // has changed, so no signal can be relied on here.
    Calcular();
}

void TFormCobrarPunitorios::CBTipoInteresChange()
{
    const int tipo = CBTipoInteres->currentIndex();
    const bool monto = tipo == MontoFijo;
    // With an amount typed there is no rate nor days to show.
    campos_->setRowVisible(interes_, !monto);
    campos_->setRowVisible(EditDias, !monto);
    // The rate can be typed for InteresFijo only; for the other kinds the field just shows it.
    EditInteres->setReadOnly(tipo != InteresFijo);
    LabelPorcentajeManual->setVisible(tipo == InteresFijo);
    LabelMontoManual->setVisible(monto);
    Calcular();
}

// The controls go as pointers but the kind goes as its index at this moment, so the set is built
// anew for each calculation and should not be stored.
CamposDePunitorio TFormCobrarPunitorios::camposDePunitorio() const
{
    return {DateAtraso, EditDias, EditPeriodo, CBTipoInteres->currentIndex(), EditInteres, BtnCalcular};
}

void TFormCobrarPunitorios::Calcular()
{
    const std::optional<Punitorio> calculado = CalcularEnCampos(
        camposDePunitorio(), Vencimiento, dm_.Edificios->fieldByName(q("INTXEXP"))->asFloat(), EditExpensa->value());
    // Without a result the field is left alone, which lets an amount typed by hand survive changes
    // in the other fields.
    if (calculado)
        EditPunitorio->setValue(calculado->importe);
}
