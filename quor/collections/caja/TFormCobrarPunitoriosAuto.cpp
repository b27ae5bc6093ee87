/*
 * Spreads one collection over several accounts of an owner: it lists their balances with the
 * late-payment interest of each, totals the checked ones and hands them over through Elegidas.
 * FormShow finds the due dates, sets the date and days and has llenarLista copy the balances into
 * Saldos and the rows of LV1. Later changes pass through Recalcular, which works from Saldos,
 * while Elegidas reads the texts of the rows. Row i of LV1 and Saldos.at(i) must therefore stay
 * the same account, and Listo holds Recalcular back until both are complete.
 */
#include "quor/collections/caja/TFormCobrarPunitoriosAuto.h"

#include "quor/collections/caja/CamposDeCaja.h"
#include "quor/collections/caja/CamposDePunitorio.h"
#include "quor/collections/caja/TotalesBajoColumnas.h"
#include "quor/collections/cobranza/Punitorios.h"
#include "quor/collections/cobranza/UltimaLiquidada.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/novedades/ArmadoDeDialogo.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "platform/sys/Clock.h"

#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTreeWidget>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Dinero::ADiezmilesimos;

// An amount as the list's cells hold it.
QString Celda(double importe)
{
    // Two decimals, a point and no thousands separator, whatever the locale: 1234.5 gives
    // "1234.50". LV1SelectItem and Elegidas turn such texts back into amounts.
    return QString::number(importe, 'f', 2);
}

QHBoxLayout *EnFila(std::initializer_list<QWidget *> controles)
{
    auto *fila = new QHBoxLayout;
    for (QWidget *control : controles)
        fila->addWidget(control);
    // The stretch takes the spare width, so the controls stay together at the left.
    fila->addStretch();
    return fila;
}

} // namespace

