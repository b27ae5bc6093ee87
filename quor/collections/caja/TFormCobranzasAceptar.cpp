// "Aceptar" of the desk in the manual modes: the checks, the posting of the collection and its
// receipt.
#include "quor/collections/caja/TFormCobranzas.h"

#include "quor/collections/cobranza/AsientoDeCobranza.h"
#include "quor/collections/cobranza/PlanDeCobranza.h"
#include "quor/collections/cobranza/UltimaLiquidada.h"
#include "quor/collections/recibos/ArchivosDeRecibo.h"
#include "quor/collections/recibos/PlantillaDeRecibos.h"
#include "quor/foundation/datos/GrabacionPendiente.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/principal/TFormMain.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/foundation/utiles/UtilesImportes.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "common/Dinero.h"
#include "common/GrabacionIncierta.h"
#include "platform/sys/Clock.h"
#include "platform/ui/InputBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

qint64 D(double importe)
{
    return Dinero::ADiezmilesimos(importe);
}

} // namespace

void TFormCobranzas::BtnAceptarClick()
{
    // A collection whose outcome is not known yet may stand: taken again, it would be paid twice.
    if (pendiente_->rehusar())
        return;
    const bool imputacion = !PanelPagoManual->isHidden();
    // Nothing to collect is said, so the clerk does not take the silence for a payment recorded.
    // The expensas are booked with the rounding: on a building that rounds down, a balance the
    // rounding takes away is no payment, and no receipt is written for it.
    const auto sinMontos = [this] {
        const bool nada =
            D(Edit_E->value()) + D(Edit_Redondeo->value()) == 0 && D(Edit_I->value()) == 0 && D(Edit_G->value()) == 0;
        if (nada)
            MensajeAdvertencia(q("No se cobró nada: los importes de Expensas, Intereses y Gastos son 0.00. Escriba el "
                                 "importe que se cobra; no se registró ningún pago."));
        return nada;
    };
    if (!imputacion) {
        if (AceptarEnfocado == 1) {
            AceptarEnfocado = 0;
            return;
        }
        if (sinMontos())
            return;
    }
    if (!conPropietario() || !codigoDelMostrado())
        return;
    // The receipt's period and the split of the expensas come from the last liquidation: when it
    // could not be read, nothing is collected until it is.
    if (!LiquidacionLeida && !MostrarUltimaLiquidacion())
        return;
    if (Disponible != 0 && std::abs(Disponible) < 0.01)
        Disponible = 0;
    QStringList conceptos, importes;
    if (!CBDetallarExpensaenRecibo->isHidden() && CBDetallarExpensaenRecibo->isChecked()
        && !componer(conceptos, importes))
        return;
    mostrarManual(imputacion);
    QString recibo;
    if (modoReciboManual()) {
        recibo = ui::InputBox::ask(q("Ingresar número de Recibo"), q("Número")).value_or(QString());
        if (recibo.isEmpty()) {
            MensajeAdvertencia(q("Debe Ingresar un número de recibo si utiliza esta opción.\r\r(El pago no fue ingresado.)"));
            return;
        }
    }
    if (Valor(*dm_->Edificios, "COD").toInt() == 0) {
        MensajeAdvertencia(q("¡Error en código de edificio!"));
        return;
    }
    dm_->Movimientos->setFiltered(false);
    dm_->Movimientos->setFilter(QString());
    for (db::Table *t : {dm_->Movimientos, dm_->CtaCte, dm_->Saldos, dm_->Recibos, dm_->RecibosD})
        t->refresh();
    if (!(CBDetallarExpensaenRecibo->isEnabled() && CBDetallarExpensaenRecibo->isChecked())) {
        conceptos.clear();
        importes.clear();
    }
    if (imputacion) {
        cobrarConImputacion();
        return;
    }
    // The rounding is booked with the expensas, with its sign, but only the amounts typed are
    // checked: a building that rounds down takes it below zero when the expensas owed are less.
    // The screen keeps what it shows until the collection is posted.
    const double E = Edit_E->value(), I = Edit_I->value(), G = Edit_G->value();
    const double total = Dinero::RedondearDiezmilesimos(E + I + G + Edit_Redondeo->value());
    if (D(Disponible) != 0 && D(total) > D(Disponible)) {
        MensajeAdvertencia(q("El total calculado es superior al \"total disponible\"\r\rCalculado:  ")
                           + ImporteMoneda(total, 15) + q("\rDisponible: ") + ImporteMoneda(Disponible, 15));
        if (MensajeConfirmacion(q("¿Desea continuar con la cobranza e ignorar este mensaje?")) != 6)
            return;
    }
    if (sinMontos())
        return;
    if (D(E) < 0 || D(I) < 0 || D(G) < 0) {
        MensajeInformacion(q("No se pueden ingresar montos negativos"));
        return;
    }
    if (D(I) - D(Importe(*dm_->Saldos, "SALDO_I")) > 90
        && MensajeConfirmacion(q("El interés cobrado excede al que figura como intereses adeudados por el propietario.\r\r"
                                 "¿Desea imputar la diferencia como \"punitorios por pago fuera de término\"?"))
               != 6)
        return;

    const CobranzaManual cobranza = datosDeCobranza(recibo, conceptos, importes);
    const PlanDeCobranza plan = PlanificarCobranza(cobranza);
    const bool conCheque = cobranza.valor && cobranza.valor->TipoPago == TipoCheque;
    const bool conLineas = !plan.de(FilaDeCobranza::Tabla::RecibosD).isEmpty();
    const auto cobrada = [this, conCheque, conLineas, total](qint64 numero) {
        if (conCheque)
            ChequesModificados = true;
        compuestos_.clear();
        if (D(Disponible) != 0)
            Disponible = AjustarDisponible(Dinero::RedondearDiezmilesimos(Disponible - total));
        vaciarValores();
        TotalValores = TotalDivisas = 0;
        LabelTotal->setText(ImporteMoneda(0, 15));
        mostrarDisponible();
        Remanente = Disponible;
        terminar(conLineas ? numero : 0);
    };
    qint64 numero = 0;
    if (asentar(plan, numero, cobrada))
        cobrada(numero);
}

