/*
 * Narrows the balances to an owner within a building, and to one account if asked, and renews that
 * filter as the owners table scrolls. FiltrarSaldos and FiltrarSaldosCuenta share one helper,
 * which tells them apart by whether the account is null.
 */
#include "quor/foundation/datos/TDM1.h"

namespace {

// The owner's balances (optionally of one account) and their first row; without an owner or a
// building the balances are unfiltered.
void Filtrar(db::Table *saldos, const QString &propietario, const QString &edificio, const QString &cuenta)
{
    if (!propietario.isEmpty() && !edificio.isEmpty()) {
        QString filtro = QStringLiteral("Propietari = ") + propietario + QStringLiteral(" and Edificio = ") + edificio;
        // Owner 7, building 3 and account 2 give "Propietari = 7 and Edificio = 3 and Cuenta = 2".
        if (!cuenta.isNull())
            filtro += QStringLiteral(" and Cuenta = ") + cuenta;
        saldos->setFilter(filtro);
        saldos->setFiltered(true);
    } else {
        saldos->setFilter(QString());
        saldos->setFiltered(false);
    }
    saldos->first();
}

} // namespace

void TDM1::FiltrarSaldos(const QString &propietario, const QString &edificio)
{
    Filtrar(Saldos, propietario, edificio, QString());
}

void TDM1::FiltrarSaldosCuenta(const QString &propietario, const QString &edificio, const QString &cuenta)
{
    // A null account is turned into an empty one, because null would make Filtrar drop the account
    // condition.
    Filtrar(Saldos, propietario, edificio, cuenta.isNull() ? QStringLiteral("") : cuenta);
}

void TDM1::QuitarFiltroSaldos()
{
    Saldos->setFilter(QString());
    Saldos->setFiltered(false);
}

// A failure leaves the balances with their previous filter.
void TDM1::PropietariosAfterScroll()
{
    if (!Saldos->isOpen())
        return;
    const QString propietario = Propietarios->fieldByName(QStringLiteral("COD"))->asString();
    const QString edificio = Propietarios->fieldByName(QStringLiteral("EDIFICIO"))->asString();
    if (FiltroSaldosPropietario)
        FiltrarSaldos(propietario, edificio);
    // With both flags on, this filter replaces the one just set.
    if (FiltroSaldosCuenta)
        FiltrarSaldosCuenta(propietario, edificio, CtaEdificio->fieldByName(QStringLiteral("CUENTA"))->asString());
}