TFormCobrarPunitoriosAuto::TFormCobrarPunitoriosAuto(TDM1 &dm, QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), dm_(dm)
{
    setObjectName(q("FormCobrarPunitoriosAuto"));
    setWindowTitle(q("Cobranza con imputación automática"));
    // Must precede the rest, since the tab order, the rows and the connections below use the
    // controls it places.
    const ControlesDePunitorio regla = PonerControlesDePunitorio(*this);
    interes_ = regla.filaDeInteres;
    LabelVencimiento = new QLabel(this);
    LabelVencimiento2 = new QLabel(this);
    SpeedButton2 = new QPushButton(q("Hoy"), this);
    // "Hoy" follows the date it sets, before the days.
    setTabOrder(DateAtraso, SpeedButton2);
    setTabOrder(SpeedButton2, EditDias);
    LV1 = new QTreeWidget(this);
    LV1->setRootIsDecorated(false);
    LV1->setSelectionBehavior(QAbstractItemView::SelectRows);
    // These labels, the texts of each row in llenarLista and the Col constants share one column
    // order; a column moved in one place has to move in all three.
    LV1->setHeaderLabels({q("Cta."), q("Descripción"), q("Capital"), q("Interés"), q("Días"), q("Punitorios"),
                          q("Gastos Part.")});
    LV1->setMinimumWidth(620);
    LabelCapitalT = new QLabel(this);
    LabelInteresT = new QLabel(this);
    LabelGastosT = new QLabel(this);
    LabelPunitoriosT = new QLabel(this);
    LabelTotal = new QLabel(this);
    EditMonto = CampoDeImporte(this);
    EditMonto->setToolTip(q("Ingrese el monto a cobrar"));
    QFont negrita = EditMonto->font();
    negrita.setBold(true);
    EditMonto->setFont(negrita);
    SpeedButton1 = new QPushButton(q("Cobrar el total calculado"), this);
    SpeedButton1->setToolTip(q("Cobrar el total calculado"));
    EditPunitorio = CampoDeImporte(this);
    EditPunitorio->setToolTip(q("Editar punitorio"));
    BtnModificar = new QPushButton(q("Modificar"), this);
    BtnModificar->setToolTip(q("Modificar los punitorios"));
    BtnAceptar = new QPushButton(q("Aceptar"), this);
    BtnCancelar = new QPushButton(q("Cancelar"), this);
    // Push buttons in a QDialog are auto-default, so Enter could press one of these while an
    // amount is being typed.
    for (QPushButton *boton : {SpeedButton2, SpeedButton1, BtnModificar})
        boton->setAutoDefault(false);

    // Kept as a member, like interes_, because CBTipoInteresChange shows or hides the whole form
    // row by its layout.
    punitorio_ = EnFila({EditPunitorio, BtnModificar});
    campos_ = new QFormLayout;
    campos_->addRow(regla.filaDeEdificio);
    campos_->addRow(q("1er. Vencimiento:"), LabelVencimiento);
    campos_->addRow(q("2do. Vencimiento:"), LabelVencimiento2);
    campos_->addRow(q("Fecha de cálculo:"), EnFila({DateAtraso, SpeedButton2}));
    campos_->addRow(q("Días de atraso:"), EditDias);
    campos_->addRow(q("Tipo de cálculo:"), CBTipoInteres);
    campos_->addRow(q("Período (días):"), EditPeriodo);
    campos_->addRow(q("Interés:"), interes_);
    campos_->addRow(LabelPorcentajeManual);
    campos_->addRow(new QLabel(q("Seleccionar las cuentas que se desean incluir en la cobranza:"), this));
    campos_->addRow(LV1);
    campos_->addRow(q("Subtotales:"), new TotalesBajoColumnas(*LV1->header(),
                                                              {{ColCapital, LabelCapitalT},
                                                               {ColInteres, LabelInteresT},
                                                               {ColPunitorios, LabelPunitoriosT},
                                                               {ColGastos, LabelGastosT}},
                                                              this));
    campos_->addRow(q("Total:"), LabelTotal);
    campos_->addRow(q("Monto a cobrar:"), EnFila({EditMonto, SpeedButton1}));
    campos_->addRow(q("Punitorio:"), punitorio_);
    ArmarDialogo(this, q("Cobro de punitorios por pago fuera de término"), campos_, BtnAceptar, BtnCancelar);
    // What "Aceptar" hands the desk is collected as it stands: an amount to spread over the
    // accounts chosen.
    acceptGate().addCheck([this] { return ui::Refusal{RechazoDeImporte(EditMonto->value(), q("Monto a cobrar:")), EditMonto}; });
    // An empty Refusal means there is no objection; a filled one carries the message and the
    // control it concerns.
    acceptGate().addCheck([this] {
        return Elegidas().isEmpty() ? ui::Refusal{q("Seleccione al menos una cuenta a la que imputar el cobro."), LV1} : ui::Refusal{};
    });

    connect(CBTipoInteres, &QComboBox::currentIndexChanged, this, &TFormCobrarPunitoriosAuto::CBTipoInteresChange);
    RecalcularAlCambiar(camposDePunitorio(), this, [this] { Recalcular(); });
    // itemChanged covers the check boxes but is also sent when code writes a cell, which is why
    // llenarLista and Recalcular silence the list while they work.
    connect(LV1, &QTreeWidget::itemChanged, this, &TFormCobrarPunitoriosAuto::Recalcular);
    connect(LV1, &QTreeWidget::currentItemChanged, this, &TFormCobrarPunitoriosAuto::LV1SelectItem);
    connect(BtnModificar, &QPushButton::clicked, this, &TFormCobrarPunitoriosAuto::BtnModificarClick);
    connect(SpeedButton1, &QPushButton::clicked, this, &TFormCobrarPunitoriosAuto::SpeedButton1Click);
    connect(SpeedButton2, &QPushButton::clicked, this, &TFormCobrarPunitoriosAuto::SpeedButton2Click);
    CBTipoInteresChange();
}

TFormCobrarPunitoriosAuto::~TFormCobrarPunitoriosAuto() = default;

