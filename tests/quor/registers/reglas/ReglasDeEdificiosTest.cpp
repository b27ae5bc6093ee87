/*
 * Checks what happens to a building's rows from its creation to its removal, together with the
 * codes of its accounts and the rounding example. The database tests each fill their own
 * CarpetaDePrueba, run one rule and read the result back with SQL through Contar and Consultar, so
 * they see what was stored and not just what a table object holds. CompletarAltaDeEdificio is
 * given no building code: it works on the current row of dm.Edificios, which must therefore be
 * posted or found first. BorrarEdificio takes the database and a code instead.
 */
#include "quor/registers/reglas/AltaDeEdificio.h"
#include "quor/registers/reglas/BajaDeEdificio.h"
#include "quor/registers/reglas/EjemploDeRedondeo.h"

#include "platform/db/storage/Database.h"
#include "platform/sys/Clock.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <random>

namespace {

// Accepts a pointer known only at run time, which QStringLiteral cannot, so the case tables can
// hold plain C strings.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A new building named `nombre`, its code given by the table's numbering, posted and current.
int NuevoEdificio(TDM1 &dm, const QString &nombre)
{
    dm.Edificios->append();
    dm.Edificios->fieldByName(q("NOMBRE"))->setValue(nombre);
    if (!dm.Edificios->post())
        throw std::runtime_error(dm.Edificios->lastError().message.toStdString());
    // The code was never set here, so it can only be read once the row is posted and while it is
    // still the current one.
    return int(dm.Edificios->fieldByName(q("COD"))->asInteger());
}

} // namespace

TEST(NumeracionDeEdificios, TheNextCodeFollowsTheHighestOne)
{
    CarpetaDePrueba carpeta;
    // With no buildings yet, numbering starts at 1.
    EXPECT_EQ(NuevoEdificio(carpeta.dm(), q("Primero")), 1);
    carpeta.agregarEdificio(2, q("Dos"), 0);
    carpeta.agregarEdificio(5, q("Cinco"), 0);
    // Codes 1, 2 and 5 exist by now. The gap at 3 and 4 is not filled: the next code is the
    // highest plus one, 6.
    EXPECT_EQ(NuevoEdificio(carpeta.dm(), q("Seis")), 6);
    // Building 6 is still the current row, so this reads the flags COL1_FIJO to COL10_FIJO of a
    // building that was given nothing but a name.
    for (int n = 1; n <= 10; ++n)
        EXPECT_FALSE(carpeta.dm().Edificios->fieldByName(q("COL%1_FIJO").arg(n))->asBoolean());
}

TEST(CodigoDeCuenta, TwoDigitsOfTheBuildingThenTheAccount)
{
    const struct { int edificio, cuenta; const char *codigo; } casos[] = {
        {5, 0, "0050"}, {5, 1, "0051"}, {99, 1, "0991"}, {105, 0, "0050"}, {105, 1, "0051"},
        {205, 0, "0105"}, {205, 1, "0105"}, {1234, 0, "0113"},
    };
    // All the rows fit one pattern: a 0, the building in at least two digits (less 100 for those
    // above 99), then the account, cut to four characters. Building 105 becomes 05 and so repeats
    // the codes of building 5. Building 205 becomes 105, and 01050 and 01051 are both cut to 0105,
    // which is why codes cannot be assumed unique.
    for (const auto &caso : casos)
        EXPECT_EQ(CodigoDeCuenta(caso.edificio, caso.cuenta), q(caso.codigo)) << caso.edificio << "/" << caso.cuenta;
}

