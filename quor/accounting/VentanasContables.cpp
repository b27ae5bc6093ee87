#include "quor/accounting/VentanasContables.h"

#include "platform/sys/Clock.h"
#include "platform/ui/DBCheckBox.h"
#include "quor/accounting/bancos/TFormBancos.h"
#include "quor/accounting/bancos/TFormCtasBancos.h"
#include "quor/accounting/bancos/TFormOperacionesFinancieras.h"
#include "quor/accounting/bancos/TFormVerDetallesBanco.h"
#include "quor/accounting/cartera/TFormBuscarCheques.h"
#include "quor/accounting/cartera/TFormCheques.h"
#include "quor/accounting/cartera/TFormChequesAlCobro.h"
#include "quor/accounting/cartera/TFormDivisas.h"
#include "quor/accounting/cartera/TFormVerDivisas.h"
#include "quor/accounting/consultas/CajaDiaria.h"
#include "quor/accounting/consultas/TFormBalance.h"
#include "quor/accounting/consultas/TFormConsultaContable.h"
#include "quor/accounting/consultas/TFormReportesContables.h"
#include "quor/accounting/consultas/TFormSaldosActuales.h"
#include "quor/accounting/contable/TFormContable.h"
#include "quor/accounting/estadocaja/TFormCajaEdificio.h"
#include "quor/accounting/pagos/ElectorDeCuenta.h"
#include "quor/accounting/pagos/TFormConfirmaCheque.h"
#include "quor/accounting/pagos/TFormConfirmaPagoTransfereciaDeposito.h"
#include "quor/accounting/pagos/TFormNewOrdenDePago.h"
#include "quor/accounting/pagos/TFormOrdenesDePago.h"
#include "quor/accounting/pagos/TFormPagos.h"
#include "quor/accounting/plan/TFormAccounts.h"
#include "quor/accounting/periodos/PeriodoActual.h"
#include "quor/accounting/plan/TFormCuentas.h"
#include "quor/accounting/proveedores/TFormChequesDiferidos.h"
#include "quor/accounting/proveedores/TFormCtaProveedores.h"
#include "quor/accounting/proveedores/TFormDetalleDiferido.h"
#include "quor/accounting/proveedores/TFormProveedores.h"
#include "quor/accounting/ventanasperiodos/RubrosParaCerrar.h"
#include "quor/accounting/ventanasperiodos/TFormClosePeriod.h"
#include "quor/accounting/ventanasperiodos/TFormNewDesc.h"
#include "quor/accounting/ventanasperiodos/TFormPeriodos.h"
#include "quor/accounting/ventanasperiodos/TFormResumen.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/Arranque.h"
#include "quor/foundation/principal/Comandos.h"
#include "quor/foundation/principal/ComandosMain.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/VentanaRecordada.h"
#include "quor/liquidation/novedades/TFormConfirmaPago.h"
#include "quor/liquidation/ventanas/TFormNuevaExpensa.h"

#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>

#include <functional>

namespace {

// The accounting windows bind to the data module's tables as they are made, and start-up makes
// the data module after their turn: each is made the first time it is wanted. The rubro and
// account pickers are made so by their callers.
template <typename T> T &AlPedirla(T *&instancia)
{
    return AlNecesitarla(instancia, VentanaPrincipal());
}

// The main window's command of the window's name shows it modally.
template <typename T> void ComandoDeVentana(T *&instancia, const QString &nombre)
{
    Comandos::instancia().registrar(nombre, [&instancia] { AlPedirla(instancia).exec(); });
}

} // namespace

