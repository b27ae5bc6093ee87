/*
 * Checks which name NombreDeCuenta0 gives a building's account 0: the one stored in Accounts or
 * the general "Expensas comunes".
 */
#include "quor/collections/cobranza/CuentaOrdinaria.h"
#include "tests/quor/collections/CajaDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

class CuentaOrdinaria : public CajaDePrueba
{
};

} // namespace

// The building's own name for its account 0 counts only when that account is no current account.
TEST_F(CuentaOrdinaria, ElNombreEsElQueElEdificioLeDaASuCuentaCero)
{
    Agregar(dm.Accounts, {{q("EDIFICIO"), 7}, {q("NUMERO"), 0}, {q("CODIGO"), q("0")}, {q("NOMBRE"), q("Ordinarias")}, {q("CTACTE"), false}});
    Agregar(dm.Accounts, {{q("EDIFICIO"), 8}, {q("NUMERO"), 0}, {q("CODIGO"), q("0")}, {q("NOMBRE"), q("Corriente")}, {q("CTACTE"), true}});
    struct Caso {
        int edificio;
        const char *nombre;
    };
    // No account is added for building 9, so it must get the general name, just like building 8,
    // whose account 0 is marked CTACTE.
    for (const Caso &c : {Caso{7, "Ordinarias"}, Caso{8, "Expensas comunes"}, Caso{9, "Expensas comunes"}})
        EXPECT_EQ(NombreDeCuenta0(dm, c.edificio), q(c.nombre)) << c.edificio;
}
