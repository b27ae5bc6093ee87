/*
 * Charges each owner's fixed expenses to the current account and checks the rows written, the new
 * balance, the owners passed over and that a failure leaves nothing. The tests fill the numbered
 * charge fields of the owners, set a starting balance, filter the owners to building 5 and run the
 * charge for account 0. A separate test covers turning pasted text into rows of amounts, which
 * needs no data folder.
 */
#include "quor/liquidation/cargos/GastosFijos.h"
#include "quor/liquidation/cargos/PegadoDeImportes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/liquidation/PlanillaDePrueba.h"

#include "platform/db/storage/Database.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

class GastosFijos : public PlanillaDePrueba
{
protected:
    // The first tuple fills GASTO1, MONTOFIJO1 and RUBRO1, the second the fields ending in 2.
    // Fields beyond the list are not touched.
    void cargos(double propietario, const QList<std::tuple<const char *, double, int>> &gastos)
    {
        ASSERT_TRUE(dm.Propietarios->locate(q("COD"), {propietario}));
        ASSERT_TRUE(dm.Propietarios->edit());
        for (int n = 0; n < gastos.size(); ++n) {
            const auto &[gasto, monto, rubro] = gastos.at(n);
            dm.Propietarios->fieldByName(q("GASTO%1").arg(n + 1))->setValue(q(gasto));
            dm.Propietarios->fieldByName(q("MONTOFIJO%1").arg(n + 1))->setValue(monto);
            dm.Propietarios->fieldByName(q("RUBRO%1").arg(n + 1))->setValue(rubro);
        }
        ASSERT_TRUE(dm.Propietarios->post());
    }
    // Expenses and interest get the fixed values 7 and 3 so that a test can see them carried
    // unchanged into the new account rows.
    void saldoG(double propietario, double saldo)
    {
        ASSERT_TRUE(dm.Database1->execute(q("UPDATE Saldos SET SALDO_G = ?, SALDO_E = 7, SALDO_I = 3 WHERE PROPIETARI = ? AND CUENTA = 0"),
                                          {saldo, propietario}));
    }
    double saldoG(double propietario)
    {
        return dm.Database1->scalar(q("SELECT SALDO_G FROM Saldos WHERE PROPIETARI = ? AND CUENTA = 0"), {propietario})->toDouble();
    }
    // The run is limited by a filter on dm.Propietarios, which stays on afterwards.
    ImputacionDeGastosFijos imputar()
    {
        EXPECT_TRUE(dm.Propietarios->setFilter(q("Edificio = 5")));
        EXPECT_TRUE(dm.Propietarios->setFiltered(true));
        return ImputarGastosFijos(dm, 0, QDate(2026, 4, 1));
    }
    int filas(const char *donde)
    {
        return dm.Database1->scalar(q("SELECT COUNT(*) FROM CtaCte WHERE %1").arg(q(donde)))->toInt();
    }
};

TEST_F(GastosFijos, CadaCargoSumaAlSaldoQueDejoElAnterior)
{
    // From 100, the charge of 20 leaves 120 and the one of 30 leaves 150. If both started from the
    // stored 100, the second row would show 130.
    saldoG(5001, 100);
    cargos(5001, {{"Cochera", 20, 2}, {"Baulera", 30, 1}});
    const ImputacionDeGastosFijos hecho = imputar();
    EXPECT_EQ(hecho.gastos, 2);
    EXPECT_TRUE(hecho.sinSaldo.isEmpty());
    EXPECT_DOUBLE_EQ(saldoG(5001), 150);

    db::Table cta;
    cta.setDatabase(dm.Database1);
    cta.setTableName(q("CtaCte.DB"));
    ASSERT_TRUE(cta.open());
    struct Fila {
        const char *des;
        double debe, saldo;
        int rubro;
    };
    const QList<Fila> esperadas{{"Cochera", 20, 120, 2}, {"Baulera", 30, 150, 1}};
    ASSERT_EQ(cta.recordCount(), 2);
    for (const Fila &f : esperadas) {
        // Rows are found by description, so the test does not depend on the order in which the
        // table returns them.
        ASSERT_TRUE(cta.locate(q("GASTOS_DES"), {q(f.des)}));
        EXPECT_EQ(cta.fieldByName(q("PROPIETARI"))->asFloat(), 5001);
        EXPECT_EQ(cta.fieldByName(q("CUENTA"))->asFloat(), 0);
        EXPECT_EQ(cta.fieldByName(q("FECHA"))->asDate(), QDate(2026, 4, 1));
        EXPECT_DOUBLE_EQ(cta.fieldByName(q("GASTOS_D"))->asFloat(), f.debe);
        EXPECT_DOUBLE_EQ(cta.fieldByName(q("GASTOS_S"))->asFloat(), f.saldo);
        EXPECT_DOUBLE_EQ(cta.fieldByName(q("EXPENSA_S"))->asFloat(), 7);
        EXPECT_DOUBLE_EQ(cta.fieldByName(q("INTERES_AC"))->asFloat(), 3);
        EXPECT_EQ(cta.fieldByName(q("RUBRO"))->asInteger(), f.rubro);
        EXPECT_FALSE(cta.fieldByName(q("PAGADO"))->asBoolean());
    }
    EXPECT_EQ(MensajeDeImputacion(hecho.gastos), q("Se ingresaron 2 gastos a las cuentas corrientes."));
}

