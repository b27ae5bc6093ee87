/*
 * Turns the choices of one window into a filter over the shared `Movimientos` table and previews
 * the rows it leaves as a grouped or a flat report. FormShow fills the lists, a change of building
 * refills those that depend on it, and Habilitar keeps the controls in step with the kind of
 * report. The button gathers the controls into a PedidoDeInforme, has ArmarInforme make the filter
 * and the title from it, and puts filter and index on the table just for the preview. The building
 * codes live in a list beside the combo, so both must be filled together.
 */
#include "quor/accounting/consultas/TFormReportesContables.h"

#include "common/LecturaFallida.h"
#include "platform/sys/Clock.h"
#include "quor/accounting/consultas/FiltrosContables.h"
#include "quor/accounting/consultas/ListasContables.h"
#include "quor/accounting/consultas/SelectorDelDia.h"
#include "quor/accounting/consultas/TFormReportConta1.h"
#include "quor/accounting/consultas/TFormReportConta2.h"
#include "quor/foundation/datos/EjecutarOperacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TFormReportesContables *FormReportesContables = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The values are the button ids in `agrupaciones_`: the constructor numbers its radio buttons from
// 0 in this same order and BtnVerClick switches on checkedId(). SinAgrupar is 1 because
// RBSinAgrupar comes second there; a change of order on one side needs the same on the other.
enum Agrupacion { PorEdificio, SinAgrupar, PorSubcuenta, PorCuenta, PorFecha };

} // namespace

TFormReportesContables::TFormReportesContables(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      RBEdificio(new QRadioButton(q("por Edificio"))),
      RBFecha(new QRadioButton(q("por Fecha"))),
      RBCajaDiaria(new QRadioButton(q("Caja diaria (%1)").arg(FechaCorta(sys::Clock::today())))),
      RBEntreFechas(new QRadioButton(q("entre Fechas"))),
      CBEdificio(new QComboBox),
      CBPeriodo(new QComboBox),
      CBRubro(new QComboBox),
      CBCuenta(new QComboBox),
      DateFecha(SelectorDelDia(sys::Clock::today())),
      DateDesde(SelectorDelDia(sys::Clock::today())),
      DateHasta(SelectorDelDia(sys::Clock::today())),
      CheckSinBancos(new QCheckBox(q("No incluir las ctas. ctes. bancarias"))),
      CheckMembrete(new QCheckBox(q("Incluir membrete en informes"))),
      CheckAjustar(new QCheckBox(q("Ajustar banda de detalle al contenido"))),
      RBPorEdificio(new QRadioButton(q("Por Edificio"))),
      RBSinAgrupar(new QRadioButton(q("Sin Agrupar"))),
      RBPorSubcuenta(new QRadioButton(q("Por Subcuenta"))),
      RBPorCuenta(new QRadioButton(q("Por Cuenta"))),
      RBPorFecha(new QRadioButton(q("Por fecha"))),
      BtnVer(new QPushButton(q("Ver Informe"))),
      tipos_(new QButtonGroup(this)),
      agrupaciones_(new QButtonGroup(this))
{
    setWindowTitle(q("Contabilidad"));
    // Set before the signals are connected below, so no handler runs on half-built controls;
    // FormShow brings the enabled states up to date.
    RBEdificio->setChecked(true);
    RBPorEdificio->setChecked(true);
    CheckSinBancos->setChecked(true);
    CBPeriodo->setMinimumContentsLength(16);
    for (QRadioButton *tipo : {RBEdificio, RBFecha, RBCajaDiaria, RBEntreFechas})
        tipos_->addButton(tipo);
    int id = 0;
    for (QRadioButton *agrupacion : {RBPorEdificio, RBSinAgrupar, RBPorSubcuenta, RBPorCuenta, RBPorFecha})
        agrupaciones_->addButton(agrupacion, id++);

    auto *titulo = new QLabel(q("Informes"));
    QFont grande = titulo->font();
    grande.setBold(true);
    grande.setPointSizeF(grande.pointSizeF() * 1.4);
    titulo->setFont(grande);

    auto *tipo = new QGroupBox(q("Tipo de informe"));
    auto *enTipo = new QGridLayout(tipo);
    enTipo->addWidget(RBEdificio, 0, 0);
    enTipo->addWidget(CBEdificio, 0, 1);
    enTipo->addWidget(CBPeriodo, 0, 2);
    enTipo->addWidget(RBFecha, 1, 0);
    enTipo->addWidget(DateFecha, 1, 1);
    enTipo->addWidget(RBCajaDiaria, 2, 0);
    enTipo->addWidget(RBEntreFechas, 3, 0);
    enTipo->addWidget(DateDesde, 3, 1);
    enTipo->addWidget(DateHasta, 3, 2);
    auto *agrupar = new QGroupBox(q("Agrupar"));
    auto *enAgrupar = new QVBoxLayout(agrupar);
    for (QAbstractButton *agrupacion : agrupaciones_->buttons())
        enAgrupar->addWidget(agrupacion);
    auto *filtros = new QFormLayout;
    filtros->addRow(q("Subcuenta:"), CBRubro);
    filtros->addRow(q("Cuenta:"), CBCuenta);
    filtros->addRow(CheckSinBancos);
    filtros->addRow(CheckMembrete);
    filtros->addRow(CheckAjustar);
    auto *medio = new QHBoxLayout;
    medio->addWidget(agrupar);
    medio->addLayout(filtros, 1);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnVer);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(titulo);
    columna->addWidget(tipo);
    columna->addLayout(medio);
    columna->addLayout(botones);

    connect(tipos_, &QButtonGroup::buttonToggled, this, &TFormReportesContables::Habilitar);
    connect(CBEdificio, &QComboBox::currentIndexChanged, this, &TFormReportesContables::CBEdificioChange);
    connect(BtnVer, &QPushButton::clicked, this, &TFormReportesContables::BtnVerClick);
}

