/*
 * Copies marked vouchers into the current expense sheet as lines placed between a rubro's title
 * and its subtotal. For each voucher EnviarGastos filters the shared lines table to the voucher's
 * rubro, lets PrepararRubro arrange title and subtotal and find the last item, and then appends
 * the voucher's lines after it. The lines table and the item numbering are borrowed:
 * LineasGuardadas puts them back on the way out, also after a throw. A single operation spans the
 * whole run, so one failing voucher discards the lines of those before it.
 */
#include "quor/liquidation/cargos/EnvioDeGastos.h"

#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/liquidation/gastos/ColumnasDeEdificio.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/comun/PosicionGuardada.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QString Texto(const db::Table &t, const char *campo)
{
    return t.fieldByName(q(campo))->asString();
}

bool Logico(const db::Table &t, const char *campo)
{
    return t.fieldByName(q(campo))->asBoolean();
}

// The key of the sheet the vouchers go to, with the rubro of the voucher being sent.
struct Destino {
    QVariant edificio, numero, cuenta;
    int rubro = 0;
};

// Appends a line of the sheet and rubro with the given item, text and marks, and posts it.
void AgregarLinea(db::Table &lineas, const Destino &d, double item, const QString &detalle, bool titulo, bool subtotal,
                  const std::function<void()> &mas = {})
{
    if (!lineas.append())
        throw FallaDePlanilla{lineas.lastError().message};
    Poner(lineas, "EDIFICIO", d.edificio);
    Poner(lineas, "NUMERO", d.numero);
    Poner(lineas, "TIPOCUENTA", d.cuenta);
    Poner(lineas, "RUBRO", d.rubro);
    Poner(lineas, "ITEM", item);
    Poner(lineas, "DETALLE", detalle);
    Poner(lineas, "TITULO", titulo);
    Poner(lineas, "SUBTOTAL", subtotal);
    // Runs between append and post, so the extra fields are saved with the same record.
    if (mas)
        mas();
    Grabar(lineas);
}

// Makes the rubro's title and subtotal as asked and returns the item the voucher follows: the
// last line before the subtotal, 0 when the rubro has no other line.
double PrepararRubro(db::Table &lineas, const Destino &d, const QString &descripcion, const OpcionesDeEnvio &opciones,
                     const std::function<void(const QString &)> &faltaRubro)
{
    const QString suyas = q("las líneas del rubro %1 de la planilla").arg(d.rubro);
    // The rubro is judged by its ends: a title counts only as the first line and a subtotal only
    // as the last.
    ExigirLectura(lineas.first(), lineas, suyas);
    const bool hayLineas = !lineas.isEmpty();
    if (opciones.titulos && !descripcion.isEmpty() && (!hayLineas || !Logico(lineas, "TITULO")))
        AgregarLinea(lineas, d, 0, descripcion, true, false);

    // Positioned again, since a title may just have been added to a rubro that had no lines.
    ExigirLectura(lineas.last(), lineas, suyas);
    if (!lineas.isEmpty() && Logico(lineas, "SUBTOTAL")) {
        // Moves an existing subtotal out of the way of new items. With the last line at 35 and the
        // subtotal at 40, the next voucher would also get 40; at 99999 the subtotal stays behind
        // it.
        if (lineas.fieldByName(q("ITEM"))->asFloat() != 99999) {
            if (!lineas.edit())
                throw FallaDePlanilla{lineas.lastError().message};
            Poner(lineas, "ITEM", 99999);
            Grabar(lineas);
        }
    } else if (opciones.subtotales) {
        // Without a description there is no subtotal, only the message, which is repeated for each
        // voucher of that rubro. A title skipped for the same reason gives no message of its own.
        if (!descripcion.isEmpty())
            AgregarLinea(lineas, d, 99999, q("Subtotal:"), false, true);
        else if (faltaRubro)
            faltaRubro(q("Falta el rubro con el código ") + QString::number(d.rubro) + q(".") + q("\r")
                       + q("Ingréselo desde Archivos > Rubros."));
    }

    // The line before the subtotal, or the last line when there is no subtotal.
    ExigirLectura(lineas.last(), lineas, suyas);
    if (lineas.isEmpty())
        return 0;
    // A subtotal standing alone has no line before it, so the answer is 0 and the voucher starts
    // at item 5.
    if (Logico(lineas, "SUBTOTAL")) {
        const int cuantas = lineas.recordCount();
        ExigirLectura(cuantas >= 0, lineas, suyas);
        if (cuantas < 2)
            return 0;
        ExigirLectura(lineas.prior(), lineas, suyas);
    }
    // With items 0, 5, 10 and a subtotal at 99999 this returns 10: the voucher goes to 15 and its
    // continuations to 16, 17 and 18. If all three were written, the next voucher of the rubro
    // goes to 23.
    return lineas.fieldByName(q("ITEM"))->asFloat();
}

