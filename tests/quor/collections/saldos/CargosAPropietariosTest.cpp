#include "quor/collections/saldos/CuentaDePropietario.h"
#include "quor/collections/saldos/GastosParticulares.h"
#include "quor/collections/saldos/SaldosIniciales.h"
#include "quor/liquidation/cargos/ComposicionDeGastos.h"
#include "quor/liquidation/cargos/GastosFijos.h"
#include "quor/liquidation/cargos/ListadoDeGastosFijos.h"
#include "quor/liquidation/cargos/PeriodosAnteriores.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/collections/CuentasDePrueba.h"
#include "tests/support/LoQueDijo.h"

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Every operation that charges an owner or settles a charge, each over the rows it acts on as its
// window leaves them: owner 5001's account 0, opened with "Saldo anterior", holding a charge of 300.
class CargosAPropietarios : public CuentasDePrueba
{
protected:
    CargosAPropietarios()
    {
        mostrar();
        EXPECT_TRUE(EjecutarSinFalla([&] { AbrirConSaldoAnterior(dm, cuenta, QDate(2026, 3, 1)); }));
        EXPECT_TRUE(EjecutarSinFalla([&] { IngresarGasto(dm, cuenta, {QDate(2026, 3, 2), q("Cerrajero"), 300, 0}); }));
        mostrar();
    }
    // `CtaCte` and `Saldos` on the owner's account, the entry of the charge current.
    void mostrar()
    {
        for (db::Table *t : {dm.CtaCte, dm.Saldos}) {
            ASSERT_TRUE(t->setFilter(FiltroDeCuenta(5001, 0)));
            ASSERT_TRUE(t->setFiltered(true));
        }
        ASSERT_TRUE(dm.Saldos->first());
        ASSERT_TRUE(dm.CtaCte->last());
        ASSERT_TRUE(dm.Propietarios->findKey({5001}));
    }
    // The owner's fixed charge 1, "Cochera", of `monto` as stored.
    void gastoFijo(double monto)
    {
        ASSERT_TRUE(dm.Database1->execute(q("UPDATE Propieta SET GASTO1 = 'Cochera', MONTOFIJO1 = ? WHERE COD = 5001"), {monto}));
        ASSERT_TRUE(dm.Propietarios->setFilter(q("Edificio = 5")));
        ASSERT_TRUE(dm.Propietarios->setFiltered(true));
    }
    // The composition's ledger credit of the charge, being typed with `haber`.
    void credito(double haber)
    {
        ASSERT_TRUE(dm.CtaCte2->open());
        ASSERT_TRUE(dm.CtaCte2->setFilter(q("Propietari = 5001 and Cuenta = 0 and GASTOS_D > 0")));
        ASSERT_TRUE(dm.CtaCte2->setFiltered(true));
        ASSERT_TRUE(dm.CtaCte2->first());
        ASSERT_TRUE(EjecutarSinFalla([&] { AgregarMovimientoDeGasto(dm, cobranza); }));
        Poner(*dm.Movimientos, "Haber", haber);
    }
    // Every row a charge may write or change.
    QString libros()
    {
        return leerFilas("%d %s %.2f %.2f %.2f", q("SELECT CAST(NROOP AS INTEGER), COALESCE(CONCEPTO, GASTOS_DES), "
                                                   "COALESCE(EXPENSA_D, 0), COALESCE(GASTOS_D, 0), COALESCE(GASTOS_H, 0) "
                                                   "FROM CtaCte ORDER BY PROPIETARI, CUENTA, NROOP"))
               + leerFilas("%.2f %s", q("SELECT SALDO_G, FECHA FROM Saldos ORDER BY PROPIETARI, CUENTA"))
               + leerFilas("%.2f", q("SELECT COALESCE(MONTOFIJO1, 0) FROM Propieta ORDER BY COD"))
               + leerFilas("%d", q("SELECT COUNT(*) FROM Movimientos"));
    }

    const CuentaDePropietario cuenta{5001, 5, 0, q("Expensas comunes")};
    const DatosDeCobranza cobranza{QDate(2026, 3, 9), 0};
};

} // namespace