void TFormReportesContables::FormShow()
{
    {
        // clear(), addItem() and setCurrentIndex() would each fire CBEdificioChange while
        // `codigosEdificios_` still belongs to the old list. The signals stay quiet in this block
        // and the handler is called once after it.
        const QSignalBlocker quieto(CBEdificio);
        CBEdificio->clear();
        CBEdificio->addItem(q("Todos"));
        // Whenever this callback runs it copies the codes again, because the combo is read by
        // position; with `otro` the period and account lists are refilled too.
        OfrecerEdificios(*CBEdificio, *DM1->Edificios, [this](bool otro) {
            codigosEdificios_ = ListaEdificios;
            if (otro)
                CBEdificioChange();
        });
        codigosEdificios_ = ListaEdificios;
        CBEdificio->setCurrentIndex(0);
    }
    LlenarCombo(*CBRubro, q("Todas"), [] { return RubrosPorDescripcion(*DM1); });
    CBEdificioChange();
}

void TFormReportesContables::CBEdificioChange()
{
    const int indice = CBEdificio->currentIndex();
    const bool uno = indice > 0;
    const int edificio = codigosEdificios_.value(indice - 1).toInt();
    LlenarCombo(*CBPeriodo, q("Período actual"), [uno, edificio] { return uno ? PeriodosContablesDe(*DM1, edificio) : QList<ItemDeLista>(); });
    LlenarCombo(*CBCuenta, q("Todas"), [uno, edificio] { return uno ? CuentasContablesDe(*DM1, edificio) : QList<ItemDeLista>(); });
    Habilitar();
}

void TFormReportesContables::Habilitar()
{
    const bool porEdificio = RBEdificio->isChecked(), entreFechas = RBEntreFechas->isChecked();
    CBEdificio->setEnabled(porEdificio || entreFechas);
    CBPeriodo->setEnabled(porEdificio);
    DateFecha->setEnabled(RBFecha->isChecked());
    DateDesde->setEnabled(entreFechas);
    DateHasta->setEnabled(entreFechas);
    // Must follow the setEnabled of CBEdificio above: EdificioElegido counts the building only
    // while that combo is enabled, so asking earlier would answer for the previous kind of report.
    const bool unEdificio = EdificioElegido().has_value();
    CBCuenta->setEnabled(unEdificio);
    RBPorCuenta->setEnabled(unEdificio);
    CheckMembrete->setEnabled(unEdificio);
    // A radio button keeps its check when it is disabled, and the group would go on giving
    // PorCuenta as its checked id. The check moves to a button that this method does not disable.
    if (!unEdificio && RBPorCuenta->isChecked())
        RBPorEdificio->setChecked(true);
}

