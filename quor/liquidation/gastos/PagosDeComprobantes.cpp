#include "quor/liquidation/gastos/PagosDeComprobantes.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "platform/sys/Clock.h"
#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/gastos/VistaPasajera.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <cmath>

namespace {

const auto q = [](const char *texto) { return QString::fromLatin1(texto); };

QString Texto(const db::Table &t, const char *campo)
{
    return t.fieldByName(q(campo))->asString();
}

void Editar(db::Table &t)
{
    if (!t.edit())
        throw FallaDePlanilla{t.lastError().message};
}

void Borrar(db::Table &t)
{
    if (!t.deleteRecord())
        throw FallaDePlanilla{t.lastError().message};
}

// "F. Nro.1234": the voucher as payment texts name it.
QString Comprobante(const db::Table &g)
{
    return Texto(g, "COMPROBANT") + q(". Nro.") + Texto(g, "NUMERO");
}

// The current row put in edit for an operation; unless the operation posted it, the edit is
// cancelled when this goes.
class EdicionPasajera
{
public:
    explicit EdicionPasajera(db::Table &tabla) : tabla_(tabla) { Editar(tabla_); }
    ~EdicionPasajera()
    {
        if (tabla_.state() == db::Table::State::Edit)
            tabla_.cancel();
    }
    EdicionPasajera(const EdicionPasajera &) = delete;
    EdicionPasajera &operator=(const EdicionPasajera &) = delete;

private:
    db::Table &tabla_;
};

void ExigirComprobante(TDM1 &dm)
{
    if (dm.Gastos->isEmpty())
        throw FallaDePlanilla{q("No hay ningún comprobante seleccionado.")};
}

} // namespace

void PagarComprobante(TDM1 &dm, double pago, const QDate &fecha, const QDate &fechaPago)
{
    ExigirComprobante(dm);
    ExigirImporteQueMueve(pago);
    db::Table &g = *dm.Gastos;
    db::Table &mov = *dm.Movimientos;
    db::Table &cta = *dm.CtaProveedores;
    OperacionDePlanilla operacion(dm);
    VistaPasajera vistaCta(cta);
    // A payment that fails leaves the voucher as it was, not half-edited.
    EdicionPasajera edicion(g);
    const bool pagado = DescontarPago(g, pago, fechaPago);

    // A building whose row could not be read is not a building that is gone.
    const QVariant edificio = Valor(g, "EDIFICIO");
    const auto delEdificio = [&dm, &edificio](const char *campo) {
        return BuscarValor(*dm.Edificios, q("COD"), {edificio}, q(campo), ElEdificio(edificio));
    };
    if (delEdificio("COD").isNull())
        throw FallaDePlanilla{QString::fromUtf8("No se encontró el edificio ") + Texto(g, "EDIFICIO")};
    const QVariant periodo = delEdificio("PERIODO");
    if (!mov.append())
        throw FallaDePlanilla{mov.lastError().message};
    Poner(mov, "Fecha", fecha);
    Poner(mov, "Periodo", periodo);
    Poner(mov, "Edificio", Valor(g, "EDIFICIO"));
    Poner(mov, "Cuenta", Valor(g, "CUENTA"));
    Poner(mov, "Subcuenta", Valor(g, "RUBRO"));
    Poner(mov, "Debe", pago);
    Poner(mov, "Detalle", Texto(g, "NombreProve") + (pagado ? q(" S/") : q(" a cuenta  S/")) + Comprobante(g));
    Poner(mov, "Ref", Valor(g, "REF"));
    Grabar(mov);

    // The insert rule takes the balance of the last row in view: this supplier's last one.
    Filtrar(cta, q("Proveedor = ") + NumeroDeFiltro(Importe(g, "PROVEEDOR")));
    cta.setIndexName(QString());
    if (!cta.append())
        throw FallaDePlanilla{cta.lastError().message};
    double saldoProveedor = pago + dm.UltimoSaldoProveedor;
    if (std::abs(saldoProveedor) < 0.01)
        saldoProveedor = 0;
    Poner(cta, "EDIFICIO", Valor(g, "EDIFICIO"));
    Poner(cta, "PROVEEDOR", Valor(g, "PROVEEDOR"));
    Poner(cta, "FECHA", fecha);
    Poner(cta, "CONCEPTO", (pagado ? q("Pago ") : q("Pago a cuenta ")) + Comprobante(g));
    Poner(cta, "HABER", pago);
    Poner(cta, "SALDO", saldoProveedor);
    Poner(cta, "COD", Valor(g, "REF"));
    Poner(cta, "CONTABLE", Valor(mov, "NroOp"));
    Grabar(cta);

    Grabar(g);
    operacion.confirmar();
}

