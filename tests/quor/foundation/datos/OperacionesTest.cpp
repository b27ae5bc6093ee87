/*
 * Runs the data module's account, cash, export and table maintenance operations against a data
 * folder held by the fixture. A test adds the rows it needs, in some cases through the fixture's
 * preparation methods, then calls an operation and compares its results, output lists or messages
 * with figures worked out beforehand. The tables are objects shared through the module, so several
 * tests also check that no filter stays on and no row stays in edit. The failure tests make one
 * read fail at a time, expect an exception that carries the reason, and finally repeat the call to
 * see that reading works again.
 */
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/datos/FilaBuscada.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/LecturaQueFalla.h"
#include "tests/TestEngine.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/TablaQueNoSeLee.h"

#include <QDir>
#include <QFile>

#include <functional>

#include <gtest/gtest.h>

namespace {

using Valores = QList<std::pair<QString, QVariant>>;

// Adds one row to `t`, setting the fields in the order given, and posts it. A failed ASSERT here
// leaves only this helper, not the test that called it, so the test goes on with the row missing;
// the output names the field or the table's error.
void Agregar(db::Table *t, const Valores &valores)
{
    ASSERT_TRUE(t->append());
    for (const auto &[campo, valor] : valores)
        ASSERT_TRUE(t->fieldByName(campo)->setValue(valor)) << campo.toStdString();
    ASSERT_TRUE(t->post()) << t->lastError().message.toStdString();
}

// Each test gets a new fixture, so rows added by one test are not there for the next.
class Operaciones : public ::testing::Test
{
protected:
    // Owner 5001 of building 5 (rate 2 %) owes 250.00 of expensas on account 0, whose last two
    // charges were 200.00 ("Expensas Febrero") and 100.00 ("Expensas Marzo").
    void deuda(double saldoGastos = 0)
    {
        // `edit` works on the current row, so the building has to be found before its rate is set.
        ASSERT_TRUE(dm.Edificios->findKey({5}));
        ASSERT_TRUE(dm.Edificios->edit());
        dm.Edificios->fieldByName(QStringLiteral("INTXEXP"))->setValue(2.0);
        ASSERT_TRUE(dm.Edificios->post());
        // The charges below carry no owner field; the owner's row is made the current one before
        // they are added.
        ASSERT_TRUE(dm.Propietarios->findKey({5001}));
        Agregar(dm.CtaCte, {{QStringLiteral("CUENTA"), 0}, {QStringLiteral("CONCEPTO"), QStringLiteral("Expensas Febrero")},
                            {QStringLiteral("EXPENSA_D"), 200.0}});
        Agregar(dm.CtaCte, {{QStringLiteral("CUENTA"), 0}, {QStringLiteral("CONCEPTO"), QStringLiteral("Expensas Marzo")},
                            {QStringLiteral("EXPENSA_D"), 100.0}});
        // The balance is written directly and is less than the 300.00 charged. Taken from the
        // newest charge back, 250.00 covers all 100.00 of March and leaves 150.00 of February's
        // 200.00, which gives the detail one whole charge and one partly paid.
        ASSERT_TRUE(dm.Saldos->findKey({5001, 0}));
        ASSERT_TRUE(dm.Saldos->edit());
        dm.Saldos->fieldByName(QStringLiteral("SALDO_E"))->setValue(250.0);
        dm.Saldos->fieldByName(QStringLiteral("SALDO_G"))->setValue(saldoGastos);
        ASSERT_TRUE(dm.Saldos->post());
    }

    // Sheets 1 and 2 of building 5's account 0 are liquidated, sheet 3 is not; owner 5001 has a
    // row in sheet 2.
    void liquidaciones()
    {
        // The descriptions come out as "Mes 1" to "Mes 3", so a test can tell from the text which
        // sheet was chosen.
        for (const auto &[planilla, liquidada] : {std::pair{1, true}, {2, true}, {3, false}})
            Agregar(dm.CtaEdificio, {{QStringLiteral("EDIFICIO"), 5}, {QStringLiteral("PLANILLA"), planilla}, {QStringLiteral("CUENTA"), 0},
                                     {QStringLiteral("LIQUIDADA"), liquidada},
                                     {QStringLiteral("DESCRIPCIO"), QStringLiteral("Mes %1").arg(planilla)}});
        // The only row of the owner is in sheet 2. Its PAGOS of 7.0 must not show up when sheet 3
        // is the one consulted.
        Agregar(dm.Liquidacion, {{QStringLiteral("EDIFICIO"), 5}, {QStringLiteral("NUMERO"), 2}, {QStringLiteral("TIPOCUENTA"), 0},
                                 {QStringLiteral("PROPIETARI"), 5001}, {QStringLiteral("TOTAL_EXPE"), 123.45},
                                 {QStringLiteral("SALDO_ANTE"), 10.0}, {QStringLiteral("PAGOS"), 7.0},
                                 {QStringLiteral("TOTAL_ANTERIOR"), 8.0}});
    }