std::optional<int> TFormReportesContables::EdificioElegido() const
{
    // A disabled combo keeps its index. Without the first test, a building left chosen from
    // another kind of report would narrow the report by day or the daily cash.
    if (!CBEdificio->isEnabled() || CBEdificio->currentIndex() <= 0)
        return std::nullopt;
    return codigosEdificios_.value(CBEdificio->currentIndex() - 1).toInt();
}

PedidoDeInforme TFormReportesContables::Pedido() const
{
    using Tipo = PedidoDeInforme::Tipo;
    PedidoDeInforme p;
    p.tipo = RBFecha->isChecked()         ? Tipo::PorFecha
             : RBCajaDiaria->isChecked()  ? Tipo::CajaDiaria
             : RBEntreFechas->isChecked() ? Tipo::EntreFechas
                                          : Tipo::PorEdificio;
    p.edificio = EdificioElegido();
    p.nombreEdificio = CBEdificio->currentText();
    // The period goes along only for a report by building with one building chosen; between two
    // dates the building may be set, but the dates bound the report and the combo's period is left
    // out.
    if (p.tipo == Tipo::PorEdificio && p.edificio) {
        p.periodo = CodigoElegido(*CBPeriodo);
        p.descripcionPeriodo = CBPeriodo->currentText();
    }
    p.fecha = DateFecha->date();
    p.desde = DateDesde->date();
    p.hasta = DateHasta->date();
    p.hoy = sys::Clock::today();
    p.rubro = CodigoElegido(*CBRubro);
    if (p.edificio) {
        p.cuenta = CodigoElegido(*CBCuenta);
        p.nombreCuenta = CBCuenta->currentText();
    }
    p.sinBancos = CheckSinBancos->isChecked();
    if (p.sinBancos && !p.cuenta)
        p.cuentasBancarias = CuentasBancarias(*DM1, p.edificio);
    return p;
}

void TFormReportesContables::BtnVerClick()
{
    db::Table &movimientos = *DM1->Movimientos;
    movimientos.refresh();
    // The bank accounts a report without banks leaves out are read for it: a read that fails
    // makes no report.
    PedidoDeInforme pedido;
    if (!EjecutarOperacion([&] { pedido = Pedido(); }))
        return;
    const InformeArmado armado = ArmarInforme(pedido);
    // The filter is the window's own: a failure is the movements not read.
    if (!movimientos.setFilter(armado.filtro)) {
        MensajeError(NoSePudoLeer(q("los movimientos"), movimientos.lastError().message));
        return;
    }
    movimientos.setFiltered(true);
    // CheckMembrete keeps its tick while disabled, so the building is tested as well: a report
    // without one building carries no letterhead.
    const OpcionesDeInforme opciones{armado.titulo.toUpper(), pedido.edificio && CheckMembrete->isChecked()};
    switch (agrupaciones_->checkedId()) {
    case SinAgrupar:
    case PorFecha:
        // Both choices use the same flat layout and differ in the order of the rows: "byFecha" for
        // PorFecha, no named index for SinAgrupar.
        movimientos.setIndexName(agrupaciones_->checkedId() == PorFecha ? q("byFecha") : QString());
        TFormReportConta2{opciones}.Previsualizar(*DM1, this);
        break;
    default:
        TFormReportConta1{opciones}.Previsualizar(*DM1, this);
        break;
    }
    // The table belongs to the data module and is used by other windows: a filter or index left on
    // it would hide or reorder their rows.
    movimientos.setFiltered(false);
    movimientos.setFilter(QString());
    movimientos.setIndexName(QString());
}
