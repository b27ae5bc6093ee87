/*
 * Checks the rules on owners: their balance rows, removal, change of code, coefficients, fixed
 * charges and totals. The rules come in two kinds. Those given a database act on stored rows
 * chosen by code or value, while those given a table act on the rows its filter leaves in view, so
 * a test must set the filter before calling them. Results are mostly read back with SQL. The tests
 * of a failed step drop a table the rule needs and then check that the earlier steps left no
 * trace.
 */
#include "quor/registers/reglas/CambioDeCodigo.h"
#include "quor/registers/reglas/Coeficientes.h"
#include "quor/registers/reglas/ReemplazoDeMontoFijo.h"
#include "quor/registers/reglas/SaldosDePropietario.h"

#include "quor/foundation/datos/FallaDePlanilla.h"
#include "tests/LecturaQueFalla.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/TablaQueNoSeLee.h"

#include <functional>

#include <gtest/gtest.h>

namespace {

// Lets the case tables below keep table names, fields and texts as plain C strings and turn them
// into QString where they are used.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The owners of building `edificio` in view of the shared object, as the owners window has them.
db::Table &PropietariosDe(TDM1 &dm, int edificio)
{
    // The filter stays on the shared dm.Propietarios after the return, and the caller gets that
    // same table, not a copy. A later call for another building would change what an earlier
    // reference shows.
    dm.Propietarios->setFilter(q("EDIFICIO = %1").arg(edificio));
    dm.Propietarios->setFiltered(true);
    dm.Propietarios->first();
    return *dm.Propietarios;
}

QVariant Coeficiente(TDM1 &dm, double propietario, int columna)
{
    // A column name cannot be bound as a value, so its number is put into the text while the
    // owner's code is bound. Columns count from 1 here, but the arrays of columns and sums count
    // from 0: COEF2 goes with index 1.
    return Consultar(dm.Propietarios, q("SELECT COEF%1 FROM Propieta WHERE COD = ?").arg(columna), {propietario});
}

} // namespace

TEST(SaldosDePropietario, AcceptingCreatesBothBalanceRowsOnce)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    db::Error error;
    ASSERT_TRUE(AsegurarSaldosDePropietario(*dm.Saldos, 7001, 7, error)) << error.message.toStdString();
    // Accepting the same owner again must find both rows and add none, so the count below stays at
    // 2.
    ASSERT_TRUE(AsegurarSaldosDePropietario(*dm.Saldos, 7001, 7, error));
    EXPECT_EQ(Contar(dm.Saldos, q("Saldos"), q("PROPIETARI = 7001")), 2);
    EXPECT_EQ(Consultar(dm.Saldos, q("SELECT DESCRIPCIO FROM Saldos WHERE PROPIETARI = 7001 AND CUENTA = 0")).toString(),
              q("Expensas comunes"));
    EXPECT_EQ(Consultar(dm.Saldos, q("SELECT DESCRIPCIO FROM Saldos WHERE PROPIETARI = 7001 AND CUENTA = 1")).toString(),
              q("Expensas extraordinarias"));
    // A null is not equal to 0 in SQL, so this also proves that the four amounts were written as
    // zeros and not left empty.
    EXPECT_EQ(Contar(dm.Saldos, q("Saldos"), q("PROPIETARI = 7001 AND EDIFICIO = 7 AND SALDO_E = 0 AND SALDO_I = 0 "
                                              "AND SALDO_G = 0 AND LEGALES = 0 AND FECHA IS NOT NULL")), 2);
}

TEST(BajaDePropietario, BalancesAndCurrentAccountGoOnlyWhenAsked)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    carpeta.agregarEdificio(5, q("Cinco"), 2);
    for (double propietario : {5001.0, 5002.0})
        AgregarFila(dm.CtaCte, {{"PROPIETARI", propietario}, {"CUENTA", 0}, {"CONCEPTO", q("Expensas")}});
    db::Error error;

    // With false only the owner's own row goes. Its two balance rows, one for each account, and
    // its current account entry stay.
    ASSERT_TRUE(BorrarPropietario(dm.Propietarios->database(), 5001, false, error));
    EXPECT_EQ(Contar(dm.Propietarios, q("Propieta"), q("COD = 5001")), 0);
    EXPECT_EQ(Contar(dm.Saldos, q("Saldos"), q("PROPIETARI = 5001")), 2);
    EXPECT_EQ(Contar(dm.CtaCte, q("CtaCte"), q("PROPIETARI = 5001")), 1);

    // The second owner has the same kinds of rows, so the flag is the only difference between the
    // two removals.
    ASSERT_TRUE(BorrarPropietario(dm.Propietarios->database(), 5002, true, error));
    EXPECT_EQ(Contar(dm.Propietarios, q("Propieta"), q("COD = 5002")), 0);
    EXPECT_EQ(Contar(dm.Saldos, q("Saldos"), q("PROPIETARI = 5002")), 0);
    EXPECT_EQ(Contar(dm.CtaCte, q("CtaCte"), q("PROPIETARI = 5002")), 0);
}

