#include "quor/collections/morosos/ActualizacionMensual.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/collections/CuentasDePrueba.h"
#include "tests/support/TablaQueSeVaAlPaso.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const QDate Anterior(2026, 2, 28), Elegida(2026, 3, 31);

// Building 5's account 1 as the debtors window shows it with "Ver todos".
class ActualizacionMensual : public CuentasDePrueba
{
protected:
    void mostrarCuenta()
    {
        ASSERT_TRUE(dm.Saldos->setFilter(q("(Edificio = 5) and (Cuenta = 1)")));
        ASSERT_TRUE(dm.Saldos->setFiltered(true));
    }
    void deuda(double propietario, double e, double i, double g = 0, bool legales = false)
    {
        saldo(propietario, 1,
              {{q("SALDO_E"), e}, {q("SALDO_I"), i}, {q("SALDO_G"), g}, {q("FECHA"), Anterior}, {q("LEGALES"), legales}});
    }
    QString fila(double propietario)
    {
        return leerFilas("%.2f|%s", q("SELECT SALDO_I, FECHA FROM Saldos WHERE PROPIETARI = ? AND CUENTA = 1"), {propietario});
    }
    bool actualizar(const QDate &fecha, double tasa = 3)
    {
        mostrarCuenta();
        return EjecutarSinFalla([&] { ActualizarSaldos(dm, fecha, tasa); });
    }
};

TEST_F(ActualizacionMensual, SumaElInteresDelMesYAnotaLaActualizacionUnaVezPorFecha)
{
    deuda(5001, 1000, 50, 25);
    deuda(5002, 0, 50);    // owes no expenses
    deuda(5003, -100, 0);  // in credit
    ASSERT_TRUE(actualizar(Elegida));

    EXPECT_EQ(fila(5001), q("80.00|2026-03-31"));
    EXPECT_EQ(leerFilas("%s|%s|%.1f|%.1f|%.1f|%.1f", q("SELECT FECHA, CONCEPTO, EXPENSA_S, INTERES_AC, GASTOS_S, TOTAL FROM CtaCte "
                                                      "WHERE PROPIETARI = 5001 AND CUENTA = 1 ORDER BY NROOP")),
              q("2026-03-31|Actualización mensual|1000.0|80.0|25.0|1105.0"));
    EXPECT_EQ(fila(5002), q("50.00|2026-02-28"));
    EXPECT_EQ(fila(5003), q("0.00|2026-02-28"));
    EXPECT_EQ(leerFilas("%s", q("SELECT CONCEPTO FROM CtaCte WHERE PROPIETARI IN (5002, 5003) AND CUENTA = 1")), QString());

    // Again on the same day, or on an earlier one, nothing more accrues.
    for (const QDate &otra : {Elegida, Elegida.addDays(-10)}) {
        ASSERT_TRUE(actualizar(otra));
        EXPECT_EQ(fila(5001), q("80.00|2026-03-31"));
        EXPECT_EQ(valor(q("SELECT COUNT(*) FROM CtaCte")).toInt(), 1);
    }
}

TEST_F(ActualizacionMensual, ElInteresSeRedondeaACentavosYLosLegalesNoGananInteres)
{
    struct Caso {
        double saldoE, saldoI, tasa;
        bool legales;
        const char *interes;
    };
    const Caso casos[] = {
        {0.4, 0, 2, false, "0.00"},        // 0.008: less than a cent is nothing
        {0.4, 0, 3, false, "0.01"},        // 0.012
        {1000, 50, 3, true, "50.00"},      // under legal action: only the date and the entry
        {1234.56, 0, 2.5, false, "30.86"}, // 30.864
    };
    for (const Caso &c : casos) {
        deuda(5001, c.saldoE, c.saldoI, 0, c.legales);
        ASSERT_TRUE(actualizar(Elegida, c.tasa));
        EXPECT_EQ(fila(5001), q(c.interes) + q("|2026-03-31")) << c.saldoE << " " << c.tasa;
        EXPECT_EQ(leerFilas("%.2f", q("SELECT INTERES_AC FROM CtaCte ORDER BY rowid DESC LIMIT 1")), q(c.interes));
    }
}

