/*
 * Applies parsed roster lines to the owners of one building and checks what lands in the tables.
 * Rows meet owners by position: the first row goes to the first owner in the filtered view, and
 * surplus rows are appended or ignored according to the mode. Debts follow another path, ending as
 * an entry in CtaCte and a balance in Saldos. Refusals are judged twice, by the message thrown and
 * by reading the tables again to see that they kept their old values. The backup text, its file
 * and the column totals work from the same owners.
 */
#include "quor/registers/coeficientes/ImportacionDeDeudas.h"
#include "quor/registers/coeficientes/ImportacionDePadron.h"
#include "quor/registers/coeficientes/RespaldoDeCoeficientes.h"
#include "quor/registers/coeficientes/TotalesDeCoeficientes.h"

#include "quor/registers/comun/ErrorRegistros.h"
#include "platform/sys/Clock.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

namespace {

// Reads from the row the table stands on, so a findKey or locate has to come first.
QVariant Valor(db::Table *t, const char *campo)
{
    return t->fieldByName(QString::fromLatin1(campo))->value();
}

// Building 5 with ten owners (5001 to 5010); column 1 prorates, column 2 holds fixed amounts.
class Importacion : public ::testing::Test
{
protected:
    // Posts the building's fixed column and turns on the owners' filter before a test body runs,
    // because imports, counts and totals below all work on the filtered view.
    Importacion()
    {
        carpeta.agregarEdificio(5, QStringLiteral("Torre: Sur"), 10);
        dm.Edificios->findKey({5});
        dm.Edificios->edit();
        dm.Edificios->fieldByName(QStringLiteral("COL2_FIJO"))->setValue(true);
        dm.Edificios->post();
        dm.Propietarios->setFilter(QStringLiteral("EDIFICIO = 5"));
        dm.Propietarios->setFiltered(true);
        dm.Propietarios->first();
    }

    // n roster rows: name "Nuevo r", unit "U r", coefficient 1 "r%" and fixed "1.000,50".
    Padron padron(int filas)
    {
        QStringList lineas;
        // Rows count from 1 so that row r meets owner 5000 + r. Row 12 carries "12%", which is
        // stored as 0.12.
        for (int r = 1; r <= filas; ++r)
            lineas << QStringLiteral("Nuevo %1\tU %1\t%1%\t1.000,50").arg(r);
        return LeerPadron(lineas, filas);
    }

    // Counts through the building filter, so an appended owner shows up here only if it was given
    // EDIFICIO 5.
    int propietarios() { return dm.Propietarios->recordCount(); }

    CarpetaDePrueba carpeta;
    // Must stay below carpeta: members are initialised in the order they are declared, and this
    // reference comes from it.
    TDM1 &dm = carpeta.dm();
    // One target for each roster cell, in the order of the cells.
    const QStringList eleccion{QStringLiteral("Nombre"), QStringLiteral("Unidad"), QStringLiteral("COEF1"),
                               QStringLiteral("COEF2")};
};

} // namespace