// Keeps what the shared sheet-lines object showed and gives it back, with the item numbering of
// new lines, whatever happens.
class LineasGuardadas
{
public:
    explicit LineasGuardadas(TDM1 &dm)
        : dm_(dm), filtro_(dm.Planillas->filter()), filtrado_(dm.Planillas->isFiltered()),
          indice_(dm.Planillas->indexName()), numerar_(dm.NumerarItems)
    {
        // The items are worked out in this file, so the numbering of new lines is off while this
        // object lives.
        dm_.NumerarItems = false;
        dm_.Planillas->disableControls();
        dm_.Planillas->setIndexName(QString());
    }
    ~LineasGuardadas()
    {
        db::Table &t = *dm_.Planillas;
        // A throw between append or edit and the post leaves a record half written; it is dropped
        // before the index and filter are restored.
        if (t.state() != db::Table::State::Browse)
            t.cancel();
        t.setIndexName(indice_);
        t.setFilter(filtro_);
        t.setFiltered(filtrado_);
        t.enableControls();
        dm_.NumerarItems = numerar_;
    }
    LineasGuardadas(const LineasGuardadas &) = delete;
    LineasGuardadas &operator=(const LineasGuardadas &) = delete;

private:
    TDM1 &dm_;
    QString filtro_;
    bool filtrado_;
    QString indice_;
    bool numerar_;
};

} // namespace

QString DetalleDeGasto(const db::Table &gastos, db::Table &proveedores, const OpcionesDeEnvio &opciones)
{
    // Without the IRAM format the line is just DESC1, and the CUIT and address options have no
    // effect.
    if (!opciones.iram)
        return Texto(gastos, "DESC1");
    QString entre;
    if (opciones.cuit || opciones.direccion) {
        const QVariantList clave{gastos.fieldByName(q("PROVEEDOR"))->value()};
        const QString elProveedor = q("el proveedor ") + clave.first().toString();
        const QString cuit = BuscarValor(proveedores, q("COD"), clave, q("CUIT"), elProveedor).toString();
        const QString direccion = BuscarValor(proveedores, q("COD"), clave, q("DIRECCION"), elProveedor).toString();
        // `x` is empty here only when the CUIT was not asked for, so an address on its own gets no
        // leading comma. With both options and a CUIT of 123 the text is "CUIT:123, " followed by
        // the address.
        QString x = opciones.cuit ? q("CUIT:") + cuit : QString();
        if (opciones.direccion)
            x += x.isEmpty() ? direccion : q(", ") + direccion;
        entre = q(" (") + x + q(")");
    }
    return FechaTexto(2, gastos.fieldByName(q("FECHA"))->asDate()) + q(" ") + Texto(gastos, "NombreProve") + entre
           + q(" S/") + Texto(gastos, "COMPROBANT") + q(". ") + Texto(gastos, "ComprobanteST") + q(" - ")
           + Texto(gastos, "DESC1");
}