// A code names one account of the office, whatever order the buildings come in: each new
// building's accounts take their own code when no account carries it (building 105's is building
// 5's, 205's two accounts share one), else a lettered code no account carries; a hand-made account
// keeps the code it has.
TEST(AltaDeEdificio, EveryAccountCodeStaysUniqueWhateverOrderTheBuildingsComeIn)
{
    // Some of these compete for a code: account 1 of both 5 and 105 would be 0051, so whichever
    // the shuffle puts first takes it and the other needs a lettered one.
    const QList<int> edificios{1, 5, 99, 100, 101, 105, 199, 200, 205, 2699, 2700, 2701, 32767};
    for (unsigned semilla = 1; semilla <= 4; ++semilla) {
        SCOPED_TRACE(semilla);
        // Each order starts from an empty folder, so codes taken in one round do not affect the
        // next.
        CarpetaDePrueba carpeta;
        TDM1 &dm = carpeta.dm();
        // Building 3's own accounts carry the codes of building 5's account 0 and building 105's account 1.
        AgregarFila(dm.Accounts, {{"EDIFICIO", 3}, {"NUMERO", 7}, {"CODIGO", q("0050")}, {"NOMBRE", q("Fondo")}});
        AgregarFila(dm.Accounts, {{"EDIFICIO", 3}, {"NUMERO", 8}, {"CODIGO", q("0113")}, {"NOMBRE", q("Reserva")}});
        QList<int> orden = edificios;
        // The generator is seeded with the round's number, so an order that fails can be repeated
        // from the seed shown in the trace.
        std::shuffle(orden.begin(), orden.end(), std::mt19937(semilla));
        for (const int edificio : orden) {
            AgregarFila(dm.Edificios, {{"COD", edificio}, {"NOMBRE", q("Edificio %1").arg(edificio)}});
            // Makes the new building the current row, which is the one the next call completes.
            ASSERT_TRUE(dm.Edificios->findKey({edificio}));
            AltaDeEdificio alta;
            db::Error error;
            ASSERT_TRUE(CompletarAltaDeEdificio(dm, alta, error)) << edificio << ": " << error.message.toStdString();
        }
        // Thirteen buildings with two accounts each, plus the two made by hand, give 28.
        EXPECT_EQ(Consultar(dm.Accounts, q("SELECT COUNT(*) FROM Accounts")).toInt(), 2 * edificios.size() + 2);
        // COUNT(DISTINCT) ignores nulls, so reaching the same 28 means that no code is repeated
        // and none is missing.
        EXPECT_EQ(Consultar(dm.Accounts, q("SELECT COUNT(DISTINCT CODIGO) FROM Accounts")).toInt(), 2 * edificios.size() + 2);
        EXPECT_EQ(Contar(dm.Accounts, q("Accounts"), q("CODIGO IS NULL")), 0);
        // Each account carries its building's code or, where that was taken, a lettered one; every
        // building's code is carried, by whichever account came first.
        static const QRegularExpression conLetras(q("^[A-Z]{2}[0-9][01]$"));
        for (const int edificio : edificios)
            for (const int cuenta : {0, 1}) {
                const QString codigo = Consultar(dm.Accounts, q("SELECT CODIGO FROM Accounts WHERE EDIFICIO = ? AND NUMERO = ?"),
                                                 {edificio, cuenta}).toString();
                // A lettered code is two capitals, a digit and a final 0 or 1, for example AB31.
                EXPECT_TRUE(codigo == CodigoDeCuenta(edificio, cuenta) || conLetras.match(codigo).hasMatch())
                    << edificio << "/" << cuenta << ": " << codigo.toStdString();
                // Hand-made accounts count too. Code 0050 already belongs to building 3's account
                // 7, so account 0 of buildings 5 and 105 must both go lettered for this to stay at
                // 1.
                EXPECT_EQ(Contar(dm.Accounts, q("Accounts"), q("CODIGO = '%1'").arg(CodigoDeCuenta(edificio, cuenta))), 1)
                    << edificio << "/" << cuenta;
            }
        EXPECT_EQ(Contar(dm.Accounts, q("Accounts"), q("EDIFICIO = 3 AND ((NUMERO = 7 AND CODIGO = '0050') OR (NUMERO = 8 AND CODIGO = '0113'))")), 2);
    }
}

