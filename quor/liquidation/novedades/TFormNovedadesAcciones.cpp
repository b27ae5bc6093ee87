// What the buttons and menus of the voucher window do.
#include "quor/liquidation/novedades/TFormNovedades.h"

#include "common/GrabacionIncierta.h"
#include "common/Numeracion.h"
#include "platform/db/CallerPutsBackRow.h"
#include "platform/db/storage/Database.h"
#include "platform/ui/AcceptGate.h"
#include "platform/ui/InputBox.h"
#include "quor/foundation/datos/GrabacionPendiente.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesMensajes.h"
#include "quor/foundation/utiles/VentanaRecordada.h"
#include "quor/liquidation/gastos/ComprobantesDeGastos.h"
#include "quor/liquidation/gastos/PagosDeComprobantes.h"
#include "quor/liquidation/novedades/TFormBuscarNovedades.h"
#include "quor/liquidation/novedades/TFormConfirmaPago.h"
#include "quor/liquidation/novedades/TFormModificarImporte.h"
#include "quor/liquidation/novedades/TFormNovedadesList.h"
#include "quor/accounting/plan/TFormRubroSelect.h"
#include "quor/liquidation/novedades/TextoDeCampo.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScopedValueRollback>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const db::Field *F(const char *campo)
{
    return DM1->Gastos->fieldByName(q(campo));
}

void Fallo(const QString &que, const FallaDePlanilla &falla)
{
    MensajeError(que + (falla.mensaje.isEmpty() ? QString() : q("\r") + falla.mensaje));
}

} // namespace

void TFormNovedades::EditNumeroChange()
{
    if (EditNumero->text().isEmpty() || CBProveedor->currentIndex() < 0)
        return;
    const QString otro = ComprobanteRepetido(*DM1, proveedores_.at(CBProveedor->currentIndex()),
                                             EditNumero->text().toDouble(), F("REF")->value());
    if (otro.isEmpty()) {
        LimpiarAviso();
        return;
    }
    Label12->setStyleSheet(q("color: red"));
    ImagenAviso->show();
    duplicado_ = otro;
}

void TFormNovedades::Label12DblClick()
{
    if (!duplicado_.isEmpty())
        MensajeInformacion(duplicado_);
}

void TFormNovedades::MostrarOrden(BuscarPor criterio)
{
    LabelOrdenNumero->setVisible(criterio == BuscarPor::Numero);
    LabelOrdenFecha->setVisible(criterio == BuscarPor::Fecha);
    Mostrar();
}

void TFormNovedades::BtnAgregarClick()
{
    db::Table *g = DM1->Gastos;
    if (!g->indexName().isEmpty()) {
        // New vouchers are numbered after the highest reference: back to that order.
        g->setIndexName(QString());
        LabelOrdenFecha->hide();
        LabelOrdenNumero->hide();
    }
    LimpiarAviso();
    EditNumero->clear();
    if (!g->append()) {
        MensajeError(q("No se pudo agregar el comprobante:\r") + g->lastError().message);
        return;
    }
    importeEditable_ = true;
    MostrarCampos();
    LimpiarEleccion();
    CheckPagarAlAceptar->setEnabled(true);
    EstadoCambio();
    CBProveedor->setFocus();
}

void TFormNovedades::BtnEditarClick()
{
    db::Table *g = DM1->Gastos;
    if (g->isEmpty())
        return;
    importeEditable_ = !(F("PAGADO")->asBoolean() || F("SALDO")->asFloat() != F("IMPORTE")->asFloat());
    if (!importeEditable_)
        MensajeInformacion(q("Este comprobante tiene un pago asociado por lo que el importe no podrá ser modificado."));
    if (!g->edit()) {
        MensajeError(q("No se pudo editar el comprobante:\r") + g->lastError().message);
        return;
    }
    EstadoCambio();
    EditNumero->setText(F("NUMERO")->isNull() ? QString() : QString::number(F("NUMERO")->asInteger()));
}

bool TFormNovedades::FaltaEleccion()
{
    if (CBProveedor->currentIndex() < 0) {
        MensajeAdvertencia(q("No se ha seleccionado el Proveedor."));
        return true;
    }
    const std::pair<QComboBox *, const char *> elecciones[] = {
        {CBEdificio, "No se ha seleccionado el Edificio."},
        {CBRubro, "No se ha seleccionado el Rubro."},
        {CBCuentas, "No se ha seleccionado la cuenta a la que se imputará el gasto."}};
    for (const auto &[combo, mensaje] : elecciones) {
        if (combo->currentIndex() < 0) {
            MensajeAdvertencia(q(mensaje));
            combo->setFocus();
            return true;
        }
    }
    if (CBColumnas->currentIndex() < 0) {
        MensajeAdvertencia(q("No se ha seleccionado la columna."));
        MensajeInformacion(q("Al menos debe existir una columna con porcentual al cual puedan imputarse los gastos.\r"
                             "Si utiliza montos fijos, revise la solapa de parámetros del consorcio y verifique\r"
                             "que al menos una columna no tenga la opción de monto fijo tildada."));
        return true;
    }
    // A voucher is what the building owes its supplier: an amount of 0 owes nothing.
    if (importeEditable_)
        if (const QString rechazo = RechazoDeImporte(EditImporte->value(), q("Importe:")); !rechazo.isEmpty()) {
            ui::tellRefusal({rechazo, EditImporte});
            return true;
        }
    return false;
}

