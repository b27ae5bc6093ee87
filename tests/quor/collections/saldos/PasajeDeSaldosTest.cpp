/*
 * These tests cover moving an owner's credit in the ordinary account to the debt of the next
 * account, in two layers. PlanearPasaje is checked without a database: it takes balances and
 * returns the ledger entries and balance changes to write, which Texto renders as lines for
 * comparison. The PasarSaldos tests then run the transfer for a whole building on seeded rows,
 * reading back entries and balances. Each owner is a separate unit of work, so a failure undoes
 * the current owner and keeps those already done.
 */
#include "quor/collections/saldos/PasajeDeSaldos.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/collections/CuentasDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// "concept: FIELD=amount FIELD=amount" per entry, and "account: FIELD=amount" per balance row.
QStringList Texto(const PasajeDePropietario &pasaje)
{
    // Amounts are whole numbers of ten-thousandths, so 300000 prints as 30.
    const auto importes = [](const ImportesDePasaje &lista) {
        QStringList partes;
        for (const auto &[campo, importe] : lista)
            partes << q(campo) + q("=") + QString::number(double(importe) / 10000);
        return partes.join(q(" "));
    };
    QStringList texto;
    for (const AsientoDePasaje &a : pasaje.asientos)
        texto << QString::number(a.cuenta) + q(" ") + a.concepto + q(": ") + importes(a.importes);
    // The balance changes are a list in writing order, and an account may appear twice in it, as
    // in the single-account case below.
    for (const auto &[cuenta, lista] : pasaje.saldos)
        texto << QString::number(cuenta) + q(": ") + importes(lista);
    return texto;
}

SaldoParaPasaje Saldo(int cuenta, double e, double i = 0, double g = 0)
{
    // Converts to ten-thousandths, so -100 becomes -1000000. The cast truncates, which does no
    // harm to the whole amounts used here.
    return {cuenta, qint64(e * 10000), qint64(i * 10000), qint64(g * 10000)};
}

TEST(PasajeDeSaldos, ElCreditoDeLaPrimeraCuentaPagaInteresesYExpensasDeLaSiguiente)
{
    const QString comunes = q("Pasaje de crédito exp. comunes");
    const QString ext = q("Pasaje de crédito a exp.ext.");
    struct Caso {
        const char *nombre;
        QList<SaldoParaPasaje> saldos;
        QStringList pasaje;
    };
    // Credit pays interest first, then expenses. In the first case 100 covers 30 and 50, so 80 is
    // withdrawn and -20 remains. In the second, 20 goes entirely to interest, leaving 10 owed, and
    // the expenses entry is still planned with 0. With a single account the credit pays its own
    // interest, but only while the net is a debt: -20 + 30 leaves 10 owed, while -100 + 30 does
    // not.
    const Caso casos[] = {
        {"alcanza para todo", {Saldo(0, -100, 0, 7), Saldo(1, 50, 30, 4)},
         {q("1 ") + comunes + q(": INTERES_PA=30 INTERES_AC=0 EXPENSA_S=50 GASTOS_S=4"),
          q("1 ") + comunes + q(": EXPENSA_H=50 EXPENSA_S=0 GASTOS_S=4"),
          q("0 ") + ext + q(": EXPENSA_D=80 EXPENSA_S=-20 GASTOS_S=7"), q("1: SALDO_I=0 SALDO_E=0"), q("0: SALDO_E=-20")}},
        {"no alcanza ni para los intereses", {Saldo(0, -20), Saldo(1, 50, 30)},
         {q("1 ") + comunes + q(": INTERES_PA=20 INTERES_AC=10 EXPENSA_S=50 GASTOS_S=0"),
          q("1 ") + comunes + q(": EXPENSA_H=0 EXPENSA_S=50 GASTOS_S=0"),
          q("0 ") + ext + q(": EXPENSA_D=20 EXPENSA_S=0 GASTOS_S=0"), q("1: SALDO_I=10 SALDO_E=50"), q("0: SALDO_E=0")}},
        {"con una sola cuenta paga sus propios intereses", {Saldo(0, -20, 30)},
         {q("0 ") + comunes + q(": INTERES_PA=20 INTERES_AC=10 EXPENSA_S=-20 GASTOS_S=0"),
          q("0 ") + ext + q(": EXPENSA_D=20 EXPENSA_S=0 GASTOS_S=0"), q("0: SALDO_I=10"), q("0: SALDO_E=0")}},
        {"con una sola cuenta y más crédito que intereses no hay deuda", {Saldo(0, -100, 30)}, {}},
        {"sin crédito no se pasa nada", {Saldo(0, 10), Saldo(1, 50, 30)}, {}},
        {"sin deuda no se pasa nada", {Saldo(0, -100), Saldo(1, -5, 5)}, {}},
        {"sin saldos no se pasa nada", {}, {}},
    };
    for (const Caso &caso : casos)
        EXPECT_EQ(Texto(PlanearPasaje(caso.saldos)), caso.pasaje) << caso.nombre;
}