TEST(AltaDeEdificio, CreatesBothAccountsAndPeriodOneOnceWithTheMonthsName)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    // Fixes today's date for the length of the test, because the first period is named after the
    // current month.
    const sys::Clock::Override hoy(QDate(2026, 3, 14));
    // With 4 as the highest code, the building appended next is numbered 5.
    carpeta.agregarEdificio(4, q("Anterior"), 0);
    dm.Edificios->append();
    dm.Edificios->fieldByName(q("NOMBRE"))->setValue(q("Torre Cinco"));
    ASSERT_TRUE(dm.Edificios->post());
    // The SQL below has building 5 written into it, so there is no point in going on with another
    // code.
    ASSERT_EQ(dm.Edificios->fieldByName(q("COD"))->asInteger(), 5);

    AltaDeEdificio alta;
    db::Error error;
    ASSERT_TRUE(CompletarAltaDeEdificio(dm, alta, error)) << error.message.toStdString();
    EXPECT_TRUE(alta.periodoCreado);
    EXPECT_EQ(alta.periodo, q("Marzo 2026"));
    EXPECT_EQ(Consultar(dm.Accounts, q("SELECT CODIGO FROM Accounts WHERE EDIFICIO = 5 AND NUMERO = 0")).toString(), q("0050"));
    EXPECT_EQ(Consultar(dm.Accounts, q("SELECT NOMBRE FROM Accounts WHERE EDIFICIO = 5 AND NUMERO = 0")).toString(),
              q("Expensas ordinarias"));
    EXPECT_EQ(Consultar(dm.Accounts, q("SELECT CODIGO FROM Accounts WHERE EDIFICIO = 5 AND NUMERO = 1")).toString(), q("0051"));
    EXPECT_EQ(Consultar(dm.Accounts, q("SELECT NOMBRE FROM Accounts WHERE EDIFICIO = 5 AND NUMERO = 1")).toString(),
              q("Expensas extraordinarias"));
    EXPECT_EQ(Contar(dm.Accounts, q("Accounts"), q("EDIFICIO = 5 AND CTACTE = 0")), 2);
    EXPECT_EQ(Consultar(dm.Periodos, q("SELECT Descripcion FROM Periodos WHERE Edificio = 5 AND Periodo = 1")).toString(),
              q("Marzo 2026"));
    // Checked twice: here in the open row, and then by SQL to show that the current period was
    // also stored.
    EXPECT_EQ(dm.Edificios->fieldByName(q("PERIODO"))->asInteger(), 1);
    EXPECT_EQ(Contar(dm.Edificios, q("Edificio"), q("COD = 5 AND PERIODO = 1")), 1);

    // Completing the same building again must add nothing. The same `alta` is passed, so its
    // periodoCreado has to go back from true to false.
    ASSERT_TRUE(CompletarAltaDeEdificio(dm, alta, error));
    EXPECT_FALSE(alta.periodoCreado);
    EXPECT_EQ(Contar(dm.Accounts, q("Accounts"), q("EDIFICIO = 5")), 2);
    EXPECT_EQ(Contar(dm.Periodos, q("Periodos"), q("Edificio = 5")), 1);
}

TEST(AltaDeEdificio, BuildingZeroGetsAPeriodButNoAccounts)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    AgregarFila(dm.Edificios, {{"COD", 0}, {"NOMBRE", q("Cuentas generales")}});
    ASSERT_TRUE(dm.Edificios->findKey({0}));
    AltaDeEdificio alta;
    db::Error error;
    ASSERT_TRUE(CompletarAltaDeEdificio(dm, alta, error));
    EXPECT_TRUE(alta.periodoCreado);
    // The general accounts' building is the exception: the period is made for it as for the
    // others, but the two accounts are not.
    EXPECT_EQ(Contar(dm.Accounts, q("Accounts"), q("EDIFICIO = 0")), 0);
    EXPECT_EQ(Contar(dm.Periodos, q("Periodos"), q("Edificio = 0 AND Periodo = 1")), 1);
}