    // Must stay declared before `dm`: members are initialized in declaration order, and `dm` is a
    // reference obtained from this object.
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();
};

} // namespace

// Checks how a balance is split into charges and how much interest each one bears, for the four
// ways of asking.
TEST_F(Operaciones, ElDetalleDeLaDeudaCuentaInteresPorAntiguedad)
{
    deuda();
    struct Caso {
        const char *nombre;
        bool cargoActual, cupon, expensas;
        QStringList conceptos, importes, capitales;
    };
    // A charge that is only partly owed is listed with "Saldo " before its concept; one owed in
    // full keeps its own text.
    const QString saldo = QStringLiteral("Saldo Expensas Febrero"), marzo = QStringLiteral("Expensas Marzo");
    // Interest is simple, 2 % for each period counted. With no current charge, February bears two
    // periods (150.00 + 6.00 = 156.00) and March one (100.00 + 2.00 = 102.00). With the coupon, or
    // for expensas only, each bears one less: 153.00 and 100.00. With a current charge and no
    // coupon, March is left out of the list altogether.
    const Caso casos[] = {
        {"sin cargo actual", false, false, false, {saldo, marzo}, {"156.00", "102.00"}, {"150.00", "100.00"}},
        {"con cupón", true, true, false, {saldo, marzo}, {"153.00", "100.00"}, {"150.00", "100.00"}},
        {"cargo actual en la boleta", true, false, false, {saldo}, {"153.00"}, {"150.00"}},
        {"solo expensas", false, false, true, {saldo, marzo}, {"153.00", "100.00"}, {"150.00", "100.00"}},
    };
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // The module asks this callback whether the coupon is visible, so the case decides the
        // answer without a window.
        dm.Ventanas.cuponVisible = [&caso] { return caso.cupon; };
        QStringList conceptos, importes, capitales, intereses;
        // The expensas variant has no argument for the current charge, so `cargoActual` plays no
        // part in that case.
        if (caso.expensas)
            dm.DetalleDeudaExpensas(5, 0, 5001, &conceptos, &importes, &capitales, &intereses);
        else
            dm.DetalleDeuda(5, 0, 5001, &conceptos, &importes, &capitales, &intereses, caso.cargoActual);
        EXPECT_EQ(conceptos, caso.conceptos);
        EXPECT_EQ(importes, caso.importes);
        EXPECT_EQ(capitales, caso.capitales);
        // Only the number of interest entries is compared, one for each concept; their effect is
        // already in the amounts.
        EXPECT_EQ(intereses.size(), caso.conceptos.size());
        EXPECT_FALSE(dm.CtaCte->isFiltered());
    }
    // The callback refers to a case local to this test, while the module lives on until the
    // fixture is destroyed, so it is cleared here.
    dm.Ventanas.cuponVisible = {};
}

// An owner with no balance and an owner number that does not exist both give empty lists, without
// an error.
TEST_F(Operaciones, SinSaldoNoHayDetalle)
{
    QStringList conceptos, importes;
    // The capital and interest lists are optional: a caller that does not want them passes null.
    dm.DetalleDeuda(5, 0, 5002, &conceptos, &importes, nullptr, nullptr, false);
    dm.DetalleDeudaExpensas(5, 0, 5002, &conceptos, &importes, nullptr, nullptr);
    dm.DetalleDeuda(5, 0, 9999, &conceptos, &importes, nullptr, nullptr, false);
    EXPECT_TRUE(conceptos.isEmpty());
    EXPECT_TRUE(importes.isEmpty());
}