bool TFormCobranzas::asentar(const PlanDeCobranza &plan, qint64 &numero, std::function<void(qint64)> siSeGuardo)
{
    qint64 tomado = 0;
    try {
        numero = AsentarCobranza(*dm_, plan, &tomado);
        return true;
    } catch (const FallaDePlanilla &falla) {
        // Nothing stands after a failure, unless its commit's answer was lost: then it is not
        // known yet, and the clerk must not take the payment again meanwhile. Noted before the
        // tables read again, which may reach the server and learn the outcome.
        const bool incierta =
            pendiente_->anotar(*dm_->Database1, tomado, [siSeGuardo, tomado](bool guardada) {
                if (guardada)
                    siSeGuardo(tomado);
            });
        for (db::Table *t : {dm_->Movimientos, dm_->CtaCte, dm_->Saldos, dm_->Recibos, dm_->RecibosD, dm_->Caja})
            t->refresh();
        const QString primera =
            incierta ? GrabacionIncierta(q("la cobranza")) : q("No se pudo ingresar el pago; no se guardó ningún cambio.");
        MensajeError(falla.mensaje.isEmpty() ? primera : primera + q("\r") + falla.mensaje);
        return false;
    }
}

// The expense composition of the last liquidation for the receipt, when the amounts collected
// are the owner's whole debt of expenses and interest. False, said to the clerk, when it cannot
// be built.
bool TFormCobranzas::componer(QStringList &conceptos, QStringList &importes)
{
    const db::Table &saldos = *dm_->Saldos;
    const double saldoE = Importe(saldos, "SALDO_E"), saldoI = Importe(saldos, "SALDO_I");
    if (D(Importe(saldos, "SALDO_G")) > 0) {
        MensajeAdvertencia(q("El gasto particular debe ser cobrado antes que la expensa\rpara que se incluya el detalle "
                             "en el mismo recibo."));
        return false;
    }
    if (std::abs(D(Edit_I->value() + Edit_E->value()) - D(saldoE + saldoI)) > 100) {
        MensajeAdvertencia(q("El importe a cobrar por expensas debe ser igual a la deuda para\rpoder detallar la expensa "
                             "de la misma forma que fue publicada\ren la última liquidación."));
        return false;
    }
    FilaLiquidada liquidada;
    try {
        liquidada = UltimaFilaLiquidada(*dm_, Importe(saldos, "EDIFICIO"), Importe(saldos, "CUENTA"), Importe(saldos, "PROPIETARI"));
    } catch (const FallaDePlanilla &falla) {
        MensajeError(falla.mensaje);
        return false;
    }
    db::Table &edificios = *dm_->Edificios;
    if (liquidada.fila && edificios.findKey({Valor(saldos, "EDIFICIO")})) {
        QStringList columnas;
        for (int k = 1; k <= 10; ++k)
            columnas << edificios.fieldByName(q("COL_DESC%1").arg(k))->asString();
        LineasDeComposicion(liquidada, saldoE, saldoI, columnas, conceptos, importes);
    }
    return true;
}