TEST_F(GastosFijos, UnPropietarioSinSaldoSeSaltaYSeNombra)
{
    cargos(5001, {{"Cochera", 20, 2}});
    cargos(5002, {{"", 99, 0}, {"Luz", 0, 0}}); // an empty charge 1 is no charge; a charge of 0 is one
    cargos(5003, {{"Cochera", 20, 2}});
    // Only the balance of account 0 is deleted. The owner keeps the one of account 1, which must
    // not be used in its place, and the count of 1 further down shows that none was created.
    ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM Saldos WHERE PROPIETARI = 5003 AND CUENTA = 0")));
    const ImputacionDeGastosFijos hecho = imputar();
    // The two are owner 5001's Cochera and owner 5002's Luz, whose amount is 0.
    EXPECT_EQ(hecho.gastos, 2);
    EXPECT_EQ(hecho.sinSaldo, QList<double>{5003});
    EXPECT_EQ(filas("PROPIETARI = 5002"), 1);
    EXPECT_EQ(filas("PROPIETARI = 5003"), 0);
    EXPECT_EQ(dm.Database1->scalar(q("SELECT COUNT(*) FROM Saldos WHERE PROPIETARI = 5003"))->toInt(), 1);
    EXPECT_EQ(MensajeDeImputacion(1), q("Se ingresó un gasto a la cuenta corriente de un propietario."));
    EXPECT_EQ(MensajeDeImputacion(0), q("No se encontraron gastos que ingresar a las cuentas corrientes."));
}

TEST_F(GastosFijos, UnaFallaNoDejaNingunCargoAMedias)
{
    saldoG(5001, 100);
    cargos(5001, {{"Cochera", 20, 2}});
    cargos(5002, {{"Cochera", 20, 2}});
    int posts = 0;
    // The hook is installed after the owners are set up, so only posts of the run are counted and
    // the third one fails. It refers to a local counter and must be removed before the test ends.
    dm.Database1->setFailureHook([&](db::Database::FailurePoint p) { return p == db::Database::FailurePoint::Post && ++posts == 3; });
    EXPECT_THROW(imputar(), FallaDePlanilla);
    dm.Database1->setFailureHook(nullptr);
    EXPECT_EQ(filas("1 = 1"), 0);
    // The starting balance of 100 is back, so no charge remains, not even one written before the
    // failure.
    EXPECT_DOUBLE_EQ(saldoG(5001), 100);
}

TEST(PegadoDeImportes, CadaLineaVaASuFilaYCadaCeldaASuGasto)
{
    struct Caso {
        const char *texto;
        QList<QStringList> filas;
    };
    // A comma becomes the decimal point and the dots of thousands are dropped, so 1.234,56 gives
    // 1234.56. Quotes around a cell and blanks before it are removed, and the line end after the
    // last line adds no further row.
    const QList<Caso> casos{
        {"10,50\t20\r\n10,50\t20\r\n10,50\t20\r\n", {{"10.50", "20"}, {"10.50", "20"}, {"10.50", "20"}}},
        {"'1.234,56'\t\"7\"", {{"1234.56", "7"}}},
        {"1\r\n\r\n  3", {{"1"}, {}, {"3"}}},          // an empty line leaves its row alone
        {"1\t2\t3\t4\t5", {{"1", "2", "3", "4"}}},     // a fifth cell has no column
    };
    for (const Caso &c : casos)
        EXPECT_EQ(ImportesPegados(q(c.texto)), c.filas) << c.texto;
}

} // namespace
