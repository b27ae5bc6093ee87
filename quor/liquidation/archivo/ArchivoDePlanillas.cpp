/*
 * Moves old sheets, their lines and their liquidations to archive tables, then packs the live
 * ones. ArchivarPlanillas makes sure the archives exist, collects the keys of the chosen sheets,
 * moves the three tables inside one operation and calls CompactarTablas after confirming it. The
 * date filter, the status texts and the packing are separate functions, and the status callback
 * may be left empty throughout.
 */
#include "quor/liquidation/archivo/ArchivoDePlanillas.h"

#include "common/ValoresDeFiltro.h"
#include "quor/foundation/datos/CursorPropio.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/archivo/MovimientoAlArchivo.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/liquidation/schema/TablasLiquidacion.h"

#include <QList>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

struct Hoja {
    QVariant edificio, numero, cuenta;
};

// The keys of the sheets the filter selects, read before anything moves.
QList<Hoja> HojasElegidas(TDM1 &dm, const QString &filtro)
{
    CursorPropio hojas(dm.Database1, q("CtaEdificio.DB"), filtro);
    QList<Hoja> elegidas;
    RecorrerFilas(hojas, LasPlanillasAArchivar(), [&elegidas](db::Table &t) {
        const Hoja h{t.fieldByName(q("EDIFICIO"))->value(), t.fieldByName(q("PLANILLA"))->value(), t.fieldByName(q("CUENTA"))->value()};
        // A null key would turn into 0 in the line filter and could select lines of some other
        // sheet, so such rows are left out.
        if (!h.edificio.isNull() && !h.numero.isNull() && !h.cuenta.isNull())
            elegidas << h;
    });
    return elegidas;
}

void Avisar(const std::function<void(const QString &)> &estado, const char *texto)
{
    // Calling an empty std::function throws, hence the test.
    if (estado)
        estado(q(texto));
}

} // namespace

QString AvisoDeArchivo()
{
    return q("Esta operación puede tardar varios minutos y requiere\rabrir las tablas en forma exclusiva. Cierre "
             "otros\rprogramas que puedan estar usando estos archivos.\r\rIMPORTANTE: Aguarde hasta que el proceso "
             "termine.");
}

QString LasPlanillasAArchivar()
{
    return q("las planillas a archivar");
}

QString FiltroDeAntiguos(const QDate &antesDe)
{
    // The comparison is strict: a row dated exactly `antesDe` stays in the live table.
    return q("Fecha < ") + FechaDeFiltro(antesDe);
}

ArchivoDePlanillas ArchivarPlanillas(TDM1 &dm, const QDate &antesDe, const std::function<void(const QString &)> &estado)
{
    // Done ahead of the operation, so each move finds its destination table ready.
    for (const db::TableLayout &archivo : {TablaLiquidacionOld(), TablaPlanillasOld(), TablaCtaEdificioOld()})
        AsegurarArchivo(dm, archivo);
    const QString filtro = FiltroDeAntiguos(antesDe);
    ArchivoDePlanillas cuentas;
    {
        OperacionDePlanilla operacion(dm);
        // Must come before CtaEdificio is moved: afterwards the filter would no longer find these
        // sheets, and their lines could not be selected.
        const QList<Hoja> hojas = HojasElegidas(dm, filtro);
        Avisar(estado, "Archivando liquidaciones...");
        cuentas.liquidaciones = MoverAlArchivo(dm, q("Liquidacion.DB"), filtro, q("LiquidacionOld.db"));
        Avisar(estado, "Archivando planillas...");
        // Lines are picked by their sheet's building, number and account instead of by date, one
        // move per sheet, and the counts are added up.
        for (const Hoja &h : hojas)
            cuentas.planillas += MoverAlArchivo(dm, q("Planillas.DB"),
                                                q("(Edificio = %1) and (Numero = %2) and (TipoCuenta = %3)")
                                                    .arg(NumeroDeFiltro(h.edificio.toDouble()), NumeroDeFiltro(h.numero.toDouble()), NumeroDeFiltro(h.cuenta.toDouble())),
                                                q("PlanillasOld.db"));
        Avisar(estado, "Archivando definición de expensas...");
        // The definitions go last, with the same date filter that chose the keys.
        cuentas.definiciones = MoverAlArchivo(dm, q("CtaEdificio.DB"), filtro, q("CtaEdificioOld.db"));
        operacion.confirmar();
    }
    // Packing runs on confirmed data. Its failure does not throw; the counts are still returned,
    // with the reason beside them.
    cuentas.compactacion = CompactarTablas(dm, {q("CtaEdificio.db"), q("Planillas.db"), q("Liquidacion.db")}, estado);
    return cuentas;
}

QString CompactarTablas(TDM1 &dm, const QStringList &archivos, const std::function<void(const QString &)> &estado)
{
    Avisar(estado, "Compactando...");
    db::Error error;
    // Packing the folder's file packs every table at once, so one pass serves the whole list.
    if (!archivos.isEmpty() && !dm.CompactarTabla(archivos.first(), &error)) {
        // On failure the tables are opened again here, and "Listo." is not announced. An empty
        // list packs nothing and counts as success.
        dm.AbrirTablas();
        return error.message;
    }
    Avisar(estado, "Listo.");
    return QString();
}
