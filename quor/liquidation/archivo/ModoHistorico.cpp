/*
 * Swaps three shared table objects between the live files and their archives, with the current
 * mode held in one flag for the whole process. cambiar() checks that the archives exist, lets
 * apuntar() do the closing, renaming and reopening, and flips the flag and tells the listener only
 * after that has succeeded. If reopening fails, it goes back to the live files and passes the
 * failure on.
 */
#include "quor/liquidation/archivo/ModoHistorico.h"

#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include <QDir>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

bool historico_ = false;
std::function<void(bool)> aviso_;

struct Par {
    db::Table *TDM1::*tabla;
    const char *vivo, *archivo, *falta;
};

// apuntar() opens the tables in this order, so CtaEdificio has to stay the last entry.
const Par kPares[] = {
    {&TDM1::Liquidacion, "Liquidacion.db", "LiquidacionOld.db",
     "No se encontró el archivo de liquidaciones históricas\r(LiquidacionOld.db) en el directorio "},
    {&TDM1::Planillas, "Planillas.db", "PlanillasOld.db",
     "No se encontró el archivo de planillas históricas\r(PlanillasOld.db) en el directorio "},
    {&TDM1::CtaEdificio, "CtaEdificio.db", "CtaEdificioOld.db",
     "No se encontró el archivo de definiciones de expensas históricas\r(CtaEdificioOld.db) en el directorio "},
};

} // namespace

bool ModoHistorico::activo()
{
    return historico_;
}

// Holds a single listener: a second call replaces the first, and an empty function turns the
// notice off.
void ModoHistorico::alCambiar(std::function<void(bool)> aviso)
{
    aviso_ = std::move(aviso);
}

QString ModoHistorico::cambiar(TDM1 &dm)
{
    if (!dm.Database1)
        return q("Las tablas no están abiertas.");
    // Checked before any table is closed, so a refusal leaves all three as they were.
    for (const Par &p : kPares)
        if (!dm.Database1->tableExists(q(p.archivo)))
            return q(p.falta) + QDir::toNativeSeparators(DirDatos);
    try {
        apuntar(dm, !historico_);
    } catch (const FallaDePlanilla &) {
        // apuntar() may have stopped with some tables reopened and others still closed, so all
        // three are pointed again, even if the failed switch was already heading for the live
        // files.
        apuntar(dm, false);
        historico_ = false;
        if (aviso_)
            aviso_(false);
        throw;
    }
    historico_ = !historico_;
    if (aviso_)
        aviso_(historico_);
    return QString();
}

void ModoHistorico::apuntar(TDM1 &dm, bool historico)
{
    // Separate passes to close, rename and open, so no table opens while another still stands on
    // the other set of files.
    for (const Par &p : kPares)
        (dm.*p.tabla)->close();
    // The sheet opens last: its scroll rule shows its lines in the table just reopened.
    for (const Par &p : kPares) {
        db::Table *t = dm.*p.tabla;
        t->setTableName(q(historico ? p.archivo : p.vivo));
    }
    for (const Par &p : kPares) {
        db::Table *t = dm.*p.tabla;
        if (!t->open())
            throw FallaDePlanilla{t->lastError().message};
    }
}