int EnviarGastos(TDM1 &dm, const OpcionesDeEnvio &opciones, const std::function<void(const QString &)> &faltaRubro)
{
    db::Table &gastos = *dm.Gastos;
    db::Table &lineas = *dm.Planillas;
    Destino d{dm.CtaEdificio->fieldByName(q("EDIFICIO"))->value(), dm.CtaEdificio->fieldByName(q("PLANILLA"))->value(),
              dm.CtaEdificio->fieldByName(q("CUENTA"))->value()};
    // Without a complete sheet key there is nowhere to send to; this leaves before any filter or
    // position is touched.
    if (d.edificio.isNull() || d.numero.isNull() || d.cuenta.isNull())
        return 0;

    int enviados = 0;
    {
        // These three end in reverse order: first the operation, then the lines table gets its
        // filter and index back, and the position in `gastos` is restored last.
        PosicionGuardada posicion(gastos);
        LineasGuardadas guardadas(dm);
        OperacionDePlanilla operacion(dm);
        RecorrerFilas(gastos, q("los gastos"), [&](db::Table &) {
            // Returning from the lambda skips just this voucher; it is not counted in `enviados`.
            if (!Logico(gastos, "MARCADO") || Logico(gastos, "LIQUIDADO"))
                return;
            d.rubro = gastos.fieldByName(q("RUBRO"))->asInteger();
            // Filtered anew for each voucher, as the rubro may differ. PrepararRubro relies on
            // seeing that rubro's lines and no others, because it takes the first and last line as
            // the rubro's ends.
            Filtrar(lineas, q("(Edificio=%1) and (Numero=%2) and (TipoCuenta=%3) and (Rubro=%4)")
                                .arg(NumeroDeFiltro(d.edificio.toDouble()), NumeroDeFiltro(d.numero.toDouble()), NumeroDeFiltro(d.cuenta.toDouble()))
                                .arg(NumeroDeFiltro(d.rubro)));
            // A rubro that could not be read is no rubro that is missing.
            const QString descripcion =
                BuscarValor(*dm.Rubros, q("CODIGO"), {d.rubro}, q("DESCRIPCION"), q("el rubro %1").arg(d.rubro)).toString();
            // The base for all the items of this voucher; it stays fixed while its lines are
            // added.
            dm.UltimoItem = PrepararRubro(lineas, d, descripcion, opciones, faltaRubro);

            const QVariant subcuenta = gastos.fieldByName(q("SUBCUENTA"))->value();
            const QVariant ref = gastos.fieldByName(q("REF"))->value();
            const int columna = ColumnaDeLaPlanilla(*dm.Edificios, int(gastos.fieldByName(q("COLUMNA"))->asInteger()));
            const QVariant importe = gastos.fieldByName(q("IMPORTE"))->value();
            AgregarLinea(lineas, d, dm.UltimoItem + 5, DetalleDeGasto(gastos, *dm.Proveedores, opciones), false, false,
                         [&] {
                             Poner(lineas, "CUENTA", subcuenta);
                             Poner(lineas, "REF", ref);
                             // Column 2 puts the amount in COL2. With 0 or less the line is still
                             // added, but without an amount.
                             if (columna > 0)
                                 Poner(lineas, q("COL%1").arg(columna).toLatin1().constData(), importe);
                         });
            int paso = 6;
            for (const char *campo : {"DESC2", "DESC3", "DESC4"}) {
                const QString texto = Texto(gastos, campo);
                if (!texto.isEmpty())
                    AgregarLinea(lineas, d, dm.UltimoItem + paso, texto, false, false, [&] {
                        Poner(lineas, "CUENTA", subcuenta);
                        Poner(lineas, "REF", ref);
                    });
                // Advances for empty texts too, so each description keeps its own place: with
                // UltimoItem 10 and DESC2 empty, DESC3 still goes to 17.
                ++paso;
            }
            ++enviados;
        });
        operacion.confirmar();
    }
    return enviados;
}

QString MensajeDeEnvio(int enviados)
{
    // Zero stands both for no voucher to send and for a sheet without a complete key.
    if (enviados == 0)
        return q("No se copió ningún gasto en la planilla de gastos.");
    if (enviados == 1)
        return q("Se copió un gasto nuevo en la planilla de gastos.");
    return q("Se copiaron %1 gastos nuevos en la planilla de gastos.").arg(enviados);
}