// The due dates of the owner's first account serve for every account.
void TFormCobrarPunitoriosAuto::FormShow()
{
    // Setting the date and the days below can set off Recalcular, which at this point would still
    // find the rows of the previous showing.
    Listo = false;
    const db::Table &edificio = *dm_.Edificios;
    LabelEdificio->setText(edificio.fieldByName(q("NOMBRE"))->asString());
    LabelTasa->setText(TextoDeTasa(edificio.fieldByName(q("INTXEXP"))->asFloat()));
    db::Table &saldos = *dm_.Saldos;
    // The position in Saldos is shared with the rest of the program: both the normal and the
    // failing path go back to this row.
    const db::Table::Bookmark fila = saldos.bookmark();
    // Without the due dates no late-payment interest can be worked out, and without every account
    // no amount can be split: nothing is collected.
    const auto rechazar = [this](const QString &mensaje) {
        MensajeError(mensaje);
        // Queued, because the form is still being shown: the rejection runs once control is back
        // in the event loop.
        QMetaObject::invokeMethod(this, &QDialog::reject, Qt::QueuedConnection);
    };
    FilaLiquidada liquidada;
    try {
        // A table that cannot go to its first row is reported through the same exception as a
        // failed search for the due dates, so a single handler restores the row and rejects.
        if (!saldos.first())
            throw FallaDePlanilla{NoSePudoLeer(LosSaldos(Valor(*dm_.Propietarios, "COD")), saldos.lastError().message)};
        liquidada = UltimaFilaLiquidada(dm_, Importe(saldos, "EDIFICIO"), Importe(saldos, "CUENTA"), Importe(saldos, "PROPIETARI"));
    } catch (const FallaDePlanilla &falla) {
        saldos.gotoBookmark(fila);
        rechazar(falla.mensaje);
        return;
    }
    saldos.gotoBookmark(fila);
    Vencimiento = liquidada.vence;
    LabelVencimiento->setText(Vencimiento.isValid() ? FechaCorta(Vencimiento) : q("No hay datos"));
    LabelVencimiento2->setText(liquidada.vence2.isValid() ? FechaCorta(liquidada.vence2) : q("No hay datos"));
    // With both due dates known the second is proposed as the calculation date, and the delay is
    // counted from the first. If either is missing the form starts from today with no days.
    if (Vencimiento.isValid() && liquidada.vence2.isValid()) {
        DateAtraso->setDate(liquidada.vence2);
        EditDias->setValue(DiasDeAtraso(Vencimiento, liquidada.vence2));
    } else {
        DateAtraso->setDate(sys::Clock::now().date());
        EditDias->setValue(0);
    }
    // Comes after the date and days, which the interest of every row depends on. If it fails,
    // Listo stays false and Recalcular keeps out of the empty list until the form closes.
    try {
        llenarLista();
    } catch (const FallaDePlanilla &falla) {
        rechazar(falla.mensaje);
        return;
    }
    // The total is proposed only when the amount is zero; an amount already there is respected.
    if (ADiezmilesimos(EditMonto->value()) == 0)
        SpeedButton1Click();
    Listo = true;
}