// The cash state gathers the sheets that fall due on the same day as the ordinary one and adds up
// their owners' rows, account by account.
TEST_F(Operaciones, ElEstadoDeCajaSumaLasLiquidacionesDelVencimiento)
{
    const QDate vence(2026, 2, 10);
    // The ordinary sheet is stored in upper case, the extraordinary one falls due the same day.
    Agregar(dm.CtaEdificio, {{QStringLiteral("EDIFICIO"), 5}, {QStringLiteral("PLANILLA"), 1}, {QStringLiteral("CUENTA"), 0},
                             {QStringLiteral("NOMBRE"), QStringLiteral("Expensas Ordinarias")},
                             {QStringLiteral("DESCRIPCIO"), QStringLiteral("ENERO 2026")}, {QStringLiteral("VENCE"), vence}});
    Agregar(dm.CtaEdificio, {{QStringLiteral("EDIFICIO"), 5}, {QStringLiteral("PLANILLA"), 1}, {QStringLiteral("CUENTA"), 1},
                             {QStringLiteral("NOMBRE"), QStringLiteral("Pintura")},
                             {QStringLiteral("DESCRIPCIO"), QStringLiteral("Enero 2026")}, {QStringLiteral("VENCE"), vence}});
    // Expected sums: account 0 has 100.10 + 0.20 = 100.30 of balance and 1 + 1 = 2 of interest;
    // account 1 has 50. The extra expenses are added across both accounts, 3 x 2.5 = 7.5.
    for (const auto &[cuenta, propietario, saldo] : {std::tuple{0, 5001, 100.10}, {0, 5002, 0.20}, {1, 5001, 50.0}})
        Agregar(dm.Liquidacion, {{QStringLiteral("EDIFICIO"), 5}, {QStringLiteral("NUMERO"), 1}, {QStringLiteral("TIPOCUENTA"), cuenta},
                                 {QStringLiteral("PROPIETARI"), propietario}, {QStringLiteral("SALDO_ANTE"), saldo},
                                 {QStringLiteral("INTERESES"), 1.0}, {QStringLiteral("GASTOS_EXT"), 2.5}});
    // The results are read from this row of the building and period, which is added before the
    // calculation.
    Agregar(dm.Caja_Ed, {{QStringLiteral("EDIFICIO"), 5}, {QStringLiteral("PERIODO"), 1}});

    // The period is asked for in lower case and still has to match the stored text.
    ASSERT_TRUE(dm.CalcularEstadoCaja(QStringLiteral("5"), QStringLiteral("enero 2026")));
    const auto valor = [this](const char *campo) { return dm.Caja_Ed->fieldByName(QString::fromLatin1(campo))->value(); };
    EXPECT_EQ(valor("CTAACOBRARDESC1").toString(), QStringLiteral("Expensas Ordinarias"));
    EXPECT_DOUBLE_EQ(valor("EXPENSAACOBRAR1").toDouble(), 100.30);
    EXPECT_DOUBLE_EQ(valor("PUNITORIOACOBRAR1").toDouble(), 2);
    EXPECT_EQ(valor("CTAACOBRARDESC2").toString(), QStringLiteral("Pintura"));
    EXPECT_DOUBLE_EQ(valor("EXPENSAACOBRAR2").toDouble(), 50);
    EXPECT_DOUBLE_EQ(valor("REINTEGROSACOBRAR").toDouble(), 7.5);
    // A filter left on one of these shared tables would hide rows from whoever uses it next.
    for (db::Table *t : {dm.CtaEdificio, dm.Liquidacion, dm.Caja, dm.Diferidos, dm.Gastos})
        EXPECT_FALSE(t->isFiltered()) << t->tableName().toStdString();

    // A period without an ordinary sheet, even one with a quote in its text, is said and nothing
    // stays filtered or in edit.
    ui::ScriptedAnswers respuestas;
    // The quote must be taken as part of the period's text. If it closed the literal, the
    // condition 'a'='a' would hold for every row and January's sheet would be found instead of
    // none.
    EXPECT_FALSE(dm.CalcularEstadoCaja(QStringLiteral("5"), QStringLiteral("Marzo' or 'a'='a")));
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("No se encontró el vencimiento de la liquidación ordinaria\r"
                                                     "correspondiente al período Marzo' or 'a'='a"));
    EXPECT_FALSE(dm.CtaEdificio->isFiltered());
    EXPECT_EQ(dm.Caja_Ed->state(), db::Table::State::Browse);
}