TEST_F(Importacion, TwelveLinesAgainstTenOwnersInEitherMode)
{
    // The order of the modes matters. Modificar meets ten owners and leaves ten; the second mode
    // then rewrites those ten and appends rows 11 and 12. The other way round, Modificar would
    // already find twelve owners and the counts would not hold.
    for (const auto modo : {ModoImportacion::Modificar, ModoImportacion::ModificarYAgregar}) {
        const ResultadoImportacion resultado = ImportarPadron(dm, padron(12), eleccion, modo);
        EXPECT_TRUE(resultado.completa);
        EXPECT_EQ(resultado.modificados, 10);
        EXPECT_EQ(resultado.agregados, modo == ModoImportacion::Modificar ? 0 : 2);
        EXPECT_EQ(propietarios(), modo == ModoImportacion::Modificar ? 10 : 12);
    }
    ASSERT_TRUE(dm.Propietarios->findKey({5010}));
    EXPECT_EQ(Valor(dm.Propietarios, "NOMBRE").toString(), QStringLiteral("Nuevo 10"));
    // New owners take the codes after the last one, so rows 11 and 12 become 5011 and 5012.
    ASSERT_TRUE(dm.Propietarios->findKey({5012}));
    EXPECT_EQ(Valor(dm.Propietarios, "NOMBRE").toString(), QStringLiteral("Nuevo 12"));
    EXPECT_EQ(Valor(dm.Propietarios, "UNIDAD").toString(), QStringLiteral("U 12"));
    EXPECT_DOUBLE_EQ(Valor(dm.Propietarios, "COEF1").toDouble(), 0.12);
    EXPECT_EQ(Valor(dm.Propietarios, "EDIFICIO").toInt(), 5);
    // Without its filter the balance table can be searched for any owner. A new owner must have a
    // zero balance row for both accounts, 0 and 1.
    dm.Saldos->setFiltered(false);
    for (const int cuenta : {0, 1}) {
        ASSERT_TRUE(dm.Saldos->locate(QStringLiteral("PROPIETARI;CUENTA"), {5012, cuenta}));
        EXPECT_EQ(Valor(dm.Saldos, "EDIFICIO").toInt(), 5);
        EXPECT_DOUBLE_EQ(Valor(dm.Saldos, "SALDO_E").toDouble(), 0);
    }
    // Saldos still stands on the row found last in the loop, which is account 1.
    EXPECT_EQ(Valor(dm.Saldos, "DESCRIPCIO").toString(), QStringLiteral("Expensas extraordinarias"));
}

TEST_F(Importacion, PercentProratesAndADecimalCommaInAFixedColumn)
{
    // The percent sign divides by 100, so 3.5% gives 0.035. In 1.234,50 the point groups thousands
    // and the comma marks the decimals, giving 1234.5.
    ImportarPadron(dm, LeerPadron({QStringLiteral("3.5%\t1.234,50")}, 1), {QStringLiteral("COEF1"), QStringLiteral("COEF2")},
                   ModoImportacion::Modificar);
    ASSERT_TRUE(dm.Propietarios->findKey({5001}));
    EXPECT_DOUBLE_EQ(Valor(dm.Propietarios, "COEF1").toDouble(), 0.035);
    EXPECT_DOUBLE_EQ(Valor(dm.Propietarios, "COEF2").toDouble(), 1234.5);
}

TEST_F(Importacion, AShortRosterRewritesItsRowsLeavesTheRestAndKeepsThePosition)
{
    // Starts on the fourth owner, in the middle of the rows about to be rewritten, so that the COD
    // check further down proves the position is restored.
    dm.Propietarios->findKey({5004});
    std::vector<QString> unidades;
    const ResultadoImportacion resultado = ImportarPadron(dm, padron(8), eleccion, ModoImportacion::ModificarYAgregar,
                                                          [&](const QString &u) { unidades.push_back(u); });
    // Eight rows leave two of the ten owners without data, and that makes the result incomplete.
    // Rows left over do not: twelve rows in Modificar mode still count as complete.
    EXPECT_FALSE(resultado.completa);
    EXPECT_EQ(resultado.modificados, 8);
    EXPECT_EQ(unidades.size(), 8u);
    // The callback runs once for each rewritten owner and receives the unit as the roster gives
    // it, "U 8", not the one stored earlier.
    EXPECT_EQ(unidades.back(), QStringLiteral("U 8"));
    EXPECT_EQ(Valor(dm.Propietarios, "COD").toInt(), 5004);
    EXPECT_FALSE(dm.Propietarios->controlsDisabled());
    ASSERT_TRUE(dm.Propietarios->findKey({5009}));
    EXPECT_EQ(Valor(dm.Propietarios, "NOMBRE").toString(), QStringLiteral("Propietario 9"));
    EXPECT_EQ(propietarios(), 10);
}