void TFormNovedades::BtnAceptarClick()
{
    db::Table *g = DM1->Gastos;
    // A voucher whose outcome is not known yet may stand: accepted again, it would be booked twice.
    if (!Editando() || pendiente_->rehusar() || FaltaEleccion())
        return;
    const bool nuevo = g->state() == db::Table::State::Insert;
    const QScopedValueRollback operando(operando_, true);
    qint64 referencia = 0;
    // A lost answer is followed up here (pendiente_), the voucher taken up again by the window.
    const db::CallerPutsBackRow propia(*g);
    try {
        GrabarComprobante(*DM1, Leer(), importeEditable_, &referencia);
    } catch (const FallaDePlanilla &falla) {
        // A commit whose answer was lost may have stored the voucher: the first line must not
        // say it was not, and the server is asked once it answers.
        const bool incierta =
            pendiente_->anotar(*DM1->Database1, referencia,
                               [this, referencia, nuevo](bool guardado) { SeSupo(guardado, referencia, nuevo); });
        // An edited voucher is read afresh, so accepting again writes over what another user changed.
        if (!nuevo && Editando())
            g->cancel();
        // Taken up again before the user is told: the box speaks over the voucher as it stays.
        VolverAlComprobante(nuevo, incierta && nuevo ? referencia : 0);
        Fallo(incierta ? GrabacionInciertaEnPantalla(q("el comprobante"))
                       : q("No se pudo grabar el comprobante; no se guardó ningún cambio."),
              falla);
        return;
    }
    LimpiarAviso();
    EditNumero->clear();
    PagarAlAceptar();
    Mostrar();
    EstadoCambio();
}

void TFormNovedades::VolverAlComprobante(bool nuevo, qint64 numeroEscrito)
{
    // The controls still hold what the user typed.
    db::Table *g = DM1->Gastos;
    if (!Editando()) {
        // A voucher that may be stored already shows the number its write took, read from nowhere:
        // the server may be away, and a read refused would leave the window out of the voucher.
        if (numeroEscrito != 0) {
            const SinNumerar comoSeEscribio(*g, {{q("REF"), numeroEscrito}});
            g->append();
        } else {
            nuevo ? g->append() : g->edit();
        }
    }
    LabelRef->setText(TextoDeCampo(*g, q("REF")));
    EstadoCambio();
}

void TFormNovedades::SeSupo(bool guardado, qint64 referencia, bool nuevo)
{
    if (!guardado)
        return VolverAlComprobante(nuevo);
    db::Table *g = DM1->Gastos;
    if (Editando())
        g->cancel();
    g->refresh();
    g->locate(q("REF"), {referencia});
    LimpiarAviso();
    EditNumero->clear();
    Mostrar();
    EstadoCambio();
}

void TFormNovedades::PagarAlAceptar()
{
    if (!CheckPagarAlAceptar->isEnabled() || !CheckPagarAlAceptar->isChecked())
        return;
    TFormConfirmaPago &confirma = AlNecesitarla(FormConfirmaPago, this);
    confirma.LabelFechadePago->setText(FechaCorta(DPicker->date()));
    confirma.EditMonto->setValue(F("SALDO")->asFloat());
    // A payment not booked keeps the dialog with the amount typed, to try again or cancel.
    confirma.acceptGate().setAction([this, &confirma] {
        try {
            PagarComprobante(*DM1, confirma.EditMonto->value(), DPicker->date());
            return ui::Refusal{};
        } catch (const FallaDePlanilla &falla) {
            Fallo(q("El comprobante quedó grabado pero no se pudo registrar el pago."), falla);
            return ui::Refusal::toldIf(true);
        }
    });
    confirma.exec();
}

void TFormNovedades::BtnCancelarClick()
{
    DM1->Gastos->cancel();
    LimpiarAviso();
    EditNumero->clear();
    Mostrar();
    EstadoCambio();
}