void TFormCobrarPunitoriosAuto::llenarLista()
{
    // Clearing and filling would otherwise send itemChanged and currentItemChanged for a list that
    // is only half built.
    const QSignalBlocker quieta(LV1);
    LV1->clear();
    Saldos.clear();
    db::Table &saldos = *dm_.Saldos;
    const db::Table::Bookmark fila = saldos.bookmark();
    // Grows in step with Saldos, one entry per account read, so the same index serves both when
    // the rows are made.
    QStringList descripciones;
    try {
        RecorrerFilas(saldos, LosSaldos(Valor(*dm_.Propietarios, "COD")), [&](db::Table &cuenta) {
            Saldos << SaldoDeCuenta{int(Importe(cuenta, "CUENTA")), Importe(cuenta, "SALDO_E"), Importe(cuenta, "SALDO_I"),
                                     Importe(cuenta, "SALDO_G")};
            descripciones << Valor(cuenta, "DESCRIPCIO").toString();
        });
    } catch (const FallaDePlanilla &) {
        // Part of the accounts is no list to collect from: neither rows nor totals are shown.
        Saldos.clear();
        saldos.gotoBookmark(fila);
        for (QLabel *total : {LabelCapitalT, LabelInteresT, LabelGastosT, LabelPunitoriosT, LabelTotal})
            total->clear();
        // Passed on so that FormShow shows the message and rejects; here only the partial data is
        // dropped.
        throw;
    }
    saldos.gotoBookmark(fila);
    // Summed as whole ten-thousandths to keep binary fractions from drifting: 0.10 and 0.20 add up
    // as 1000 + 2000 = 3000, exactly 0.30.
    qint64 capital = 0, interes = 0, gastos = 0, punitorios = 0;
    for (qsizetype i = 0; i < Saldos.size(); ++i) {
        const SaldoDeCuenta &s = Saldos.at(i);
        // Comes back as -1 when there is nothing worked out. The cell then shows 0.00 and the sum
        // takes 0 in place of -10000.
        const double punitorio = CalcularPunitorio(s.saldoE);
        auto *item = new QTreeWidgetItem(LV1, {QString::number(s.cuenta), descripciones.at(i), Celda(s.saldoE),
                                               Celda(s.saldoI), QString::number(EditDias->value()),
                                               Celda(qMax(0.0, punitorio)), Celda(s.saldoG)});
        // Every account starts checked, which is why the totals of this loop take in all the rows
        // without looking at the box.
        item->setCheckState(ColCuenta, Qt::Checked);
        for (int columna : {ColCapital, ColInteres, ColDias, ColPunitorios, ColGastos})
            item->setTextAlignment(columna, Qt::AlignRight | Qt::AlignVCenter);
        capital += ADiezmilesimos(s.saldoE);
        interes += ADiezmilesimos(s.saldoI);
        gastos += ADiezmilesimos(s.saldoG);
        punitorios += qMax<qint64>(0, ADiezmilesimos(punitorio));
    }
    ajustarColumnas();
    mostrarTotales(capital, interes, gastos, punitorios);
}

// The days and the late-payment interest change with the date, the rate and the amounts typed:
// each column keeps room for its widest figure, so none shows cut.
void TFormCobrarPunitoriosAuto::ajustarColumnas()
{
    for (int columna = 0; columna < LV1->columnCount(); ++columna)
        LV1->resizeColumnToContents(columna);
}

// Takes ten-thousandths, not currency units, and adds the four before formatting: 10000000 of
// capital and 502500 of interest, with the other two at zero, make 10502500, shown as 1050.25.
void TFormCobrarPunitoriosAuto::mostrarTotales(qint64 capital, qint64 interes, qint64 gastos, qint64 punitorios)
{
    const auto texto = [](qint64 importe) { return FormatearImporte(Dinero::DeDiezmilesimos(importe)); };
    LabelCapitalT->setText(texto(capital));
    LabelInteresT->setText(texto(interes));
    LabelGastosT->setText(texto(gastos));
    LabelPunitoriosT->setText(texto(punitorios));
    LabelTotal->setText(texto(capital + interes + gastos + punitorios));
}

// The kind is copied as an index when this is called, so each calculation asks for a fresh set.
CamposDePunitorio TFormCobrarPunitoriosAuto::camposDePunitorio() const
{
    return {DateAtraso, EditDias, EditPeriodo, CBTipoInteres->currentIndex(), EditInteres, BtnCalcular};
}

// Returns -1 for "no result", so that callers can tell it from a true interest of zero. They must
// test the sign before showing or adding it.
double TFormCobrarPunitoriosAuto::CalcularPunitorio(double capital)
{
    const std::optional<Punitorio> calculado =
        CalcularEnCampos(camposDePunitorio(), Vencimiento, dm_.Edificios->fieldByName(q("INTXEXP"))->asFloat(), capital);
    return calculado ? calculado->importe : -1;
}

