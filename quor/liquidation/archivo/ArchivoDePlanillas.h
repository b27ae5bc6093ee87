#pragma once

#include <QDate>
#include <QString>

#include <functional>

class TDM1;

// What an archive run of old sheets moved.
struct ArchivoDePlanillas {
    int definiciones = 0;  // sheets ("CtaEdificio")
    int planillas = 0;     // sheet lines ("Planillas")
    int liquidaciones = 0; // liquidation rows ("Liquidacion")
    QString compactacion;  // why packing the live tables failed after the move (empty: packed)
};

// The warning before an archive run: it takes long and needs the tables to itself.
QString AvisoDeArchivo();

// The sheets dated before `antesDe`, as the filter text of "CtaEdificio" takes it.
QString FiltroDeAntiguos(const QDate &antesDe);
// How a read that failed names the sheets the filter selects.
QString LasPlanillasAArchivar();

// Moves the sheets dated before `antesDe` with all their lines, and the liquidation rows dated
// before it (by their own date, so either may go without the other), into "CtaEdificioOld",
// "PlanillasOld" and "LiquidacionOld", creating the archives that are missing, then packs the
// live tables. The move is one operation: on any failure nothing has moved and FallaDePlanilla
// carries the reason. `estado` hears each step's status text (it may throw to stop the run).
ArchivoDePlanillas ArchivarPlanillas(TDM1 &dm, const QDate &antesDe,
                                     const std::function<void(const QString &)> &estado = {});

// Packs the data folder's tables after a move; the error text, or empty when it worked. The
// tables are open again in either case.
QString CompactarTablas(TDM1 &dm, const QStringList &archivos, const std::function<void(const QString &)> &estado);