// The two methods choose their sheet differently: `UltimaLiquidacion` takes the last one
// liquidated, `PagosUltimaLiquidacion` the last one whether liquidated or not.
TEST_F(Operaciones, LaUltimaLiquidacionDelPropietario)
{
    liquidaciones();
    const TDM1::DatosLiquidacion ultima = dm.UltimaLiquidacion(5, 0, 5001);
    EXPECT_EQ(ultima.descripcion, QStringLiteral("Mes 2"));
    // Amounts come back as integers in ten-thousandths: 123.45 is 1234500 and the 10.0 below is
    // 100000.
    EXPECT_EQ(ultima.totalExpensa, 1234500);
    EXPECT_EQ(ultima.saldoAnterior, 100000);
    // Account 1 has no sheets; an empty description is how the result says that nothing was found.
    EXPECT_TRUE(dm.UltimaLiquidacion(5, 1, 5001).descripcion.isEmpty());
    // The last ordinary sheet is the third, not liquidated: no row of the owner there.
    const TDM1::PagosLiquidacion pagos = dm.PagosUltimaLiquidacion(5001);
    // `encontrado` speaks of the owner, not of a row in the sheet: it is true here with payments
    // of 0, and false below for an owner that does not exist.
    EXPECT_TRUE(pagos.encontrado);
    EXPECT_EQ(pagos.pagos, 0);
    EXPECT_FALSE(dm.PagosUltimaLiquidacion(9999).encontrado);
    EXPECT_FALSE(dm.CtaEdificio->isFiltered());
    EXPECT_FALSE(dm.Liquidacion->isFiltered());
}

// The owner and then his building are read for the payments of the last sheet: one that could
// not be read is told as such, with the reason and that no data changed, never taken as missing.
TEST_F(Operaciones, LosPagosDeLaUltimaLiquidacionNoDanPorInexistenteLoQueNoSePudoLeer)
{
    if (!TestEngine::onServer())
        GTEST_SKIP() << "only a server can be away";
    for (const FallaEsperada &caso : FallasDePropietarioYEdificio(QStringLiteral("5001"), QStringLiteral("5"))) {
        SCOPED_TRACE(caso.lectura);
        QString mensaje;
        {
            // The failure lasts only for this inner block, so the server can be reached again
            // before the checks that follow.
            const LecturaQueFalla falla(carpeta.carpetaDatos(), caso.tabla);
            try {
                dm.PagosUltimaLiquidacion(5001);
            } catch (const FallaDePlanilla &lectura) {
                // If nothing is thrown, `mensaje` stays empty and goes to the check below that
                // way.
                mensaje = lectura.mensaje;
            }
        }
        // The connection has to be back before the next case, or that case would fail for the
        // wrong reason.
        ASSERT_TRUE(ElProgramaVuelveAlServidor(*carpeta.dm().Database1));
        EXPECT_TRUE(DiceQueNoSePudoLeer(mensaje, caso.comienzo));
    }
    EXPECT_TRUE(dm.PagosUltimaLiquidacion(5001).encontrado);
}

// The last liquidation is read from the building's sheets and then from the owner's row of the
// sheet: a read that failed is told, with the reason and that no data changed, never taken for a
// building without a liquidated sheet or an owner without a row; no filter is left on.
TEST_F(Operaciones, LaUltimaLiquidacionQueNoSePudoLeerNoSeDaPorInexistente)
{
    liquidaciones();
    // Each method is paired with each of the two tables it reads. When "Liquidacion" is the one
    // out, the sheets can still be read, so the error has to come from the second read.
    const struct {
        const char *lectura;
        const char *tabla;
        std::function<void()> leer;
    } casos[] = {
        {"las hojas de la cuenta", "CtaEdificio", [&] { dm.UltimaLiquidacion(5, 0, 5001); }},
        {"la fila del propietario", "Liquidacion", [&] { dm.UltimaLiquidacion(5, 0, 5001); }},
        {"las hojas para los pagos", "CtaEdificio", [&] { dm.PagosUltimaLiquidacion(5001); }},
        {"la fila de los pagos", "Liquidacion", [&] { dm.PagosUltimaLiquidacion(5001); }},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.lectura);
        QString mensaje;
        {
            const TablaQueNoSeLee fuera(dm.Edificios, QString::fromLatin1(caso.tabla));
            try {
                caso.leer();
            } catch (const FallaDePlanilla &falla) {
                mensaje = falla.mensaje;
            }
        }
        EXPECT_TRUE(DiceQueNoSePudoLeer(mensaje, QString::fromUtf8("No se pudo leer la última liquidación del edificio 5: ")));
        // The filters are checked after the exception, since an early exit is where one could be
        // left on.
        EXPECT_FALSE(dm.CtaEdificio->isFiltered());
        EXPECT_FALSE(dm.Liquidacion->isFiltered());
    }
    EXPECT_EQ(dm.UltimaLiquidacion(5, 0, 5001).totalExpensa, 1234500);
}

