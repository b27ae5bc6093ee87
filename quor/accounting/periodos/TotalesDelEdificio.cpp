/*
 * Splits the account totals into banks and the rest by number and derives the building's summary
 * figures from both sums. Totals 300 in account 1 and -500 in account 1000, with cheques 200, give
 * bancos 500 and total 500.
 */
#include "quor/accounting/periodos/TotalesDelEdificio.h"

namespace {

bool EsBanco(int cuenta)
{
    return cuenta >= 1000;
}

} // namespace

TotalesDelEdificio SumarTotalesDelEdificio(const QList<TotalDeCuenta> &cuentas, qint64 cheques)
{
    qint64 otras = 0, bancos = 0;
    for (const TotalDeCuenta &c : cuentas)
        (EsBanco(c.cuenta) ? bancos : otras) += c.total;
    TotalesDelEdificio t;
    t.edificio = otras + bancos;
    t.bancos = -bancos;
    t.cheques = cheques;
    t.total = otras + cheques;
    t.edificioEnRojo = otras < 0;
    t.bancosEnRojo = bancos > 0;
    t.totalEnRojo = t.total < 0;
    return t;
}

bool TotalEnRojo(int cuenta, qint64 total)
{
    return EsBanco(cuenta) ? total > 0 : total < 0;
}