TEST(BajaDePropietario, AFailedStepDeletesNothing)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    carpeta.agregarEdificio(5, q("Cinco"), 1);
    Ejecutar(dm.Propietarios, q("DROP TABLE CtaCte"));
    db::Error error;
    // Passing true makes the removal need the dropped CtaCte. The balances and the owner must
    // survive whichever was handled before the failure.
    EXPECT_FALSE(BorrarPropietario(dm.Propietarios->database(), 5001, true, error));
    EXPECT_EQ(Contar(dm.Saldos, q("Saldos"), q("PROPIETARI = 5001")), 2);
    EXPECT_EQ(Contar(dm.Propietarios, q("Propieta"), q("COD = 5001")), 1);
}

// Gives the tests owner 7003, whose code is to change, and owner 7002 with the same kinds of rows,
// which must not be touched. Three movements carry the number 7003, but only one of them is a
// collection from that owner, so the number alone is not enough to choose what to rewrite.
class CambioDeCodigoTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        carpeta.agregarEdificio(7, q("Siete"), 3);
        carpeta.agregarEdificio(8, q("Ocho"), 1);
        AgregarFila(dm.Rubros, {{"DESCRIPCION", q("Expensas")}});
        // The table gives the item its code on posting, so it is read back from the row just added
        // and used in the movements below.
        expensas = dm.Rubros->fieldByName(q("CODIGO"))->asInteger();
        AgregarFila(dm.Rubros, {{"DESCRIPCION", q("LIMPIEZA")}});
        limpieza = dm.Rubros->fieldByName(q("CODIGO"))->asInteger();
        // Owner 7001 gets none of these rows, so in each of the tables filled here a code is found
        // exactly once.
        for (double propietario : {7002.0, 7003.0}) {
            AgregarFila(dm.CtaCte, {{"PROPIETARI", propietario}, {"CUENTA", 0}, {"CONCEPTO", q("Expensas")}});
            AgregarFila(dm.Liquidacion, {{"EDIFICIO", 7}, {"NUMERO", 1}, {"TIPOCUENTA", 0}, {"PROPIETARI", propietario}});
            AgregarFila(dm.Recibos, {{"NUMERO", propietario}, {"EDIFICIO", 7}, {"PROPIETARIO", propietario}});
            AgregarFila(dm.Caja, {{"EDIFICIO", 7}, {"COD", propietario}});
        }
        // A collection of the owner, a voucher payment and a collection of another building that
        // carry the same number.
        AgregarFila(dm.Movimientos, {{"Edificio", 7}, {"Subcuenta", expensas}, {"Haber", 100.0}, {"Ref", 7003}, {"Detalle", q("cobro")}});
        // Same building and number as the collection, but under another item and as a debit.
        AgregarFila(dm.Movimientos, {{"Edificio", 7}, {"Subcuenta", limpieza}, {"Debe", 50.0}, {"Ref", 7003}, {"Detalle", q("pago")}});
        // Same item and side as the collection, so only the building tells them apart.
        AgregarFila(dm.Movimientos, {{"Edificio", 8}, {"Subcuenta", expensas}, {"Haber", 80.0}, {"Ref", 7003}, {"Detalle", q("otro")}});
    }

    // Counts the rows of `tabla` that hold `codigo` in `campo`. The names go into the SQL text and
    // the code is bound.
    int Con(const char *tabla, const char *campo, double codigo)
    {
        return Contar(dm.Propietarios, q(tabla), q("%1 = ?").arg(q(campo)), {codigo});
    }

    CarpetaDePrueba carpeta;
    // Refers to an object inside `carpeta`, so it has to be declared after it: members are
    // initialised in the order they are declared.
    TDM1 &dm = carpeta.dm();
    qint64 expensas = 0, limpieza = 0;
};