// The typed late-payment interest of "Monto fijo" stays in its row; the totals count only what
// is worked out.
void TFormCobrarPunitoriosAuto::Recalcular()
{
    if (!Listo)
        return;
    // Writing the cells below would send itemChanged and bring control back into this same method.
    const QSignalBlocker quieta(LV1);
    qint64 capital = 0, interes = 0, gastos = 0, punitorios = 0;
    for (int i = 0; i < LV1->topLevelItemCount() && i < Saldos.size(); ++i) {
        QTreeWidgetItem *item = LV1->topLevelItem(i);
        const SaldoDeCuenta &s = Saldos.at(i);
        // Starts from the balance kept in Saldos and not from the cell, which has been cut to two
        // decimals.
        const double punitorio = CalcularPunitorio(s.saldoE);
        // Unchecked rows are brought up to date too, so that checking one later shows current
        // figures; they are left out only of the sums.
        if (ADiezmilesimos(punitorio) >= 0) {
            item->setText(ColPunitorios, Celda(punitorio));
            item->setText(ColDias, QString::number(EditDias->value()));
        }
        if (item->checkState(ColCuenta) != Qt::Checked)
            continue;
        capital += ADiezmilesimos(s.saldoE);
        interes += ADiezmilesimos(s.saldoI);
        gastos += ADiezmilesimos(s.saldoG);
        punitorios += qMax<qint64>(0, ADiezmilesimos(punitorio));
    }
    ajustarColumnas();
    mostrarTotales(capital, interes, gastos, punitorios);
}

// Leaving "Monto fijo" replaces the amounts typed in the rows as soon as the new kind gives a
// result, since Recalcular writes that column again.
void TFormCobrarPunitoriosAuto::CBTipoInteresChange()
{
    const int tipo = CBTipoInteres->currentIndex();
    const bool monto = tipo == MontoFijo;
    // With an amount typed there is no rate nor days to show, and the amount is typed per row.
    campos_->setRowVisible(interes_, !monto);
    campos_->setRowVisible(EditDias, !monto);
    campos_->setRowVisible(punitorio_, monto);
    EditInteres->setReadOnly(tipo != InteresFijo);
    LabelPorcentajeManual->setVisible(tipo == InteresFijo);
    Recalcular();
}

void TFormCobrarPunitoriosAuto::LV1SelectItem()
{
    // Follows the current row, checked or not. With no current row, as after the list is emptied,
    // the field keeps its amount.
    if (const QTreeWidgetItem *item = LV1->currentItem())
        EditPunitorio->setValue(TextoAImporte(item->text(ColPunitorios)));
}

void TFormCobrarPunitoriosAuto::BtnModificarClick()
{
    if (QTreeWidgetItem *item = LV1->currentItem()) {
        // This sends itemChanged and so runs Recalcular; the typed amount survives it because a
        // kind without a result leaves the cell alone.
        item->setText(ColPunitorios, Celda(EditPunitorio->value()));
        ajustarColumnas();
    }
}

void TFormCobrarPunitoriosAuto::SpeedButton1Click()
{
    // Taken from the label, so the amount proposed is the total exactly as displayed, over the
    // accounts checked at that moment.
    EditMonto->setValue(TextoAImporte(LabelTotal->text()));
}

void TFormCobrarPunitoriosAuto::SpeedButton2Click()
{
    DateAtraso->setDate(sys::Clock::now().date());
    // Called outright because a date field that already holds today's date sends no change signal.
    Recalcular();
}

// Reads the cells and not Saldos, because only they hold an interest typed by hand. The amounts
// therefore carry two decimals, while the totals shown are added with four. With nothing checked
// the list is empty, and the second check of the constructor refuses "Aceptar".
QList<TMyCobranza> TFormCobrarPunitoriosAuto::Elegidas() const
{
    QList<TMyCobranza> elegidas;
    for (int i = 0; i < LV1->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = LV1->topLevelItem(i);
        if (item->checkState(ColCuenta) != Qt::Checked)
            continue;
        elegidas << TMyCobranza{item->text(ColCuenta).toInt(),           item->text(ColDescripcion),
                                TextoAImporte(item->text(ColCapital)),   TextoAImporte(item->text(ColInteres)),
                                TextoAImporte(item->text(ColPunitorios)), item->text(ColDias).toInt(),
                                TextoAImporte(item->text(ColGastos))};
    }
    return elegidas;
}