TEST_F(Importacion, AnUnreadableCellWritesNothing)
{
    // The first line is good and only the second is unreadable. Owner 5001 keeping its name
    // therefore shows that a late bad cell also cancels the good lines before it.
    const Padron malo = LeerPadron({QStringLiteral("Uno\t0.1"), QStringLiteral("Dos\tabc")}, 2);
    EXPECT_THROW(ImportarPadron(dm, malo, {QStringLiteral("Nombre"), QStringLiteral("COEF1")}, ModoImportacion::Modificar),
                 ErrorRegistros);
    ASSERT_TRUE(dm.Propietarios->findKey({5001}));
    EXPECT_EQ(Valor(dm.Propietarios, "NOMBRE").toString(), QStringLiteral("Propietario 1"));
}

// A roster line that breaks a coefficient's rule (never below zero, no more decimals than the six
// it shows) is refused naming the line, and nothing of the file is written.
TEST_F(Importacion, ALineItsColumnRefusesIsNamedAndNothingIsWritten)
{
    // The expected text quotes the value after conversion, so the cell "-3.5%" is reported as
    // '-0.035'. The name in brackets is the first cell of the refused line.
    const struct {
        const char *celda;
        const char *rechazo;
    } casos[] = {
        {"-5", "Línea 2 del padrón (Dos): COEF1: '-5': el coeficiente no admite valores negativos."},
        {"-0.25", "Línea 2 del padrón (Dos): COEF1: '-0.25': el coeficiente no admite valores negativos."},
        {"-3.5%", "Línea 2 del padrón (Dos): COEF1: '-0.035': el coeficiente no admite valores negativos."},
        {"0.1234567", "Línea 2 del padrón (Dos): COEF1: '0.1234567': el coeficiente lleva como máximo 6 decimales."},
    };
    for (const auto &c : casos) {
        const Padron padron = LeerPadron({QStringLiteral("Uno\t0.1"), QStringLiteral("Dos\t") + QString::fromUtf8(c.celda)}, 2);
        // Stays empty if nothing is thrown, which makes the comparison below fail instead of
        // passing unnoticed.
        QString rechazo;
        try {
            ImportarPadron(dm, padron, {QStringLiteral("Nombre"), QStringLiteral("COEF1")}, ModoImportacion::Modificar);
        } catch (const ErrorRegistros &error) {
            rechazo = error.mensaje();
        }
        EXPECT_EQ(rechazo, QString::fromUtf8(c.rechazo)) << c.celda;
        // Owner 5001 matches the good line and 5002 the refused one; both must be untouched, which
        // also gives the next case the same starting data.
        for (const int cod : {5001, 5002}) {
            ASSERT_TRUE(dm.Propietarios->findKey({cod}));
            EXPECT_EQ(Valor(dm.Propietarios, "NOMBRE").toString(), QStringLiteral("Propietario %1").arg(cod - 5000));
            EXPECT_GE(Valor(dm.Propietarios, "COEF1").toDouble(), 0) << c.celda;
        }
    }
}

