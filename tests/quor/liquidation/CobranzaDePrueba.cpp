/*
 * Prepares the data for collection tests on top of the PlanillaDePrueba fixture and offers short
 * queries to check the results. The constructor sets the balances and adds the pending expenses
 * and the receipt first, then locates the owner and filters the views, so the tests start on the
 * first unpaid expense.
 */
#include "tests/quor/liquidation/CobranzaDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

CobranzaDePrueba::CobranzaDePrueba()
{
    EXPECT_TRUE(dm.Database1->execute(q("UPDATE Saldos SET SALDO_G = 100, SALDO_E = 7, SALDO_I = 3 WHERE PROPIETARI = 5001 AND CUENTA = 0")));
    // The collections window opens the second view of the current accounts; here the test does.
    EXPECT_TRUE(dm.CtaCte2->open());
    // The first element names std::tuple so that the list has a type; the second is converted to
    // it.
    for (const auto &[des, importe, rubro] : {std::tuple{"Luz", 40.0, 2}, {"Cochera", 60.0, 0}})
        Agregar(dm.CtaCte2, {{q("PROPIETARI"), 5001}, {q("CUENTA"), 0}, {q("FECHA"), QDate(2026, 2, 1)},
                             {q("GASTOS_DES"), q(des)}, {q("GASTOS_D"), importe}, {q("RUBRO"), rubro}, {q("PAGADO"), false}});
    Agregar(dm.Recibos, {{q("NUMERO"), 41}, {q("FECHA"), QDate(2026, 2, 1)}});

    EXPECT_TRUE(dm.Propietarios->locate(q("COD"), {5001}));
    dm.FiltrarSaldosCuenta(q("5001"), q("5"), q("0"));
    EXPECT_TRUE(dm.CtaCte2->setFilter(q("Propietari = 5001 and Cuenta = 0 and GASTOS_D > 0")));
    EXPECT_TRUE(dm.CtaCte2->setFiltered(true));
    EXPECT_TRUE(dm.CtaCte2->first());
}

QVariant CobranzaDePrueba::valor(const QString &sql, const QVariantList &valores)
{
    // A query without a result gives a null QVariant, which filas and saldoG then read as 0.
    return dm.Database1->scalar(sql, valores).value_or(QVariant());
}

int CobranzaDePrueba::filas(const char *tabla)
{
    // A table name cannot be bound as an SQL parameter, so it is placed in the text.
    return valor(q("SELECT COUNT(*) FROM %1").arg(q(tabla))).toInt();
}

double CobranzaDePrueba::saldoG()
{
    return valor(q("SELECT SALDO_G FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0")).toDouble();
}