// Missing reserved accounts are told together in one message, a line for each, and the check stays
// silent once both exist.
TEST_F(Operaciones, LosRubrosReservadosQueFaltanSeNombran)
{
    ui::ScriptedAnswers respuestas;
    dm.VerificarRubrosEspeciales();
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, QStringLiteral("Falta la definición de la cuenta \"EXTRACCIONES\".\r"
                                                     "Falta la definición de la cuenta \"DEPOSITOS\".\r"));
    // The name is stored here in mixed case and still counts as "EXTRACCIONES".
    Agregar(dm.Rubros, {{QStringLiteral("DESCRIPCION"), QStringLiteral("Extracciones")}});
    Agregar(dm.Rubros, {{QStringLiteral("DESCRIPCION"), QStringLiteral("DEPOSITOS")}});
    dm.VerificarRubrosEspeciales();
    // Still the one message from the first call: the second call added none.
    EXPECT_EQ(respuestas.messages().size(), 1);
    EXPECT_FALSE(dm.RubroExtracciones.isEmpty());
    EXPECT_FALSE(dm.RubroDepositos.isEmpty());
}

TEST_F(Operaciones, LaExportacionEscribeUnaLineaPorFila)
{
    // The name passed ends in .txt, but the file is opened below with .XLS: the export replaces
    // the extension.
    const QString archivo = carpeta.carpetaPrograma() + QStringLiteral("Export/nueva/proveedores.txt");
    dm.ExportarXLS(dm.Proveedores, archivo);
    QFile salida(carpeta.carpetaPrograma() + QStringLiteral("Export/nueva/proveedores.XLS"));
    ASSERT_TRUE(salida.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = salida.readAll().split('\n');
    ASSERT_EQ(lineas.size(), 3); // header, the one supplier, and nothing after the last CR LF
    EXPECT_TRUE(lineas.at(0).startsWith("CODIGO\t"));
    // Each field is followed by a tab, the last one included. The carriage return is still there
    // because the split was made on the line feed alone.
    EXPECT_TRUE(lineas.at(0).endsWith("\t\r"));
    EXPECT_TRUE(lineas.at(1).startsWith("101\t"));
    EXPECT_TRUE(lineas.at(1).endsWith("\t\r"));
}

// Each operation reports a missing table by returning false.
TEST_F(Operaciones, MantenimientoDeTablas)
{
    EXPECT_TRUE(dm.ReindexarTabla(QStringLiteral("Proveedo.DB")));
    EXPECT_FALSE(dm.ReindexarTabla(QStringLiteral("NoExiste.DB")));
    // An empty copy with the layout of the live table, for the archives.
    EXPECT_TRUE(dm.CopiarEstructuraTabla(QStringLiteral("Proveedo.DB"), QStringLiteral("ProveedoOld.DB")));
    EXPECT_TRUE(dm.Database1->tableExists(QStringLiteral("ProveedoOld.DB")));
    // SQL names the table without the ".DB" that the module's methods take.
    EXPECT_EQ(*dm.Database1->scalar(QStringLiteral("SELECT COUNT(*) FROM ProveedoOld")), 0);
    EXPECT_FALSE(dm.CopiarEstructuraTabla(QStringLiteral("NoExiste.DB"), QStringLiteral("Otra.DB")));
    // Packing closes and reopens every table.
    EXPECT_TRUE(dm.CompactarTabla(QStringLiteral("Proveedo.DB")));
    EXPECT_TRUE(DatosOK);
    EXPECT_TRUE(dm.Proveedores->isOpen());
}

TEST_F(Operaciones, LosSueldosDelEncargado)
{
    // Starts empty so that a callback never called can be told from one called with false.
    std::optional<bool> tiene;
    dm.Ventanas.sueldosFiltrados = [&tiene](bool hay) { tiene = hay; };
    dm.FiltrarSueldos(3);
    EXPECT_EQ(dm.Sueldos->filter(), QStringLiteral("Encargado = 3"));
    EXPECT_EQ(tiene, std::optional<bool>(false));
    // The callback refers to the local `tiene`, so it must not outlive this test.
    dm.Ventanas.sueldosFiltrados = {};
    // The filter text is still on the table after the call, so the test turns filtering off
    // itself.
    dm.Sueldos->setFiltered(false);
}