// A charge, a debit of an old period or a settlement of 0, below zero or past the books' range has
// no meaning in an owner's account: each operation refuses it, saying what an amount admits, and
// the books stay as they were. A fixed charge of 0 is posted as such; below 0 it is refused too.
TEST_F(CargosAPropietarios, CadaCargoRechazaUnImporteSinSentidoSinEscribirNada)
{
    const QString noPositivo = q("El importe debe ser mayor que cero.");
    const QString demasiado = q("El importe no puede pasar de 999,999,999.99.");
    const QString fijoNegativo = q("El gasto fijo 1 (Cochera) de Propietario 1 - 1 es de %1: un gasto fijo va de 0.00 a "
                                "999,999,999.99. No se ingresó ningún gasto.");
    const struct {
        const char *operacion;
        std::function<void(double)> preparar; // leaves the tables as the operation's window does
        std::function<void(double)> hacer;
        QList<std::pair<double, QString>> rechazos;
    } operaciones[] = {
        {"Ingresar Gasto", [](double) {}, [&](double m) { IngresarGasto(dm, cuenta, {QDate(2026, 3, 5), q("Vidrio"), m, 0}); },
         {{0, noPositivo}, {-5, noPositivo}, {-12.50, noPositivo}, {0.00004, noPositivo}, {1e15, demasiado}}},
        {"Modificar gasto particular", [](double) {}, [&](double m) { ModificarGasto(dm, {QDate(2026, 3, 5), q("Cerrajero"), m, 0}); },
         {{0, noPositivo}, {-250.50, noPositivo}, {1e10, demasiado}}},
        {"Ingresar períodos anteriores", [](double) {},
         [&](double m) {
             IngresarPeriodos(dm, PeriodosAnteriores(QDate(2026, 1, 1), QDate(2026, 3, 1), Frecuencia::Mensual,
                                                     QString::number(m, 'f', 2)));
         },
         {{0, noPositivo}, {-5, noPositivo}, {1e15, demasiado}}},
        {"Composición de gastos particulares", [&](double m) { credito(m); },
         [&](double) { AceptarGasto(dm, cobranza, q("Cerrajero")); },
         {{0, noPositivo}, {-60, noPositivo}}},
        {"Imputar gastos fijos", [&](double m) { gastoFijo(m); }, [&](double) { ImputarGastosFijos(dm, 0, QDate(2026, 4, 1)); },
         {{-5, fijoNegativo.arg(q("-5.00"))}}},
        {"Listado de gastos fijos", [&](double) { gastoFijo(0); },
         [&](double m) { FijarGastosFijos(dm, {}, {{QString::number(m, 'f', 2), {}, {}, {}}}); },
         {{-5, q("\"-5.00\" no es un importe válido: un gasto fijo va de 0.00 a 999,999,999.99.")}}},
    };
    for (const auto &o : operaciones)
        for (const auto &rechazo : o.rechazos) {
            const double monto = rechazo.first;
            const QString &mensaje = rechazo.second;
            o.preparar(monto);
            const QString antes = libros();
            const ui::ScriptedAnswers respuestas;
            EXPECT_EQ(LoQueDijo([&] { o.hacer(monto); }, respuestas), mensaje) << o.operacion << " " << monto;
            EXPECT_EQ(libros(), antes) << o.operacion << " " << monto;
            dm.Movimientos->cancel();
            mostrar();
        }
}

// What the Parts give a meaning to stays: a fixed charge of 0 is a row of 0.
TEST_F(CargosAPropietarios, UnGastoFijoDeCeroSeIngresaComoTal)
{
    gastoFijo(0);
    ImputacionDeGastosFijos hecho;
    ASSERT_TRUE(EjecutarSinFalla([&] { hecho = ImputarGastosFijos(dm, 0, QDate(2026, 4, 1)); }));
    EXPECT_EQ(hecho.gastos, 1);
    EXPECT_EQ(leerFilas("%s %.2f", q("SELECT COALESCE(GASTOS_DES, CONCEPTO), GASTOS_D FROM CtaCte WHERE PROPIETARI = 5001 "
                                     "AND CUENTA = 0 AND GASTOS_D IS NOT NULL ORDER BY NROOP")),
              q("Cerrajero 300.00 ; Cochera 0.00"));
}
