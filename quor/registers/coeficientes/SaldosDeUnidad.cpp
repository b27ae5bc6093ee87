/*
 * Creates and updates the balance rows of the owner on which `Propietarios` stands. Both functions
 * take that owner's code first and then search `Saldos` by owner and account inside SinFiltro, so
 * that a row the filter hides is not taken for a missing one. Both leave `Saldos` on another row.
 */
#include "quor/registers/coeficientes/SaldosDeUnidad.h"

#include "quor/registers/comun/ErrorRegistros.h"
#include "quor/registers/comun/GrabarFila.h"
#include "quor/foundation/datos/SaldoNuevo.h"
#include "quor/foundation/datos/TDM1.h"

#include "platform/sys/Clock.h"

namespace {

// Runs `paso` over every balance row, the filter switched off, and puts the filter back.
template<typename Paso>
void SinFiltro(db::Table &saldos, Paso paso)
{
    const bool filtrado = saldos.isFiltered();
    saldos.setFiltered(false);
    // The destructor puts the filter back even when `paso` throws, as it does on a refused post.
    struct Restaurar {
        db::Table &t;
        bool f;
        ~Restaurar() { t.setFiltered(f); }
    } restaurar{saldos, filtrado};
    paso();
}

} // namespace

void CrearSaldosDeUnidad(TDM1 &dm)
{
    db::Table &saldos = *dm.Saldos;
    const QVariant propietario = dm.Propietarios->fieldByName(QStringLiteral("COD"))->value();
    const QVariant edificio = dm.Propietarios->fieldByName(QStringLiteral("EDIFICIO"))->value();
    SinFiltro(saldos, [&] {
        for (int cuenta : {0, 1}) {
            // A row already there is left untouched, so a second call for the same owner inserts
            // nothing.
            if (saldos.locate(QStringLiteral("PROPIETARI;CUENTA"), {propietario, cuenta}))
                continue;
            saldos.append();
            LlenarSaldoNuevo(saldos, {propietario, cuenta, edificio, NombreDeCuentaInicial(cuenta), sys::Clock::today()});
            GrabarFila(saldos);
        }
    });
}

void PonerSaldoDeExpensas(TDM1 &dm, double saldo)
{
    db::Table &saldos = *dm.Saldos;
    const QVariant propietario = dm.Propietarios->fieldByName(QStringLiteral("COD"))->value();
    SinFiltro(saldos, [&] {
        // Without a row for account 0 nothing is written and no error is raised.
        if (!saldos.locate(QStringLiteral("PROPIETARI;CUENTA"), {propietario, 0}))
            return;
        if (!saldos.edit())
            throw ErrorRegistros(saldos.lastError().message);
        PonerCampo(saldos, QStringLiteral("SALDO_E"), saldo);
        PonerCampo(saldos, QStringLiteral("SALDO_I"), 0.0);
        GrabarFila(saldos);
    });
}
