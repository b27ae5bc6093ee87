/*
 * Asks for a building, an account, two dates and an opening period, and previews the balance
 * report for them. Showing the window fills the buildings, and each change of building refills the
 * accounts. The button checks the choices, gathers them in a PedidoDeBalance, filters the shared
 * movements table with it and runs the report over that view. The filter is taken off when the
 * preview returns. Building codes are kept in a list parallel to the combo, while account codes
 * travel inside the combo's items.
 */
#include "quor/accounting/consultas/TFormBalance.h"

#include "common/LecturaFallida.h"
#include "platform/sys/Clock.h"
#include "platform/ui/WholeNumberEdit.h"
#include "quor/accounting/consultas/FiltrosContables.h"
#include "quor/accounting/consultas/ListasContables.h"
#include "quor/accounting/consultas/SelectorDelDia.h"
#include "quor/accounting/consultas/TFormReportConta1.h"
#include "quor/accounting/plan/RubrosReservados.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/registers/reglas/EdificiosOfrecidos.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

TFormBalance *FormBalance = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

// The widgets are created without a parent and get this window as theirs through the layouts,
// whose outermost one is built on it.
TFormBalance::TFormBalance(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent),
      CBEdificio(new QComboBox),
      CBCuenta(new QComboBox),
      DateDesde(SelectorDelDia(sys::Clock::today().addDays(-365))),
      DateHasta(SelectorDelDia(sys::Clock::today())),
      EditPeriodo(new ui::WholeNumberEdit),
      RBResumido(new QRadioButton(q("Formato resumido"))),
      RBDetallado(new QRadioButton(q("Formato detallado"))),
      BtnVer(new QPushButton(q("Ver Informe")))
{
    setWindowTitle(q("Balance"));
    EditPeriodo->setRange(0, 32767);
    EditPeriodo->setValue(1);
    RBResumido->setChecked(true);
    CBEdificio->setMinimumContentsLength(30);

    auto *campos = new QFormLayout;
    campos->addRow(q("Edificio:"), CBEdificio);
    campos->addRow(q("Cuenta:"), CBCuenta);
    auto *analisis = new QGroupBox(q("Período de análisis"));
    auto *fechas = new QFormLayout(analisis);
    fechas->addRow(q("Desde:"), DateDesde);
    fechas->addRow(q("Hasta:"), DateHasta);
    fechas->addRow(q("Período con saldo inicial:"), EditPeriodo);
    auto *ver = new QGroupBox(q("Ver"));
    auto *formatos = new QVBoxLayout(ver);
    formatos->addWidget(RBResumido);
    formatos->addWidget(RBDetallado);
    auto *botones = new QHBoxLayout;
    botones->addStretch();
    botones->addWidget(BtnVer);
    auto *columna = new QVBoxLayout(this);
    columna->addLayout(campos);
    columna->addWidget(analisis);
    columna->addWidget(ver);
    columna->addLayout(botones);

    connect(CBEdificio, &QComboBox::currentIndexChanged, this, &TFormBalance::CBEdificioChange);
    connect(BtnVer, &QPushButton::clicked, this, &TFormBalance::BtnVerClick);
}

void TFormBalance::FormShow()
{
    {
        // Blocked so that clearing and filling do not run CBEdificioChange while the codes do not
        // yet match the items. It is called once after the block instead.
        const QSignalBlocker quieto(CBEdificio);
        CBEdificio->clear();
        // The callback copies the codes again, since the combo's items may have changed, and
        // reloads the accounts only when the choice is another one.
        OfrecerEdificios(*CBEdificio, *DM1->Edificios, [this](bool otro) {
            codigosEdificios_ = ListaEdificios;
            if (otro)
                CBEdificioChange();
        });
        // A copy taken right after the filling keeps the codes at the combo's indexes even if
        // ListaEdificios changes later.
        codigosEdificios_ = ListaEdificios;
        CBEdificio->setCurrentIndex(codigosEdificios_.isEmpty() ? -1 : 0);
    }
    CBEdificioChange();
}

void TFormBalance::CBEdificioChange()
{
    // With nothing chosen the index is -1 and value() gives an empty string, hence 0. `uno` is
    // what tells that 0 from a real code.
    const int edificio = codigosEdificios_.value(CBEdificio->currentIndex()).toInt();
    const bool uno = CBEdificio->currentIndex() >= 0;
    // With no building the accounts combo offers just "Todas". The lambda holds its values by copy
    // because the read may be repeated later.
    LlenarCombo(*CBCuenta, q("Todas"), [uno, edificio] { return uno ? CuentasContablesDe(*DM1, edificio) : QList<ItemDeLista>(); });
}

void TFormBalance::BtnVerClick()
{
    if (CBEdificio->currentIndex() < 0)
        return;
    // The codes are taken by position further down: 0 is TRANSPORTE and 1 is SALDO INICIAL. The
    // order here must stay the same, and the check for missing ones must come before they are
    // used.
    const RubrosBuscados rubros = BuscarRubrosReservados(*DM1->Rubros, {q("TRANSPORTE"), q("SALDO INICIAL")});
    if (!rubros.faltantes.isEmpty()) {
        MensajeError(rubros.mensaje(FaltaDeRubro::Cuenta));
        return;
    }
    // Equal dates pass, giving a balance of a single day.
    if (DateDesde->date() > DateHasta->date()) {
        MensajeAdvertencia(AvisoDeFechas());
        return;
    }
    // An account of "Todas" arrives as an empty optional, not as 0.
    const PedidoDeBalance pedido{codigosEdificios_.value(CBEdificio->currentIndex()).toInt(),
                                 DateDesde->date(),
                                 DateHasta->date(),
                                 EditPeriodo->value(),
                                 CodigoElegido(*CBCuenta),
                                 rubros.codigos.at(0).toInt(),
                                 rubros.codigos.at(1).toInt()};
    db::Table &movimientos = *DM1->Movimientos;
    // The filter is the window's own: a failure is the movements not read.
    if (!movimientos.setFilter(FiltroDeBalance(pedido))) {
        MensajeError(NoSePudoLeer(q("los movimientos"), movimientos.lastError().message));
        return;
    }
    // Turned on only once the filter has been accepted, so a rejected one returns above without
    // starting the report.
    movimientos.setFiltered(true);
    TFormReportConta1 informe;
    informe.Opciones.titulo = q("Balance %1   (Período: %2 - %3)")
                                  .arg(CBEdificio->currentText(), FechaCorta(pedido.desde), FechaCorta(pedido.hasta));
    informe.DesdeBalance = true;
    informe.FormatoDetallado = RBDetallado->isChecked();
    informe.Previsualizar(*DM1, this);
    // The report reads the table through this filter, so it is removed only after Previsualizar
    // returns. Movimientos is shared, and other windows would otherwise see only this building's
    // rows.
    movimientos.setFiltered(false);
    movimientos.setFilter(QString());
}