TEST(AltaDeEdificio, AnExistingPeriodOneIsNotTakenAsCurrent)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    AgregarFila(dm.Edificios, {{"COD", 8}, {"NOMBRE", q("Ocho")}});
    AgregarFila(dm.Periodos, {{"Edificio", 8}, {"Periodo", 1}, {"Descripcion", q("Enero 2020")}});
    ASSERT_TRUE(dm.Edificios->findKey({8}));
    AltaDeEdificio alta;
    db::Error error;
    ASSERT_TRUE(CompletarAltaDeEdificio(dm, alta, error));
    EXPECT_FALSE(alta.periodoCreado);
    // Only a period made by this call becomes the building's current one. Period 1 was already
    // there, so PERIODO stays null, while the missing accounts are still created.
    EXPECT_TRUE(dm.Edificios->fieldByName(q("PERIODO"))->isNull());
    EXPECT_EQ(Contar(dm.Accounts, q("Accounts"), q("EDIFICIO = 8")), 2);
}

TEST(BajaDeEdificio, EmptiesTheBuildingsRowsAndLeavesVouchersReceiptsAndOtherBuildings)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    carpeta.agregarEdificio(5, q("Se va"), 2);
    carpeta.agregarEdificio(6, q("Se queda"), 1);
    // CtaCte rows name an owner and no building. Owner codes are the building times 1000 plus a
    // number, so 5001 belongs to building 5 and 6001 to building 6.
    for (double propietario : {5001.0, 6001.0})
        AgregarFila(dm.CtaCte, {{"PROPIETARI", propietario}, {"CUENTA", 0}, {"CONCEPTO", q("Expensas")}});
    // Both buildings get the same rows, so each table can show that 5's rows went and that 6's
    // stayed.
    for (int edificio : {5, 6}) {
        AgregarFila(dm.Movimientos, {{"Edificio", edificio}, {"Cuenta", 0}, {"Detalle", q("Cobro")}});
        // A voucher's payment booked it: the record forgets the movements that go.
        ASSERT_TRUE(dm.Database1->execute(q("INSERT INTO RegistroDePagos (GASTO, PROVEEDOR, NROOP, MOVIMIENTO) VALUES (?, 101, 1, ?)"),
                                          {edificio, dm.Movimientos->fieldByName(q("NroOp"))->value()}));
        // The building's number also serves as voucher number in the payment record above and as
        // receipt number below, which lets the checks tell the two buildings apart.
        AgregarFila(dm.Resumen, {{"Edificio", edificio}, {"Periodo", 1}, {"Cuenta", 0}, {"Subcuenta", 1}});
        AgregarFila(dm.CtaEdificio, {{"EDIFICIO", edificio}, {"PLANILLA", 1}, {"CUENTA", 0}});
        AgregarFila(dm.Liquidacion, {{"EDIFICIO", edificio}, {"NUMERO", 1}, {"TIPOCUENTA", 0}, {"PROPIETARI", edificio * 1000 + 1}});
        AgregarFila(dm.Planillas, {{"EDIFICIO", edificio}, {"NUMERO", 1}, {"TIPOCUENTA", 0}, {"RUBRO", 1}, {"ITEM", 1}});
        AgregarFila(dm.Gastos, {{"EDIFICIO", edificio}});
        AgregarFila(dm.Recibos, {{"NUMERO", edificio}, {"EDIFICIO", edificio}, {"PROPIETARIO", edificio * 1000 + 1}});
    }

    db::Error error;
    ASSERT_TRUE(BorrarEdificio(dm.Edificios->database(), 5, error)) << error.message.toStdString();

    EXPECT_EQ(Contar(dm.Edificios, q("Edificio"), q("COD = 5")), 0);
    EXPECT_EQ(Contar(dm.Edificios, q("Propieta"), q("EDIFICIO = 5")), 0);
    EXPECT_EQ(Contar(dm.Edificios, q("CtaCte"), q("PROPIETARI = 5001")), 0);
    // Accounts, Periodos and Saldos got no rows in this test; theirs come from agregarEdificio.
    // The check on building 6 also proves that each table had rows to lose.
    for (const char *tabla : {"Accounts", "Periodos", "Saldos", "Movimientos", "Resumen", "CtaEdificio", "Liquidacion", "Planillas"}) {
        EXPECT_EQ(Contar(dm.Edificios, q(tabla), q("EDIFICIO = 5")), 0) << tabla;
        EXPECT_GT(Contar(dm.Edificios, q(tabla), q("EDIFICIO = 6")), 0) << tabla;
    }
    EXPECT_EQ(Contar(dm.Edificios, q("RegistroDePagos"), q("GASTO = 5")), 0);
    EXPECT_EQ(Contar(dm.Edificios, q("RegistroDePagos"), q("GASTO = 6")), 1);
    // The voucher and the receipt outlive the building and keep its code, although the payment
    // record that tied the voucher to a movement is gone.
    EXPECT_EQ(Contar(dm.Edificios, q("Gastos"), q("EDIFICIO = 5")), 1);
    EXPECT_EQ(Contar(dm.Edificios, q("Recibos"), q("EDIFICIO = 5")), 1);
    EXPECT_EQ(Contar(dm.Edificios, q("CtaCte"), q("PROPIETARI = 6001")), 1);
    EXPECT_EQ(Contar(dm.Edificios, q("Propieta"), q("EDIFICIO = 6")), 1);
}