void TFormNovedades::BtnBorrarClick()
{
    db::Table *g = DM1->Gastos;
    if (g->isEmpty())
        return;
    if (F("LIQUIDADO")->asBoolean()) {
        MensajeInformacion(q("Este gasto ya fue incluido en una liquidación que fue aceptada.\rNo es posible borrarlo."));
        return;
    }
    if (MensajeConfirmacion(q("¿Está seguro de querer borrar este registro y los movimientos asociados?")) != 6)
        return;
    const QScopedValueRollback operando(operando_, true);
    QString aviso;
    try {
        aviso = BorrarComprobante(*DM1);
    } catch (const FallaDePlanilla &falla) {
        Fallo(q("No se pudo borrar el comprobante; no se borró nada."), falla);
    }
    if (g->isEmpty())
        LimpiarEleccion();
    Mostrar();
    if (!aviso.isEmpty())
        MensajeAdvertencia(q("Se borró el comprobante.\r") + aviso);
}

void TFormNovedades::BtnBuscarClick()
{
    TFormBuscarNovedades &buscar = AlNecesitarla(FormBuscarNovedades, this);
    buscar.show();
    buscar.raise();
}

void TFormNovedades::BtnListadoClick()
{
    AlNecesitarla(FormNovedadesList, this).exec();
    Mostrar();
}

void TFormNovedades::BtnNuevoProveClick()
{
    // A supplier whose outcome is not known yet may be stored: added again, it would be there twice.
    if (proveedorPendiente_->rehusar())
        return;
    const std::optional<QString> nombre = ui::InputBox::ask(q("Proveedor nuevo"), q("Nombre"));
    if (!nombre || nombre->isEmpty())
        return;
    const auto elegirlo = [this](double codigo) {
        LlenarProveedores();
        CBProveedor->setCurrentIndex(int(proveedores_.indexOf(codigo)));
    };
    double codigo = 0;
    try {
        elegirlo(AgregarProveedor(*DM1, *nombre, &codigo));
    } catch (const FallaDePlanilla &falla) {
        // A commit whose answer was lost may have stored it: the server is asked once it answers,
        // and the supplier stored is chosen for the voucher then.
        const bool incierta = proveedorPendiente_->anotar(*DM1->Database1, qint64(codigo), [elegirlo, codigo](bool guardado) {
            if (guardado)
                elegirlo(codigo);
        });
        if (incierta)
            MensajeError(falla.mensaje);
        else
            Fallo(q("No se pudo agregar el proveedor."), falla);
    }
}

void TFormNovedades::BtnNuevoRubroClick()
{
    TFormRubroSelect &rubros = AlNecesitarla(FormRubroSelect, this);
    rubros.exec();
    if (rubros.RubroAgregado)
        LlenarRubros(true);
}

void TFormNovedades::PopupMenu1Popup()
{
    const bool liquidada = F("LIQUIDADO")->asBoolean();
    Permitirliquidarnuevamente1->setEnabled(liquidada);
    Marcarcomoliquidada1->setEnabled(!liquidada);
}

void TFormNovedades::PopupMenu2Popup()
{
    const bool pagada = F("PAGADO")->asBoolean();
    Marcarcomopagada1->setEnabled(!pagada);
    Marcarcomoimpaga1->setEnabled(pagada);
}

void TFormNovedades::PopupMenu3Popup()
{
    ModificarImporte1->setEnabled(F("PAGADO")->asBoolean());
}

bool TFormNovedades::Ejecutar(const std::function<void()> &orden)
{
    if (DM1->Gastos->isEmpty() || Editando())
        return true;
    const QScopedValueRollback operando(operando_, true);
    bool hecho = true;
    try {
        orden();
    } catch (const FallaDePlanilla &falla) {
        Fallo(q("No se pudo cambiar el comprobante."), falla);
        hecho = false;
    }
    Mostrar();
    return hecho;
}

void TFormNovedades::Permitirliquidarnuevamente1Click()
{
    Ejecutar([] { MarcarLiquidado(*DM1, false); });
}

void TFormNovedades::Marcarcomoliquidada1Click()
{
    Ejecutar([] { MarcarLiquidado(*DM1, true); });
}

void TFormNovedades::Marcarcomopagada1Click()
{
    Ejecutar([] { MarcarPagado(*DM1, true); });
}

void TFormNovedades::Marcarcomoimpaga1Click()
{
    Ejecutar([] { MarcarPagado(*DM1, false); });
}

void TFormNovedades::ModificarImporte1Click()
{
    if (!F("PAGADO")->asBoolean())
        return;
    TFormModificarImporte dialogo(this);
    dialogo.EditAnterior->setText(QString::number(F("IMPORTE")->asFloat(), 'f', 2));
    dialogo.EditNuevo->setValue(F("IMPORTE")->asFloat());
    // An amount not changed keeps the dialog with the one typed, to try again or cancel.
    dialogo.acceptGate().setAction([this, &dialogo] {
        return ui::Refusal::toldIf(!Ejecutar([&dialogo] { ModificarImporteComprobante(*DM1, dialogo.EditNuevo->value()); }));
    });
    dialogo.exec();
}