PagoDePropietario TFormCobranzas::pagoDePropietario() const
{
    const db::Table &propietario = *dm_->Propietarios, &edificio = *dm_->Edificios;
    PagoDePropietario p;
    p.propietario = Importe(propietario, "COD");
    p.nombre = Valor(propietario, "NOMBRE").toString();
    p.unidad = Valor(propietario, "UNIDAD").toString();
    p.edificio = Valor(edificio, "COD").toInt();
    p.periodo = Valor(edificio, "PERIODO").toInt();
    p.fecha = DatePicker->date();
    p.hora = sys::Clock::now().time();
    p.rubros = {Rubros.expensas.toInt(), Rubros.adeudadas.toInt(), Rubros.punitorios.toInt(), Rubros.reintegros.toInt(),
                Rubros.depositos.toInt()};
    return p;
}

CobranzaManual TFormCobranzas::datosDeCobranza(const QString &recibo, const QStringList &conceptos,
                                               const QStringList &importes) const
{
    const db::Table &saldos = *dm_->Saldos;
    CobranzaManual c;
    static_cast<PagoDePropietario &>(c) = pagoDePropietario();
    c.cuenta = Importe(saldos, "CUENTA");
    c.saldoE = Importe(saldos, "SALDO_E");
    c.saldoI = Importe(saldos, "SALDO_I");
    c.saldoG = Importe(saldos, "SALDO_G");
    c.descripcion = Valor(saldos, "DESCRIPCIO").toString();
    c.legales = Valor(saldos, "LEGALES").toBool();
    c.redondeo = Edit_Redondeo->value();
    c.E = Dinero::RedondearDiezmilesimos(Edit_E->value() + c.redondeo);
    c.I = Edit_I->value();
    c.G = Edit_G->value();
    c.reciboTipeado = recibo;
    c.saldoAnteriorLiquidado = SaldoAnteriorLiquidado;
    c.deudaLiquidada = DeudaLiquidada;
    c.periodoLiquidado = LabelPeriodo->text();
    c.punitorio = Punitorio;
    c.conceptosComposicion = conceptos;
    c.importesComposicion = importes;
    if (!valores_.isEmpty())
        c.valor = valores_.first();
    c.divisas = monedas_;
    // Only what was composed for this owner and account belongs to this collection.
    for (const GastoCompuesto &gasto : compuestos_)
        if (D(gasto.propietario) == D(c.propietario) && D(gasto.cuenta) == D(c.cuenta)) {
            c.gastosCompuestos += gasto.importe;
            c.movimientosCompuestos << gasto.movimiento;
            c.asientosCompuestos << gasto.asiento;
        }
    c.detalleGastos = detalleGastos_;
    return c;
}

// After the collection, or after a collection that wrote nothing: the amounts are cleared, the
// receipt `numero` (0: none with lines) printed when asked for, and the owner shown again with
// the new balances.
void TFormCobranzas::terminar(qint64 numero)
{
    for (QDoubleSpinBox *edit : {Edit_E, Edit_I, Edit_G, Edit_Total, EditManual})
        edit->setValue(0);
    if (CBImprimirRecibo->isChecked() && numero != 0)
        imprimirRecibo(numero);
    BtnCancelar->setEnabled(false);
    EditPropietario->setFocus();
    Disponible = AjustarDisponible(Disponible);
    mostrarDisponible();
    if (ChequesModificados && FormMain) {
        FormMain->Calendar1DblClick();
        ChequesModificados = false;
    }
    ActualizarValores();
    BuscarPropietario();
}

// The receipt and its copy, each in its own preview; a missing original switches the printing
// off for the next collections. Without a template nothing prints: there is no built-in receipt.
void TFormCobranzas::imprimirRecibo(qint64 numero)
{
    const ReciboDeCaja recibo{Valor(*dm_->Edificios, "COD").toInt(), Importe(*dm_->Propietarios, "COD"),
                              Importe(*dm_->Saldos, "CUENTA"), numero};
    const auto imprimir = [this, &recibo](const QString &archivo) {
        PlantillaDeRecibos plantilla(*dm_);
        if (!plantilla.cargar(archivo))
            return;
        plantilla.enlazarCaja(recibo);
        plantilla.previsualizar(this);
    };
    const auto falta = [this](const QString &archivo) {
        if (QFile::exists(archivo))
            return false;
        MensajeAdvertencia(q("No se puede encontrar el archivo ") + archivo);
        CBImprimirRecibo->setChecked(false);
        return true;
    };
    const QString original = PlantillaOriginal(ModeloRecibo), copia = PlantillaCopia(ModeloRecibo);
    if (!falta(original))
        imprimir(original);
    // A model's copy is optional; the standard copy is not.
    if (ModeloRecibo.isEmpty() ? !falta(copia) : QFile::exists(copia))
        imprimir(copia);
}