TEST(BajaDeEdificio, AFailedStepLeavesEverythingInPlace)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    carpeta.agregarEdificio(5, q("Se queda"), 2);
    // A table the cascade needs is missing: nothing of the building may be gone afterwards.
    Ejecutar(dm.Edificios, q("DROP TABLE Planillas"));

    db::Error error;
    // Deletions made before the missing table was reached must be undone as well, which is what
    // the counts below confirm.
    EXPECT_FALSE(BorrarEdificio(dm.Edificios->database(), 5, error));
    EXPECT_TRUE(error.isError());
    EXPECT_EQ(Contar(dm.Edificios, q("Edificio"), q("COD = 5")), 1);
    EXPECT_EQ(Contar(dm.Edificios, q("Propieta"), q("EDIFICIO = 5")), 2);
    // Two owners with two balance rows each.
    EXPECT_EQ(Contar(dm.Edificios, q("Saldos"), q("EDIFICIO = 5")), 4);
    EXPECT_EQ(Contar(dm.Edificios, q("Accounts"), q("EDIFICIO = 5")), 2);
}

TEST(EjemploDeRedondeo, StepsAndKindsOnTheTwoExampleAmounts)
{
    // The rows show what the arguments do. `paso` 0 rounds to units and 1 to tens; `tipo` 0 goes
    // up, 1 goes down and 2 takes the nearest. So 135.40 in units gives 136, 135 and 135, and in
    // tens 134.60 goes to 130 but 135.60 to 140. A -1 in either argument leaves the amount as it
    // is.
    const struct { double importe; int paso, tipo; double esperado; } casos[] = {
        {135.60, 0, 0, 136}, {135.40, 0, 0, 136}, {135.60, 0, 1, 135}, {135.40, 0, 1, 135},
        {135.60, 0, 2, 136}, {135.40, 0, 2, 135}, {135.60, 1, 0, 140}, {135.40, 1, 1, 130},
        {135.60, 1, 2, 140}, {134.60, 1, 2, 130}, {135.60, -1, 0, 135.60}, {135.40, 0, -1, 135.40},
    };
    for (const auto &caso : casos)
        EXPECT_DOUBLE_EQ(EjemploDeRedondeo(caso.importe, caso.paso, caso.tipo), caso.esperado)
            << caso.importe << " " << caso.paso << " " << caso.tipo;
}
