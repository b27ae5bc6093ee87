/*
 * Lists the `Caja` rows in foreign currency that are not yet marked `Cobrado` and drives the sale
 * of the current one. The shared table carries the state: ActualizarVista sets its filter,
 * FormHide removes it, and the sale works on whichever row the cursor stands on. BtnVenderClick
 * first makes sure of the rubro and the purchase rate, then opens TFormVenderDivisas, whose accept
 * gate books through VenderDivisa before that dialog may close.
 */
#include "quor/accounting/cartera/TFormVerDivisas.h"

#include "common/Dinero.h"
#include "common/ValoresDeFiltro.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "quor/foundation/utiles/VentanaRecordada.h"
#include "quor/accounting/cartera/EdificiosConTodos.h"
#include "quor/accounting/cartera/TFormVenderDivisas.h"
#include "quor/accounting/cartera/VentaDeDivisas.h"
#include "quor/accounting/plan/RubrosReservados.h"
#include "quor/accounting/proveedores/VistasDeCheques.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/GrillaSegunSusFilas.h"
#include "quor/foundation/utiles/PanelDeTitulo.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/Controles.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

TFormVerDivisas *FormVerDivisas = nullptr;

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TFormVerDivisas::TFormVerDivisas(QWidget *parent)
    : ui::FormBase(ColoresDialogo(), parent), CBEdificio(new QComboBox(this)),
      DBGrid1(new ui::DBGrid(DM1->DSCaja,
                             {{q("FECHA"), q("Fecha"), 10}, {q("CUENTA"), q("Cuenta"), 7}, {q("NOMBRE"), q("Nombre"), 22},
                              {q("CONCEPTO"), q("Concepto"), 36}, {q("DIVISA"), q("Divisa"), 6}, {q("NUMERO"), q("Número"), 12},
                              {q("MONTO_IN"), q("Monto"), 11, q("#0.00")}},
                             this)),
      PanelVacio(new QLabel(q("No hay elementos en esta vista"), this)), BtnVender(new QPushButton(q("Vender"), this)),
      BtnCerrar(new QPushButton(q("Cerrar"), this))
{
    setWindowTitle(q("Administración"));
    resize(980, 520);
    DBGrid1->setReadOnly(true);
    PanelVacio->setAlignment(Qt::AlignCenter);
    auto *filaEdificio = new QHBoxLayout;
    filaEdificio->addWidget(new QLabel(q("Edificio:"), this));
    filaEdificio->addWidget(CBEdificio, 1);
    auto *columna = new QVBoxLayout(this);
    columna->addWidget(PanelDeTitulo(this, q("Divisas en cartera")));
    columna->addLayout(filaEdificio);
    columna->addWidget(new QLabel(q("Billetes recibidos:"), this));
    columna->addWidget(DBGrid1, 1);
    columna->addWidget(PanelVacio, 1);
    columna->addLayout(FilaDeBotones({BtnVender}, {BtnCerrar}));
    connect(CBEdificio, &QComboBox::currentIndexChanged, this, &TFormVerDivisas::ActualizarVista);
    connect(BtnVender, &QPushButton::clicked, this, &TFormVerDivisas::BtnVenderClick);
    // Notes read late, once the tables another session held are free, can be sold as well.
    connect(DM1->Caja, &db::Table::dataChanged, this, [this](db::Field *campo) {
        // A signal that names a field is passed over, as is one that comes while the window is
        // hidden, since `Caja` belongs to the data module and can change without this window.
        if (!campo && isVisible())
            BtnVender->setEnabled(!DM1->Caja->isEmpty());
    });
    connect(BtnCerrar, &QPushButton::clicked, this, &QDialog::accept);
}

void TFormVerDivisas::FormShow()
{
    LlenarEdificiosConTodos(*CBEdificio);
    // Refreshed explicitly because filling the list may leave the current index as it was, and
    // then the combo sends no signal.
    ActualizarVista();
}

void TFormVerDivisas::FormHide()
{
    // The filter sits on the shared table; left on, the next reader of `Caja` would see nothing
    // but unsold currency.
    DM1->Caja->setFiltered(false);
    DM1->Caja->setFilter(QString());
}

void TFormVerDivisas::ActualizarVista()
{
    db::Table &caja = *DM1->Caja;
    const int edificio = CBEdificio->currentData().toInt();
    // The value -1 stands for all buildings. With no entry selected the data converts to 0, which
    // filters by building 0 rather than showing everything.
    caja.setFilter(edificio == -1 ? q("not Cobrado and (Divisa > 1)") : q("not Cobrado and (Divisa > 1) and (Edificio = %1)").arg(NumeroDeFiltro(edificio)));
    caja.setFiltered(true);
    // The sale takes the current row, so the cursor is put on one that passes the new filter.
    caja.first();
    MostrarSegunSusFilas(*DBGrid1, *PanelVacio);
    BtnVender->setEnabled(!caja.isEmpty());
}

void TFormVerDivisas::BtnVenderClick()
{
    db::Table &caja = *DM1->Caja;
    if (caja.isEmpty())
        return;
    const RubrosBuscados diferencia = BuscarRubrosReservados(*DM1->Rubros, {q("DIFERENCIA DE CAMBIO")});
    RubroDiferencia = diferencia.codigos.constFirst();
    // The difference cannot be booked without this rubro, so the whole window closes instead of
    // letting the user type a rate in vain.
    if (RubroDiferencia.isEmpty()) {
        MensajeError(diferencia.mensaje(FaltaDeRubro::Cuenta) + q("\r"));
        reject();
        return;
    }
    const double compra = CotizacionDeCompra(Valor(caja, "CONCEPTO").toString());
    // CotizacionDeCompra gives 0 for a concept it cannot read. With no purchase rate there is
    // nothing to compare the sale with, so the sale stops here and the list stays open.
    if (Dinero::ADiezmilesimos(compra) == 0) {
        MensajeInformacion(q("Error en cotización.\r(No se puede registrar el cambio)"));
        return;
    }
    TFormVenderDivisas &venta = AlNecesitarla(FormVenderDivisas, this);
    venta.Preparar(Importe(caja, "MONTO_IN"), compra);
    // A sale not booked keeps the dialog with the rate typed, to try again or cancel; one at the
    // purchase rate leaves the notes where they are.
    venta.acceptGate().setAction([this, &venta, &caja] {
        return ui::Refusal::toldIf(
            venta.Diferencia != 0
            && !HacerOperacion([this, &venta] { VenderDivisa(*DM1, venta.CotizacionDeVenta, RubroDiferencia, sys::Clock::now()); },
                               {&caja, DM1->Movimientos}));
    });
    if (venta.exec() != QDialog::Accepted)
        return;
    if (venta.Diferencia == 0) {
        MensajeInformacion(q("No hay nada que registrar."));
        return;
    }
    // The row sold is now `Cobrado` and no longer passes the filter; the refresh also brings the
    // button and the empty panel up to date.
    ActualizarVista();
}