TEST_F(CambioDeCodigoTest, RewritesTheOwnersRowsAndItsCollectionsOnly)
{
    db::Error error;
    ASSERT_TRUE(CambiarCodigoPropietario(dm.Propietarios->database(), 7003, 7010, 7, error)) << error.message.toStdString();
    // Both numbers are expected after the change: `antes` is how many rows are left under the old
    // code 7003, and `despues` how many are now under 7010. Saldos moves two rows because an owner
    // has one for each account.
    const struct { const char *tabla, *campo; int antes, despues; } casos[] = {
        {"Propieta", "COD", 0, 1}, {"Saldos", "PROPIETARI", 0, 2}, {"CtaCte", "PROPIETARI", 0, 1},
        {"Liquidacion", "PROPIETARI", 0, 1}, {"Recibos", "PROPIETARIO", 0, 1}, {"Caja", "COD", 0, 1},
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(Con(caso.tabla, caso.campo, 7003), caso.antes) << caso.tabla;
        EXPECT_EQ(Con(caso.tabla, caso.campo, 7010), caso.despues) << caso.tabla;
        // The neighbour keeps its rows. The name is compared through std::string because comparing
        // two C string pointers would compare addresses, not text.
        EXPECT_EQ(Con(caso.tabla, caso.campo, 7002), caso.tabla == std::string("Saldos") ? 2 : 1) << caso.tabla;
    }
    EXPECT_EQ(Contar(dm.Movimientos, q("Movimientos"), q("Ref = 7010 AND Detalle = 'cobro'")), 1);
    EXPECT_EQ(Contar(dm.Movimientos, q("Movimientos"), q("Ref = 7003 AND Detalle = 'pago'")), 1);
    EXPECT_EQ(Contar(dm.Movimientos, q("Movimientos"), q("Ref = 7003 AND Detalle = 'otro'")), 1);
}

TEST_F(CambioDeCodigoTest, RefusesBadCodesBeforeWritingAnything)
{
    // The text must be a whole number above zero and nothing more, so digits followed by SQL are
    // refused as well. Codes are unique across the office: 8001 is taken by an owner of building 8
    // even when asked for in building 7. 950 is too short for building 7, yet accepted for
    // building 0.
    const struct { const char *texto; int edificio; RechazoDeCodigo rechazo; } casos[] = {
        {"abc", 7, RechazoDeCodigo::NoValido}, {"0", 7, RechazoDeCodigo::NoValido}, {"70.5", 7, RechazoDeCodigo::NoValido},
        {"8001", 7, RechazoDeCodigo::EnUso}, {"7002", 7, RechazoDeCodigo::EnUso}, {"950", 7, RechazoDeCodigo::Corto},
        {"950", 0, RechazoDeCodigo::Ninguno}, {"7010", 7, RechazoDeCodigo::Ninguno},
        {"7010 OR 1=1", 7, RechazoDeCodigo::NoValido}, {"7010; DELETE FROM Saldos", 7, RechazoDeCodigo::NoValido},
    };
    for (const auto &caso : casos) {
        qint64 codigo = 0;
        EXPECT_EQ(RevisarCodigoNuevo(dm.Propietarios->database(), q(caso.texto), caso.edificio, codigo), caso.rechazo)
            << caso.texto;
    }
}

TEST_F(CambioDeCodigoTest, AFailedStepChangesNothing)
{
    Ejecutar(dm.Propietarios, q("DROP TABLE Caja"));
    db::Error error;
    EXPECT_FALSE(CambiarCodigoPropietario(dm.Propietarios->database(), 7003, 7010, 7, error));
    EXPECT_TRUE(error.isError());
    EXPECT_EQ(Con("Saldos", "PROPIETARI", 7003), 2);
    EXPECT_EQ(Con("Propieta", "COD", 7003), 1);
    // All three movements still carry 7003, including the collection that a complete change would
    // have moved to 7010.
    EXPECT_EQ(Contar(dm.Movimientos, q("Movimientos"), q("Ref = 7003")), 3);
}

TEST(Coeficientes, ColumnsComeFromTheBuildingsTitlesAndFixedFlags)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    // Column 1 has a title only, column 2 has a title and the fixed flag, and column 3 has
    // neither. A title puts a column in use; the flag makes it an amount instead of a share.
    AgregarFila(dm.Edificios, {{"COD", 3}, {"NOMBRE", q("Tres")}, {"COL1", q("A")}, {"COL2", q("B")}, {"COL2_FIJO", true}});
    ASSERT_TRUE(dm.Edificios->findKey({3}));
    const ColumnasDeCoeficientes columnas = ColumnasDelEdificio(*dm.Edificios);
    EXPECT_TRUE(columnas[0].proporcional());
    EXPECT_TRUE(columnas[1].enUso && columnas[1].montoFijo && !columnas[1].proporcional());
    EXPECT_FALSE(columnas[2].enUso);
    // Shares are shown with six decimals and fixed amounts with two.
    EXPECT_EQ(FormatoDeCoeficiente(columnas[0]), q("#0.000000"));
    EXPECT_EQ(FormatoDeCoeficiente(columnas[1]), q("#0.00"));
}