TEST_F(Importacion, BackupLineHoldsNineteenFieldsWithAnEmptySurface)
{
    dm.Propietarios->findKey({5002});
    dm.Propietarios->edit();
    dm.Propietarios->fieldByName(QStringLiteral("MAIL"))->setValue(QStringLiteral("a@b.com.ar"));
    dm.Propietarios->fieldByName(QStringLiteral("COEF1"))->setValue(0.0625);
    // COEF1 and COEF10 are the two ends of the coefficients, fields 10 and 19 of the line. Unset
    // fields between them stay as empty text, so each value keeps its place.
    dm.Propietarios->fieldByName(QStringLiteral("COEF10"))->setValue(1500.5);
    dm.Propietarios->post();
    EXPECT_EQ(LineaDeRespaldo(*dm.Propietarios),
              QStringLiteral("Propietario 2\t2\t\t\t\t\t\ta@b.com.ar\t\t0.0625\t\t\t\t\t\t\t\t\t1500.5"));
    EXPECT_EQ(LineaDeRespaldo(*dm.Propietarios).split(QLatin1Char('\t')).size(), 19);
    EXPECT_EQ(LineasDeRespaldo(*dm.Propietarios).size(), 10);
    // The colon and the quotes are dropped from the building's name, as Windows does not accept
    // them in a file name. The time is written from year to second: 4 March 2026, 9:30:05 gives
    // 20260304093005.
    EXPECT_EQ(ArchivoDeRespaldo(QStringLiteral("/q/"), QStringLiteral("Torre: \"Sur\""),
                                QDateTime(QDate(2026, 3, 4), QTime(9, 30, 5))),
              QStringLiteral("/q/Backup/Torre Sur_Coeficientes_20260304093005.txt"));
}

TEST_F(Importacion, ABackupThatCannotBeWrittenIsAnError)
{
    QTemporaryDir dir;
    QFile bloqueo(dir.filePath(QStringLiteral("Backup")));
    bloqueo.open(QIODevice::WriteOnly); // a file where the folder should be
    bloqueo.close();
    EXPECT_THROW(EscribirRespaldo(dir.filePath(QStringLiteral("Backup/x.txt")), {QStringLiteral("a")}), ErrorRegistros);
    // The folder Otra does not exist yet, so the write has to create it.
    EscribirRespaldo(dir.filePath(QStringLiteral("Otra/x.txt")), {QStringLiteral("a\tb")});
    QFile escrito(dir.filePath(QStringLiteral("Otra/x.txt")));
    escrito.open(QIODevice::ReadOnly);
    // The last line also ends in CR LF.
    EXPECT_EQ(escrito.readAll(), QByteArray("a\tb\r\n"));
}

TEST_F(Importacion, ADebtBecomesTheOpeningEntryAndTheBalance)
{
    // Holds the clock at 20 May 2026 while the test runs; the opening entry is dated on the first
    // of that month.
    const sys::Clock::Override hoy(QDateTime(QDate(2026, 5, 20), QTime(10, 0)));
    // One line for each owner. A debt of 0 still produces an entry, which is why ten movements are
    // expected although two lines have an amount.
    QStringList lineas(10, QStringLiteral("0"));
    lineas[0] = QStringLiteral("-150");
    lineas[1] = QStringLiteral("1.234,56");
    EXPECT_TRUE(ImportarDeudas(dm, LeerPadron(lineas, 10), 0, [] { return true; }));

    db::Table &ctaCte = *dm.CtaCte;
    ASSERT_TRUE(ctaCte.locate(QStringLiteral("PROPIETARI"), {5001}));
    EXPECT_EQ(Valor(&ctaCte, "CONCEPTO").toString(), QStringLiteral("Saldo anterior"));
    EXPECT_EQ(Valor(&ctaCte, "FECHA").toDate(), QDate(2026, 5, 1));
    // A negative debt is money in the owner's favour: -150 goes to EXPENSA_H as a positive 150,
    // while the balance and the total keep the sign. A positive one, as 1.234,56 below, goes to
    // EXPENSA_D.
    EXPECT_DOUBLE_EQ(Valor(&ctaCte, "EXPENSA_H").toDouble(), 150);
    EXPECT_DOUBLE_EQ(Valor(&ctaCte, "EXPENSA_S").toDouble(), -150);
    EXPECT_DOUBLE_EQ(Valor(&ctaCte, "TOTAL").toDouble(), -150);
    ASSERT_TRUE(ctaCte.locate(QStringLiteral("PROPIETARI"), {5002}));
    EXPECT_DOUBLE_EQ(Valor(&ctaCte, "EXPENSA_D").toDouble(), 1234.56);
    dm.Saldos->setFiltered(false);
    ASSERT_TRUE(dm.Saldos->locate(QStringLiteral("PROPIETARI;CUENTA"), {5001, 0}));
    EXPECT_DOUBLE_EQ(Valor(dm.Saldos, "SALDO_E").toDouble(), -150);
    EXPECT_DOUBLE_EQ(Valor(dm.Saldos, "SALDO_I").toDouble(), 0);
    EXPECT_EQ(MovimientosDelEdificio(dm, 5), 10);

    // Existing rows: a No keeps them all.
    bool preguntado = false;
    EXPECT_FALSE(ImportarDeudas(dm, LeerPadron(QStringList(10, QStringLiteral("7")), 10), 0, [&] {
        preguntado = true;
        return false;
    }));
    // Tells a refusal by the answer apart from an import that returns false without asking.
    EXPECT_TRUE(preguntado);
    ASSERT_TRUE(ctaCte.locate(QStringLiteral("PROPIETARI"), {5001}));
    EXPECT_DOUBLE_EQ(Valor(&ctaCte, "TOTAL").toDouble(), -150);
    // A Yes replaces them.
    EXPECT_TRUE(ImportarDeudas(dm, LeerPadron(QStringList(10, QStringLiteral("7")), 10), 0, [] { return true; }));
    // Ten and not twenty, because the old entries are removed and not added to.
    EXPECT_EQ(MovimientosDelEdificio(dm, 5), 10);
}