void InstalarVentanasContables()
{
    AgregarCreador(QStringLiteral("TFormCuentas"), [] { ComandoDeVentana(FormCuentas, QStringLiteral("TFormCuentas")); });
    AgregarCreador(QStringLiteral("TFormContable"), [] { ComandoDeVentana(FormContable, QStringLiteral("TFormContable")); });
    AgregarCreador(QStringLiteral("TFormProveedores"),
                   [] { ComandoDeVentana(FormProveedores, QStringLiteral("TFormProveedores")); });
    // The ledger's readers are made when first wanted, whenever that is.
    ComandoDeVentana(FormConsultaContable, QStringLiteral("TFormConsultaContable"));
    ComandoDeVentana(FormBalance, QStringLiteral("TFormBalance"));
    ComandoDeVentana(FormReportesContables, QStringLiteral("TFormReportesContables"));
    ComandoDeVentana(FormSaldosActuales, QStringLiteral("TFormSaldosActuales"));
    ComandoDeVentana(FormCtaProveedores, QStringLiteral("TFormCtaProveedores"));
    // The account window's dialogs open over the account, as its buttons open them.
    const std::pair<const char *, void (TFormCtaProveedores::*)()> dialogos[] = {
        {"TFormSaldoInicialProve", &TFormCtaProveedores::SaldoInicialClick},
        {"TFormNotasDCProve", &TFormCtaProveedores::BtnNotasClick},
        {"TFormAnticipoAProveedores", &TFormCtaProveedores::BtnAnticiposClick},
        {"TFormModificaCtaCteProveedor", &TFormCtaProveedores::BtnEditarClick}};
    for (const auto &[nombre, abrir] : dialogos)
        AbrirComoSuLlamador(QString::fromLatin1(nombre), [abrir = abrir] {
            TFormCtaProveedores &cuenta = AlPedirla(FormCtaProveedores);
            cuenta.show();
            EsperarQueSeAbra(cuenta);
            (cuenta.*abrir)();
        });
    ComandoDeVentana(FormChequesDiferidos, QStringLiteral("TFormChequesDiferidos"));
    // The cheque's detail shows the first cheque pending, as the account window shows its own.
    AbrirComoSuLlamador(QStringLiteral("TFormDetalleDiferido"), [] {
        DM1->Diferidos->first();
        AlPedirla(FormDetalleDiferido).exec();
    });
    // The values in portfolio: the cheques received, the currency held and the currencies.
    ComandoDeVentana(FormCheques, QStringLiteral("TFormCheques"));
    ComandoDeVentana(FormChequesAlCobro, QStringLiteral("TFormChequesAlCobro"));
    ComandoDeVentana(FormBuscarCheques, QStringLiteral("TFormBuscarCheques"));
    ComandoDeVentana(FormDivisas, QStringLiteral("TFormDivisas"));
    ComandoDeVentana(FormVerDivisas, QStringLiteral("TFormVerDivisas"));
    // The bank accounts, the transfers between accounts and the collection accounts; the building
    // register's "Detalles" shows the current building's collection account.
    ComandoDeVentana(FormCtasBancos, QStringLiteral("TFormCtasBancos"));
    ComandoDeVentana(FormOperacionesFinancieras, QStringLiteral("TFormOperacionesFinancieras"));
    ComandoDeVentana(FormBancos, QStringLiteral("TFormBancos"));
    ComandoDeVentana(FormVerDetallesBanco, QStringLiteral("TFormVerDetallesBanco"));
    // The deposit, the sale, the printed lists, the ledger's search and details and the account
    // picker open over the windows whose buttons open them, for the first row shown. A list prints
    // once its window has opened, as a click on "Imprimir" does: a report that cannot be laid out
    // says so in a box of its own, after what the window could not read as it opened.
    const auto imprimirAlAbrirse = [](ui::FormBase &ventana, const std::function<void()> &imprimir) {
        ventana.show();
        EsperarQueSeAbra(ventana);
        imprimir();
    };
    const std::pair<const char *, std::function<void()>> sobreLasListas[] = {
        {"TFormCobrarCheques", [] { AlPedirla(FormCheques).show(); FormCheques->BtnCobrarChequeClick(); }},
        {"TFormReportChequesEnCartera", [=] { imprimirAlAbrirse(AlPedirla(FormCheques), [] { FormCheques->BtnImprimirClick(); }); }},
        {"TFormVenderDivisas", [] { AlPedirla(FormVerDivisas).show(); FormVerDivisas->BtnVenderClick(); }},
        {"TFormReportChequesDiferidos",
         [=] { imprimirAlAbrirse(AlPedirla(FormChequesDiferidos), [] { FormChequesDiferidos->BtnImprimirClick(); }); }},
        {"TFormReporteCtaProve",
         [=] { imprimirAlAbrirse(AlPedirla(FormCtaProveedores), [] { FormCtaProveedores->BtnImprimirClick(); }); }},
        {"TFormBuscarMovimientos", [] { AlPedirla(FormConsultaContable).show(); FormConsultaContable->BtnBuscarClick(); }},
        {"TFormDetalleMovimiento", [] { AlPedirla(FormConsultaContable).show(); FormConsultaContable->VerMasInformacion(); }},
        {"TFormDetalleContable", [] { AlPedirla(FormConsultaContable).show(); FormConsultaContable->VerPropiedades(); }},
        {"TFormBuscarCta", [] { AlPedirla(FormContable).show(); FormContable->BtnBuscarClick(); }}};
    for (const auto &[nombre, abrir] : sobreLasListas)
        AbrirComoSuLlamador(QString::fromLatin1(nombre), abrir);
    // The main window's daily cash prints the day its calendar shows.
    Comandos::instancia().registrar(ComandoMain::CajaDiaria, [] {
        if (FormMain)
            CajaDiaria(*DM1, FormMain->Calendar1->selectedDate(), FormMain);
    });
    // Paying suppliers; its cash dialog opens on today, and its bank dialogs offering the accounts
    // of building 0, as they do for an invoice whose building has none of its own.
    ComandoDeVentana(FormPagos, QStringLiteral("TFormPagos"));
    AbrirComoSuLlamador(QStringLiteral("TFormConfirmaPago"), [] {
        AlPedirla(FormConfirmaPago).LabelFechadePago->setText(FechaCorta(sys::Clock::today()));
        FormConfirmaPago->exec();
    });
    AbrirComoSuLlamador(QStringLiteral("TFormConfirmaCheque"), [] {
        if (AlPedirla(FormConfirmaCheque).Cuentas->LlenarConCuentas(*DM1, QString()))
            FormConfirmaCheque->exec();
    });
    AbrirComoSuLlamador(QStringLiteral("TFormConfirmaPagoTransfereciaDeposito"), [] {
        if (AlPedirla(FormConfirmaPagoTransfereciaDeposito).Cuentas->LlenarConCuentas(*DM1, QString()))
            FormConfirmaPagoTransfereciaDeposito->exec();
    });
    // The payment orders issued; a new order opens empty, as before invoices are chosen for it.
    ComandoDeVentana(FormOrdenesDePago, QStringLiteral("TFormOrdenesDePago"));
    AbrirComoSuLlamador(QStringLiteral("TFormNewOrdenDePago"), [] {
        OrdenDePago orden;
        orden.fecha = sys::Clock::today();
        AlPedirla(FormNewOrdenDePago).Preparar(orden, QString());
        FormNewOrdenDePago->exec();
    });
    // The periods, their closing and the cash statement too.
    ComandoDeVentana(FormPeriodos, QStringLiteral("TFormPeriodos"));
    ComandoDeVentana(FormClosePeriod, QStringLiteral("TFormClosePeriod"));
    ComandoDeVentana(FormCajaEdificio, QStringLiteral("TFormCajaEdificio"));
    // The summary and the new period's dialog belong to the closing, which opens them for the
    // building the buildings table stands on.
    AbrirComoSuLlamador(QStringLiteral("TFormResumen"), [] {
        AlPedirla(FormResumen).Mostrar(BuscarRubrosParaCerrar(*DM1->Rubros).codigos.resumen);
    });
    AbrirComoSuLlamador(QStringLiteral("TFormNewDesc"), [] {
        AlPedirla(FormNewDesc)
            .Pedir(DM1->Edificios->fieldByName(QStringLiteral("NOMBRE"))->asString(), DescripcionDelPeriodoActual(*DM1));
    });
    // The new-sheet dialog, made before in start-up, opens the accounts window from "Crear".
    AgregarCreador(QStringLiteral("TFormAccounts"), [] {
        ComandoDeVentana(FormAccounts, QStringLiteral("TFormAccounts"));
        if (FormNuevaExpensa)
            FormNuevaExpensa->MostrarCuentas = [] { MostrarCuentasDeLaHoja(*FormNuevaExpensa, AlPedirla(FormAccounts)); };
    });
}

void MostrarCuentasDeLaHoja(const TFormNuevaExpensa &hoja, TFormAccounts &cuentas)
{
    DM1->Accounts->findKey({hoja.Edificio, ListaCuentas.value(hoja.ComboBox2->currentIndex()).toInt()});
    cuentas.DBCheckBox1->hide();
    cuentas.StatusBar1->setText(QStringLiteral("Solo las cuentas para expensas son visibles."));
    cuentas.exec();
    cuentas.DBCheckBox1->show();
    cuentas.StatusBar1->clear();
}
