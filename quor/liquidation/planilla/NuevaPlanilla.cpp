#include "quor/liquidation/planilla/NuevaPlanilla.h"

#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/LecturaFiltrada.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/planilla/FijosDePlanilla.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

struct Anterior {
    QVariant notas;
    int cuota = 0;
};

// The notes and the installment of the last sheet of the building and account; FallaDePlanilla
// when they could not be read, which is not an account without sheets.
Anterior UltimaDeLaCuenta(db::Table &hojas, int edificio, int cuenta)
{
    Anterior anterior;
    const LecturaFiltrada ultima(hojas, q("(Edificio = %1) and (Cuenta = %2)").arg(NumeroDeFiltro(edificio)).arg(NumeroDeFiltro(cuenta)),
                                 LaUltimaPlanilla(edificio, cuenta),
                                 LecturaFiltrada::Fila::Ultima);
    if (ultima.hallada()) {
        anterior.notas = hojas.fieldByName(q("NOTAS"))->value();
        anterior.cuota = int(hojas.fieldByName(q("CUOTA"))->asInteger());
    }
    return anterior;
}

} // namespace

int PeriodoDeLaPlanilla(TDM1 &dm, int edificio, const QString &descripcion)
{
    db::Table &periodos = *dm.Periodos;
    {
        // A period that could not be read is no description without one: the building's current
        // period would be stored for it.
        const IndiceGuardado indice(periodos);
        if (periodos.setIndexName(q("byDesc")) && BuscarClave(periodos, {edificio, descripcion}, q("los períodos contables del edificio %1").arg(edificio)))
            return int(periodos.fieldByName(q("Periodo"))->asInteger());
    }
    const QVariant actual = dm.Edificios->lookup(q("COD"), {edificio}, q("PERIODO"));
    ExigirLectura(!dm.Edificios->lastError().isError(), *dm.Edificios, ElEdificio(edificio));
    return actual.toInt();
}

int NuevaPlanilla(TDM1 &dm, int edificio, const DatosDePlanilla &datos, int *numero)
{
    const int cuenta = datos.tipo == 0 ? 0 : datos.cuenta;
    db::Table &hojas = *dm.CtaEdificio;
    const int periodo = PeriodoDeLaPlanilla(dm, edificio, datos.descripcion);

    CopiaDeFijos copia(dm);
    OperacionDePlanilla operacion(dm);
    // Read inside the operation, so the installment follows the sheet another program may have
    // just added.
    const Anterior anterior = UltimaDeLaCuenta(hojas, edificio, cuenta);
    dm.NumeracionEdificio = QString::number(edificio);
    dm.NumeracionCuenta = QString::number(cuenta);
    if (!hojas.append())
        throw FallaDePlanilla{hojas.lastError().message};
    Poner(hojas, "EDIFICIO", edificio);
    Poner(hojas, "LIQUIDADA", false);
    Poner(hojas, "CUENTA", cuenta);
    if (datos.tipo != 0)
        Poner(hojas, "CUOTA", anterior.cuota + 1);
    Poner(hojas, "NOTAS", anterior.notas);
    EscribirDatos(hojas, datos, periodo);
    Grabar(hojas);
    const int planilla = int(hojas.fieldByName(q("PLANILLA"))->asInteger());
    if (numero)
        *numero = planilla;
    dm.CtaEdificioAfterScroll();
    CopiarFijos(dm, edificio, cuenta, planilla);
    operacion.confirmar();
    return planilla;
}
