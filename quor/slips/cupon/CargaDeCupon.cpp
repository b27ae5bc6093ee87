#include "quor/slips/cupon/CargaDeCupon.h"

#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/FilaBuscada.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const char *const Rubros[] = {"EXPENSAS", "PUNITORIOS", "REINTEGROS"};

// An amount of the debt breakdown, written as text, in ten-thousandths (0 when unreadable).
qint64 Importe(const QString &texto)
{
    try {
        return Dinero::ADiezmilesimos(TextoAImporte(texto));
    } catch (const ErrorConversion &) {
        return 0;
    }
}

// The collection account `banco` of building `edificio`; none when there is no such row. A read
// that fails throws FallaDePlanilla, as LeerHojaPublicada does.
CuentaDeCobro LeerCuentaDeCobro(TDM1 &dm, int edificio, double banco)
{
    CuentaDeCobro cobro;
    CursorPropio bancos(dm.Database1, q("Bancos.DB"), q("CODIGO = %1").arg(NumeroDeFiltro(banco)));
    db::Table &t = bancos.tabla();
    if (!bancos.abierto())
        throw FallaDePlanilla{NoSePudoLeer(LaCuentaDeCobranza(edificio), t.lastError().message)};
    if (t.isEmpty())
        return cobro;
    cobro.archivo = t.fieldByName(q("ARCHIVO"))->asString();
    cobro.numero = t.fieldByName(q("NUMERO"))->asString().trimmed().toLongLong();
    cobro.nombre = t.fieldByName(q("NOMBRE"))->asString();
    cobro.titular = t.fieldByName(q("TITULAR"))->asString();
    cobro.convenio = t.fieldByName(q("CONVENIO"))->asInteger();
    return cobro;
}

void LeerHojaPublicada(TDM1 &dm, int edificio, CuponCargado &c)
{
    CursorPropio hojas(dm.Database1, q("CtaEdificio.DB"), q("(Cuenta = 0) and (Edificio = %1) and Liquidada = True").arg(NumeroDeFiltro(edificio)));
    db::Table &t = hojas.tabla();
    if (!hojas.abierto() || (!t.isEmpty() && !t.last()))
        throw FallaDePlanilla{NoSePudoLeer(LaUltimaLiquidacion(edificio), t.lastError().message)};
    if (t.isEmpty())
        return;
    c.publicado = t.fieldByName(q("VENCE"))->asDate();
    c.planilla = int(t.fieldByName(q("PLANILLA"))->asInteger());
}

// The code of the rubro `descripcion`; -1 when there is none, and also when the table could not
// be read, whose reason then goes to `falla`.
int CodigoDeRubro(TDM1 &dm, const char *descripcion, QString &falla)
{
    CursorPropio rubros(dm.Database1, q("Rubros.db"), QString());
    db::Table &t = rubros.tabla();
    if (!rubros.abierto()) {
        falla = t.lastError().message;
        return -1;
    }
    while (!t.eof()) {
        if (t.fieldByName(q("DESCRIPCION"))->asString().toUpper() == q(descripcion))
            return int(t.fieldByName(q("CODIGO"))->asInteger());
        if (!t.next()) {
            falla = t.lastError().message;
            return -1;
        }
    }
    return -1;
}

} // namespace

CuponCargado CargarCupon(TDM1 &dm, double propietario, int cuenta, int edificio, bool marcar)
{
    CuponCargado c;
    // An owner or building whose row could not be read would show as an empty coupon.
    const PropietarioYEdificio buscados = BuscarPropietarioYEdificio(dm, propietario, edificio);
    c.fallaDeLectura = buscados.falla;
    if (!c.fallaDeLectura.isEmpty())
        return c;
    if (buscados.propietario.hallada) {
        c.nombre = dm.Propietarios->fieldByName(q("NOMBRE"))->asString();
        c.unidad = dm.Propietarios->fieldByName(q("UNIDAD"))->asString();
    }
    c.numero = int(propietario) - edificio * 1000;
    db::Table &edificios = *dm.Edificios;
    if (buscados.edificio.hallada) {
        c.edificio = edificios.fieldByName(q("NOMBRE"))->asString();
        c.periodo = int(edificios.fieldByName(q("PERIODO"))->asInteger());
        c.intxexp = edificios.fieldByName(q("INTXEXP"))->asFloat();
        c.regla = dm.ReglaDelEdificio();
    }
    // The charge for the days past the published due date is reckoned from that sheet: a coupon
    // whose sheet could not be read is not shown as one without it.
    try {
        if (buscados.edificio.hallada)
            c.cobro = LeerCuentaDeCobro(dm, edificio, edificios.fieldByName(q("BANCO"))->asFloat());
        LeerHojaPublicada(dm, edificio, c);
    } catch (const FallaDePlanilla &falla) {
        c.fallaDeLectura = falla.mensaje;
        return c;
    }
    c.rubroExpensas = CodigoDeRubro(dm, Rubros[0], c.fallaDeRubros);
    c.rubroPunitorios = CodigoDeRubro(dm, Rubros[1], c.fallaDeRubros);
    c.rubroReintegros = CodigoDeRubro(dm, Rubros[2], c.fallaDeRubros);
    QStringList conceptos, importes, capitales, intereses;
    try {
        dm.DetalleDeuda(edificio, cuenta, int(propietario), &conceptos, &importes, &capitales, &intereses, true);
    } catch (const FallaDePlanilla &falla) {
        c.fallaDeLectura = falla.mensaje;
        return c;
    }
    for (qsizetype i = 0; i < conceptos.size(); ++i)
        c.items << ItemDeCupon{conceptos.at(i), Importe(importes.value(i)), Importe(capitales.value(i)),
                               Importe(intereses.value(i)), marcar};
    if (dm.Saldos->findKey({propietario, cuenta}))
        c.legales = dm.Saldos->fieldByName(q("LEGALES"))->asBoolean();
    return c;
}

QString RubrosFaltantes(const CuponCargado &c)
{
    if (!c.fallaDeRubros.isEmpty())
        return NoSePudoLeer(q("la tabla de rubros"), c.fallaDeRubros);
    QString texto;
    const int codigos[] = {c.rubroExpensas, c.rubroPunitorios, c.rubroReintegros};
    for (int i = 0; i < 3; ++i)
        if (codigos[i] < 0)
            texto += q("Falta la definición del rubro \"%1\".\r").arg(q(Rubros[i]));
    return texto;
}