TEST(Coeficientes, ASumOfEightyPercentIsListedAndAdjustedToOne)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    carpeta.agregarEdificio(4, q("Cuatro"), 5);
    // Four of the five owners get 0.2, which adds up to 0.8. The fifth, 4005, is left without a
    // coefficient on purpose.
    for (double propietario : {4001.0, 4002.0, 4003.0, 4004.0})
        CambiarFila(dm.PropietariosLookup, {propietario}, "COEF2", 0.2);
    db::Table &propietarios = PropietariosDe(dm, 4);
    ColumnasDeCoeficientes columnas;
    // Only column 2 is in use, so the text of sums below has a single line and leaves out the
    // other columns.
    columnas[1].enUso = true;

    const auto sumas = SumarCoeficientes(propietarios);
    EXPECT_DOUBLE_EQ(sumas[1], 0.8);
    EXPECT_EQ(TextoDeSumas(columnas, sumas), q("Total 2: 80%\r"));
    EXPECT_TRUE(ColumnaParaAjustar(columnas[1], sumas[1]));

    db::Error error;
    // Each share is divided by the sum: 0.2 / 0.8 = 0.25, and four of those make 1. The column is
    // passed as 2 while its sum sits at index 1.
    ASSERT_TRUE(AjustarCoeficiente(propietarios, 2, sumas[1], error));
    EXPECT_DOUBLE_EQ(Coeficiente(dm, 4001, 2).toDouble(), 0.25);
    // An owner with no coefficient is not given one by the adjustment.
    EXPECT_TRUE(Coeficiente(dm, 4005, 2).isNull());
    const auto ajustadas = SumarCoeficientes(propietarios);
    // Compared as formatted text, the form in which the sum counts as exactly 1, and a column that
    // adds up to 1 is no longer put forward for adjusting.
    EXPECT_EQ(NumeroGeneral(ajustadas[1]), q("1"));
    EXPECT_FALSE(ColumnaParaAjustar(columnas[1], ajustadas[1]));
}

TEST(Coeficientes, AFixedColumnIsNeverListedNorAdjusted)
{
    ColumnasDeCoeficientes columnas;
    columnas[0] = {true, true};
    std::array<double, CantidadDeColumnas> sumas{};
    // A fixed column adds up money, not shares. Treated as a share, 4500 would read as 450000% and
    // be scaled down to 1.
    sumas[0] = 4500;
    EXPECT_EQ(TextoDeSumas(columnas, sumas), QString());
    EXPECT_FALSE(ColumnaParaAjustar(columnas[0], sumas[0]));
}

TEST(Coeficientes, GeneratingForEightOwnersGivesAnEighthEach)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    carpeta.agregarEdificio(2, q("Dos"), 8);
    carpeta.agregarEdificio(3, q("Tres"), 2);
    db::Table &propietarios = PropietariosDe(dm, 2);
    // Leaves the table in the middle of its rows. The count and the copying must still cover all
    // eight owners, including those before the current one.
    propietarios.moveBy(4);
    const double parejo = CoeficienteParejo(propietarios);
    EXPECT_DOUBLE_EQ(parejo, 0.125);
    db::Error error;
    ASSERT_TRUE(ReplicarCoeficiente(propietarios, 1, parejo, error));
    // 1 / 8 = 0.125 has an exact binary form, so comparing for equality in SQL is reliable here.
    EXPECT_EQ(Contar(dm.Propietarios, q("Propieta"), q("EDIFICIO = 2 AND COEF1 = 0.125")), 8);
    // The owners of building 3 are outside the filter and must keep their empty coefficient.
    EXPECT_EQ(Contar(dm.Propietarios, q("Propieta"), q("EDIFICIO = 3 AND COEF1 IS NULL")), 2);
}