class PasarSaldos : public CuentasDePrueba
{
protected:
    // Owners 5001 and 5003 have credit in account 0 and debt in account 1. Owner 5002 is given no
    // balances, so there is nothing to transfer.
    void SetUp() override
    {
        saldo(5001, 0, {{q("SALDO_E"), -100.0}, {q("SALDO_G"), 7.0}});
        saldo(5001, 1, {{q("SALDO_E"), 50.0}, {q("SALDO_I"), 30.0}});
        saldo(5003, 0, {{q("SALDO_E"), -10.0}});
        saldo(5003, 1, {{q("SALDO_E"), 5.0}});
        // Gives account 1 an existing entry, so the transfer must number its own from 2, while the
        // empty account 0 starts at 1.
        entrada(5001, 1, QDate(2026, 1, 31), q("EXP. Extraordinaria Enero 2026"), {{q("EXPENSA_D"), 50.0}});
    }
    QString saldos()
    {
        return valor(q("SELECT GROUP_CONCAT(PROPIETARI || '/' || CUENTA || ':' || SALDO_E || '/' || SALDO_I || '/' || "
                       "COALESCE(FECHA, '-'), ' ') FROM Saldos WHERE PROPIETARI IN (5001, 5003)"))
            .toString();
    }
    // Null columns are shown as empty text, which keeps a column that was not written distinct
    // from one written as 0.0.
    const QString campos = q("CAST(NROOP AS INTEGER) || '|' || FECHA || '|' || CONCEPTO || '|' || COALESCE(EXPENSA_D, '') || '|' || "
                             "COALESCE(EXPENSA_H, '') || '|' || COALESCE(EXPENSA_S, '') || '|' || COALESCE(INTERES_PA, '') || '|' || "
                             "COALESCE(INTERES_AC, '')");
};

TEST_F(PasarSaldos, CadaPropietarioConCreditoPasaYLosDemasNo)
{
    int pasados = 0;
    // The :: is required: inside this fixture the plain name PasarSaldos means the test class, not
    // the function.
    ASSERT_TRUE(EjecutarSinFalla([&] { pasados = ::PasarSaldos(dm, 5, QDate(2026, 3, 9)); }));
    EXPECT_EQ(pasados, 2);
    // Interest and expenses are settled in separate entries: the first pays 30 and still shows 50
    // owed, the second pays the 50.
    EXPECT_EQ(entradas(5001, 1, campos),
              q("1|2026-01-31|EXP. Extraordinaria Enero 2026|50.0|||| ; "
                "2|2026-03-09|Pasaje de crédito exp. comunes|||50.0|30.0|0.0 ; "
                "3|2026-03-09|Pasaje de crédito exp. comunes||50.0|0.0||"));
    EXPECT_EQ(entradas(5001, 0, campos), q("1|2026-03-09|Pasaje de crédito a exp.ext.|80.0||-20.0||"));
    // Owner 5003 owes 5 against a credit of 10, so only 5 is taken and -5 remains.
    EXPECT_EQ(entradas(5003, 0, campos), q("1|2026-03-09|Pasaje de crédito a exp.ext.|5.0||-5.0||"));
    EXPECT_EQ(entradas(5002, 0, campos) + entradas(5002, 1, campos), QString());
    // The balance rows also take the date of the transfer.
    EXPECT_EQ(saldos(), q("5001.0/0.0:-20.0/0.0/2026-03-09 5001.0/1.0:0.0/0.0/2026-03-09 "
                          "5003.0/0.0:-5.0/0.0/2026-03-09 5003.0/1.0:0.0/0.0/2026-03-09"));
}

TEST_F(PasarSaldos, UnaFallaDejaAlPropietarioComoEstabaYALosAnterioresPasados)
{
    const QString antes = entradas(5003, 0, campos) + entradas(5003, 1, campos);
    fallarEnPost(7); // owner 5001 writes five rows; the second of 5003 fails
    QString mensaje;
    // If nothing is thrown, mensaje stays empty and the check on its ending fails, so a missing
    // failure is noticed too.
    try {
        ::PasarSaldos(dm, 5, QDate(2026, 3, 9));
    } catch (const FallaDePlanilla &falla) {
        mensaje = falla.mensaje;
    }
    // 5001 and 5002 (who had nothing to transfer) were done: a second run finishes from 5003.
    EXPECT_TRUE(mensaje.endsWith(q("\rPropietarios completados: 2. Se detuvo en el propietario 5003."))) << mensaje.toStdString();
    EXPECT_GT(mensaje.indexOf(q("\r")), 0); // the engine's message comes first
    dm.Database1->setFailureHook(nullptr);
    // One row of 5003 had already been posted when the failure came; matching the earlier text
    // shows that it was rolled back.
    EXPECT_EQ(entradas(5003, 0, campos) + entradas(5003, 1, campos), antes);
    // 5001 keeps its finished transfer, while 5003 still has its seeded balances and no date.
    EXPECT_EQ(saldos(), q("5001.0/0.0:-20.0/0.0/2026-03-09 5001.0/1.0:0.0/0.0/2026-03-09 5003.0/0.0:-10.0/0.0/- 5003.0/1.0:5.0/0.0/-"));
}

} // namespace