TEST_F(ActualizacionMensual, UnaFilaYSuEntradaVanJuntasYOtraCorridaTerminaLoQueFalto)
{
    deuda(5001, 1000, 50);
    deuda(5002, 500, 0);
    // 5001's balance and entry are written; 5002's balance is, and its entry fails. The message
    // says where the run stopped, so the clerk knows a second run finishes it.
    fallarEnPost(4);
    mostrarCuenta();
    QString mensaje;
    try {
        ActualizarSaldos(dm, Elegida, 3);
    } catch (const FallaDePlanilla &falla) {
        mensaje = falla.mensaje;
    }
    EXPECT_TRUE(mensaje.endsWith(q("\rPropietarios completados: 1. Se detuvo en el propietario 5002."))) << mensaje.toStdString();
    EXPECT_GT(mensaje.indexOf(q("\r")), 0); // the engine's message comes first
    EXPECT_EQ(fila(5001), q("80.00|2026-03-31"));
    EXPECT_EQ(fila(5002), q("0.00|2026-02-28"));
    EXPECT_EQ(leerFilas("%s", q("SELECT CONCEPTO FROM CtaCte WHERE PROPIETARI = 5002 AND CUENTA = 1")), QString());
    // What the view shows is what is stored.
    ASSERT_TRUE(dm.Saldos->locate(q("PROPIETARI"), {5002}));
    EXPECT_EQ(dm.Saldos->fieldByName(q("FECHA"))->asDate(), Anterior);

    dm.Database1->setFailureHook({});
    ASSERT_TRUE(actualizar(Elegida));
    EXPECT_EQ(fila(5001), q("80.00|2026-03-31"));
    EXPECT_EQ(fila(5002), q("15.00|2026-03-31"));
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM CtaCte")).toInt(), 2);
}

// The balances cannot be read past the second owner: the first keeps its update, the message does
// not say that no data changed, and a second run finishes the rest without adding twice.
TEST_F(ActualizacionMensual, UnaLecturaQueFallaAMitadDiceQueLoHechoQuedoGuardado)
{
    deuda(5001, 1000, 50);
    deuda(5002, 500, 0);
    deuda(5003, 200, 0);
    mostrarCuenta();
    QString mensaje;
    {
        const TablaQueSeVaAlPaso fuera(*dm.Saldos, q("Saldos"), 3); // first(), the step to 5002, the step past it
        try {
            ActualizarSaldos(dm, Elegida, 3);
        } catch (const FallaDePlanilla &falla) {
            mensaje = falla.mensaje;
        }
        EXPECT_TRUE(fuera.seFue());
    }
    EXPECT_TRUE(mensaje.startsWith(q("No se pudieron leer los saldos a actualizar: "))) << mensaje.toStdString();
    EXPECT_FALSE(mensaje.contains(q("No se cambió ningún dato"))) << mensaje.toStdString();
    EXPECT_TRUE(mensaje.endsWith(q("\rLo hecho hasta allí quedó guardado.\rPropietarios completados: 1. Se detuvo en el propietario 5002.")))
        << mensaje.toStdString();
    EXPECT_EQ(fila(5001), q("80.00|2026-03-31"));
    EXPECT_EQ(fila(5003), q("0.00|2026-02-28"));

    ASSERT_TRUE(actualizar(Elegida));
    EXPECT_EQ(fila(5001), q("80.00|2026-03-31"));
    EXPECT_EQ(fila(5002), q("15.00|2026-03-31"));
    EXPECT_EQ(fila(5003), q("6.00|2026-03-31"));
    EXPECT_EQ(valor(q("SELECT COUNT(*) FROM CtaCte")).toInt(), 3);
}

} // namespace