TEST(ReemplazoDeMontoFijo, ChangesTheChargeInEveryBuildingWhereItMatches)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    carpeta.agregarEdificio(5, q("Cinco"), 2);
    carpeta.agregarEdificio(6, q("Seis"), 2);
    const auto poner = [&dm](double propietario, const char *campo, double monto) {
        CambiarFila(dm.PropietariosLookup, {propietario}, campo, monto);
    };
    // Two owners in different buildings match both the charge number and the amount. The other two
    // match only in part: 5002 has another amount in charge 1, and 6002 has the right amount but
    // in charge 2.
    poner(5001, "MONTOFIJO1", 1500);
    poner(6001, "MONTOFIJO1", 1500);
    poner(5002, "MONTOFIJO1", 1400);
    poner(6002, "MONTOFIJO2", 1500);

    db::Error error;
    ASSERT_TRUE(ReemplazarMontoFijo(dm.Propietarios->database(), 1, 1500, 1600, error)) << error.message.toStdString();
    EXPECT_EQ(Contar(dm.Propietarios, q("Propieta"), q("MONTOFIJO1 = 1600")), 2);
    EXPECT_EQ(Contar(dm.Propietarios, q("Propieta"), q("COD = 5002 AND MONTOFIJO1 = 1400")), 1);
    EXPECT_EQ(Contar(dm.Propietarios, q("Propieta"), q("COD = 6002 AND MONTOFIJO2 = 1500")), 1);

    // A charge number of 5 is refused with false.
    EXPECT_FALSE(ReemplazarMontoFijo(dm.Propietarios->database(), 5, 1500, 1600, error));
}

TEST(TotalesDeSaldos, SumTheBalanceRowsInView)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    AgregarFila(dm.Saldos, {{"PROPIETARI", 9001.0}, {"CUENTA", 0}, {"SALDO_E", 100.5}, {"SALDO_I", 2.25}, {"SALDO_G", 10.0}});
    // Interest and expenses are not set in this row, and an empty amount must add nothing to the
    // totals.
    AgregarFila(dm.Saldos, {{"PROPIETARI", 9001.0}, {"CUENTA", 1}, {"SALDO_E", 50.0}});
    // This row belongs to another owner and is hidden by the filter. If it were counted, its 999
    // would show in the sum.
    AgregarFila(dm.Saldos, {{"PROPIETARI", 9002.0}, {"CUENTA", 0}, {"SALDO_E", 999.0}});
    dm.Saldos->setFilter(q("PROPIETARI = 9001"));
    dm.Saldos->setFiltered(true);
    const TotalesDeSaldos totales = SumarSaldos(*dm.Saldos);
    EXPECT_DOUBLE_EQ(totales.expensas, 150.5);
    EXPECT_DOUBLE_EQ(totales.intereses, 2.25);
    EXPECT_DOUBLE_EQ(totales.gastos, 10.0);
    // 150.5 + 2.25 + 10 = 162.75, where 150.5 is 100.5 from account 0 plus 50 from account 1.
    EXPECT_DOUBLE_EQ(totales.total(), 162.75);
}

// A sum, total or share over rows that could not be read is not made of none of them.
TEST(ReglasDePropietarios, UnaLecturaQueFallaNoDaUnaCifra)
{
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
    carpeta.agregarEdificio(2, q("Dos"), 2);
    db::Table &propietarios = PropietariosDe(dm, 2);
    dm.Saldos->setFilter(q("PROPIETARI = 2001"));
    dm.Saldos->setFiltered(true);
    // Pairs each calculation with the table it reads and the words its message must begin with.
    // The lambdas hold references to this test's tables, so they are only good while it runs.
    const struct {
        const char *tabla;
        const char *comienzo;
        std::function<void()> calcular;
    } casos[] = {
        {"Propieta", "No se pudieron leer los coeficientes de los propietarios: ", [&] { SumarCoeficientes(propietarios); }},
        {"Propieta", "No se pudo leer la cantidad de propietarios: ", [&] { CoeficienteParejo(propietarios); }},
        {"Saldos", "No se pudieron leer los saldos de los propietarios: ", [&] { SumarSaldos(*dm.Saldos); }},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.comienzo);
        // Made anew in each round, so only the table of the current case is out of reach and the
        // previous one is back.
        const TablaQueNoSeLee fuera(dm.Edificios, q(caso.tabla));
        QString mensaje;
        // If the calculation returns a figure, nothing is caught and `mensaje` stays empty,
        // leaving the check below no text to recognise. An exception of another type is not caught
        // here and fails the test.
        try {
            caso.calcular();
        } catch (const FallaDePlanilla &falla) {
            mensaje = falla.mensaje;
        }
        EXPECT_TRUE(DiceQueNoSePudoLeer(mensaje, q(caso.comienzo)));
    }
}