TEST(TotalesDeCoeficientes, TextsOfProrationAndFixedColumns)
{
    // Prorated totals are rounded to five decimals, so 0.99999999 reads 1.00000. Fixed ones have
    // two decimals and a comma for thousands.
    EXPECT_EQ(TextoDeTotal(0.99999999, false), QStringLiteral("1.00000"));
    EXPECT_EQ(TextoDeTotal(0.3333333, false), QStringLiteral("0.33333"));
    EXPECT_EQ(TextoDeTotal(12345.678, true), QStringLiteral("12,345.68"));
}

TEST_F(Importacion, TotalsSumEveryOwnerInView)
{
    ImportarPadron(dm, padron(10), eleccion, ModoImportacion::Modificar);
    const QList<double> totales = TotalesDeCoeficientes(*dm.Propietarios);
    // The percentages 1 to 10 add up to 55%, or 0.55, and ten amounts of 1000.5 make 10005. The
    // tolerances absorb the rounding of adding doubles; the third column was never written and is
    // exactly 0.
    EXPECT_NEAR(totales.at(0), 0.55, 1e-12);
    EXPECT_NEAR(totales.at(1), 10005, 1e-9);
    EXPECT_EQ(totales.at(2), 0);
}

// A debt no amount of the books holds (1,500,000,000) is refused with its line and column, and no
// debt of the roster is written: no opening entry with empty amounts, no balance of 0.
TEST_F(Importacion, UnaDeudaQueNingunImporteGuardaNoSeImporta)
{
    QStringList lineas(10, QStringLiteral("100"));
    lineas[1] = QStringLiteral("1500000000");
    QString rechazo;
    try {
        ImportarDeudas(dm, LeerPadron(lineas, 10), 0, [] { return true; });
    } catch (const ErrorRegistros &error) {
        rechazo = error.mensaje();
    }
    // With a single cell in each line, the debt itself is the first cell and appears in the
    // brackets where a name would be.
    EXPECT_EQ(rechazo, QStringLiteral("Línea 2 del padrón (1500000000): EXPENSA_D: '1500000000': un importe va de "
                                      "-999,999,999.99 a 999,999,999.99. No se importó ninguna deuda."));
    EXPECT_EQ(MovimientosDelEdificio(dm, 5), 0);
    dm.Saldos->setFiltered(false);
    ASSERT_TRUE(dm.Saldos->locate(QStringLiteral("PROPIETARI;CUENTA"), {5001, 0}));
    EXPECT_NE(Valor(dm.Saldos, "SALDO_E").toDouble(), 100);
}