bool DescontarPago(db::Table &g, double pago, const QDate &fecha)
{
    double saldo = Importe(g, "SALDO") - pago;
    if (saldo < 0.01)
        saldo = 0;
    const bool pagado = !(saldo > 0);
    Poner(g, "SALDO", saldo);
    if (pagado)
        Poner(g, "PAGADO", true);
    Poner(g, "FECHA_PAG", fecha);
    return pagado;
}

QString LosMovimientosDelComprobante()
{
    return q("los movimientos del comprobante en la cuenta del proveedor");
}

bool MovimientoDelPago(TDM1 &dm, double contable)
{
    return contable > 0 && BuscarClave(*dm.Movimientos, {contable}, q("el movimiento contable ") + QString::number(qint64(contable)));
}

void BorrarComprobante(TDM1 &dm)
{
    ExigirComprobante(dm);
    db::Table &g = *dm.Gastos;
    db::Table &cta = *dm.CtaProveedores;
    db::Table &mov = *dm.Movimientos;
    OperacionDePlanilla operacion(dm);
    {
        VistaPasajera vistaCta(cta);
        VistaPasajera vistaMov(mov);
        Filtrar(cta, q("Cod = ") + NumeroDeFiltro(Importe(g, "REF")));
        for (ExigirLectura(cta.first(), cta, LosMovimientosDelComprobante()); !cta.isEmpty();
             ExigirLectura(cta.first(), cta, LosMovimientosDelComprobante())) {
            // A payment's row names its own ledger movement; a movement is the voucher's only so.
            const double contable = Importe(cta, "CONTABLE");
            if (MovimientoDelPago(dm, contable) && Importe(mov, "Ref") == Importe(g, "REF"))
                Borrar(mov);
            Borrar(cta);
        }
    }
    Borrar(g);
    operacion.confirmar();
}

void ModificarImporteComprobante(TDM1 &dm, double nuevo)
{
    ExigirImporteQueMueve(nuevo);
    ExigirComprobante(dm);
    db::Table &g = *dm.Gastos;
    db::Table &cta = *dm.CtaProveedores;
    db::Table &mov = *dm.Movimientos;
    const double anterior = Importe(g, "IMPORTE");
    OperacionDePlanilla operacion(dm);
    {
        VistaPasajera vistaCta(cta);
        VistaPasajera vistaMov(mov);
        Filtrar(cta, q("Cod = ") + NumeroDeFiltro(Importe(g, "REF")));
        ExigirLectura(cta.first(), cta, LosMovimientosDelComprobante());
        if (!cta.isEmpty()) {
            Editar(cta);
            Poner(cta, "DEBE", nuevo);
            Poner(cta, "SALDO", Importe(cta, "SALDO") - nuevo + anterior);
            Grabar(cta);
            ExigirLectura(cta.next(), cta, LosMovimientosDelComprobante());
            if (!cta.eof()) {
                Editar(cta);
                Poner(cta, "HABER", nuevo);
                Grabar(cta);
                const double contable = Importe(cta, "CONTABLE");
                if (MovimientoDelPago(dm, contable)) {
                    Editar(mov);
                    Poner(mov, "Debe", nuevo);
                    Grabar(mov);
                }
            }
        }
    }
    Editar(g);
    Poner(g, "IMPORTE", nuevo);
    Grabar(g);
    operacion.confirmar();
}

void MarcarLiquidado(TDM1 &dm, bool liquidado)
{
    ExigirComprobante(dm);
    db::Table &g = *dm.Gastos;
    Editar(g);
    Poner(g, "LIQUIDADO", liquidado);
    Grabar(g);
}

void MarcarPagado(TDM1 &dm, bool pagado)
{
    ExigirComprobante(dm);
    db::Table &g = *dm.Gastos;
    Editar(g);
    Poner(g, "SALDO", pagado ? 0.0 : Importe(g, "IMPORTE"));
    Poner(g, "PAGADO", pagado);
    Grabar(g);
}
