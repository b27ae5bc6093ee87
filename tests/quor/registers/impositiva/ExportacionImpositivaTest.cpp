/*
 * Checks the two exports made from a building's expenses: the fixed-width unit records and the
 * tab-separated spreadsheet. The fixture stores owners, occupants, sheets and expense rows, and
 * marzo() picks the sheets due in March, which the tests pass on whole or narrowed to one account.
 * RegistrosRG3465 reports trouble inside its result, next to the lines, while HojaDeExpensas
 * throws FallaDePlanilla. The expected figures all derive from the rows the constructor adds, so a
 * change there shifts several tests.
 */
#include "quor/registers/impositiva/ExportacionImpositiva.h"
#include "quor/registers/impositiva/HojasInformadas.h"
#include "quor/registers/ocupantes/FichaDeOcupante.h"

#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/CarpetaDePrueba.h"
#include "tests/support/LecturasQueFallanDesde.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// Callers put the table in append or edit first and post afterwards. A refused field ends this
// function alone: the ASSERT returns from here and the caller goes on.
void Poner(db::Table &t, std::initializer_list<std::pair<const char *, QVariant>> valores)
{
    for (const auto &[campo, valor] : valores)
        ASSERT_TRUE(t.fieldByName(QString::fromLatin1(campo))->setValue(valor)) << campo;
}

// Building 5 (type 2) with owners 5001 to 5004 in March 2026: two ordinary sheets and one
// extraordinary sheet due in March, one ordinary sheet due in April.
class Impositiva : public ::testing::Test
{
protected:
    Impositiva()
    {
        carpeta.agregarEdificio(5, QStringLiteral("Torre"), 4);
        dm.Edificios->findKey({5});
        dm.Edificios->edit();
        Poner(*dm.Edificios, {{"TIPO", 2}});
        dm.Edificios->post();
        // The walk below must meet building 5's owners alone: i takes one value of cubiertas per
        // row, so the array needs as many values as the filter leaves owners.
        dm.Propietarios->setFilter(QStringLiteral("EDIFICIO = 5"));
        dm.Propietarios->setFiltered(true);
        // Covered surfaces: above 100, exactly 100, above 100 with expenses of exactly 2000, above 100.
        const double cubiertas[] = {150, 100, 120, 130};
        int i = 0;
        for (dm.Propietarios->first(); !dm.Propietarios->eof(); dm.Propietarios->next(), ++i) {
            dm.Propietarios->edit();
            Poner(*dm.Propietarios, {{"SUPERFICIE", 200.0}, {"SUPERFICIE_CUBIERTA", cubiertas[i]}, {"DIRECCION", QStringLiteral("Calle 1")}});
            dm.Propietarios->post();
            // Works on the current owner, so it comes before next(). The export looks each
            // qualifying unit up among the occupants and stops at one that is not there.
            AbrirFichaDeOcupante(dm);
        }
        hoja(1, 0, "Marzo 2026", QDate(2026, 3, 15));
        hoja(2, 0, "Marzo 2026 bis", QDate(2026, 3, 20));
        // Number 1 is used twice, so a sheet is known by its number and account together.
        hoja(1, 1, "Marzo 2026", QDate(2026, 3, 10));
        hoja(3, 0, "Abril 2026", QDate(2026, 4, 15));
        // The amounts sit around the limit of 2000. Owner 5001 reaches 2000.12505 and 5004 reaches
        // 2100 once the extraordinary sheet is added; without it they stay at 1900.12505 and 1500.
        // Owner 5003 has exactly 2000, and 5002 passes with 9000 but has just 100 m2 covered.
        fila(1, 0, 5001, 1500.125, 1000, QDate(2026, 3, 15));
        fila(2, 0, 5001, 400.00005, 0, QDate(2026, 3, 20));
        fila(1, 1, 5001, 100, 100, QDate(2026, 3, 10));
        fila(1, 0, 5002, 9000, 0, QDate(2026, 3, 15));
        fila(1, 0, 5003, 2000, 0, QDate(2026, 3, 15));
        fila(2, 0, 5004, 1500, 10, QDate(2026, 3, 20));
        fila(1, 1, 5004, 600, 0, QDate(2026, 3, 10));
        fila(3, 0, 5002, 7000, 0, QDate(2026, 4, 15));
        // The file is local to the constructor, so it is closed and its text flushed before a test
        // hands DirDatos to the export.
        QFile paises(DirDatos + QStringLiteral("/Paises.dat"));
        paises.open(QIODevice::WriteOnly);
        paises.write("200 ARGENTINA\r\n");
    }

    void hoja(int planilla, int cuenta, const char *periodo, const QDate &vence)
    {
        dm.CtaEdificio->append();
        Poner(*dm.CtaEdificio, {{"EDIFICIO", 5}, {"PLANILLA", planilla}, {"CUENTA", cuenta}, {"DESCRIPCIO", QString::fromUtf8(periodo)},
                                {"NOMBRE", cuenta ? QStringLiteral("Expensas extraordinarias") : QStringLiteral("Expensas comunes")},
                                {"FECHA", vence.addDays(-10)}, {"VENCE", vence}});
        ASSERT_TRUE(dm.CtaEdificio->post());
    }

    void fila(int planilla, int cuenta, int propietario, double expensas, double pagos, const QDate &vence)
    {
        dm.Liquidacion->append();
        // NUMERO and TIPOCUENTA must repeat the PLANILLA and CUENTA given to hoja(), which is what
        // ties the row to its sheet. The unit is the owner code without its thousands: 5001 gives
        // "1".
        Poner(*dm.Liquidacion, {{"EDIFICIO", 5}, {"NUMERO", planilla}, {"TIPOCUENTA", cuenta}, {"PROPIETARI", propietario},
                                {"UNIDAD", QString::number(propietario % 1000)}, {"NOMBREPRO", QStringLiteral("P%1").arg(propietario)},
                                {"VENCE", vence}, {"TOTAL_EXPE", expensas}, {"PAGOS", pagos}});
        ASSERT_TRUE(dm.Liquidacion->post());
    }

    QList<HojaInformada> marzo() { return HojasDelEdificio(dm, 5, QStringLiteral("VENCE"), QDate(2026, 3, 1), QDate(2026, 3, 31)); }

    // Must stay declared before dm: members are initialised in this order, and dm refers to what
    // carpeta holds.
    CarpetaDePrueba carpeta;
    TDM1 &dm = carpeta.dm();
};

} // namespace

TEST_F(Impositiva, APeriodListsTheSheetsDueInItsMonth)
{
    const auto mes = MesDelPeriodo(dm, 5, QStringLiteral("Marzo 2026"));
    ASSERT_TRUE(mes);
    EXPECT_EQ(mes->first, QDate(2026, 3, 1));
    EXPECT_EQ(mes->second, QDate(2026, 3, 31));
    const QList<HojaInformada> hojas = marzo();
    ASSERT_EQ(hojas.size(), 3);
    EXPECT_EQ(hojas.at(0).periodo, QStringLiteral("Marzo 2026"));
    // The extraordinary sheet comes second although it is due first, on the 10th: the expected
    // order is by sheet number and then account, not by due date.
    EXPECT_EQ(hojas.at(1).cuenta, 1);
    EXPECT_EQ(hojas.at(2).planilla, 2);
    // The periods listed do not come from the sheets added above. "Enero 2026" is listed but none
    // of those sheets bears it, so no month can be worked out for it.
    EXPECT_EQ(PeriodosDelEdificio(dm, 5), std::optional{QStringList{QStringLiteral("Enero 2026")}});
    EXPECT_FALSE(MesDelPeriodo(dm, 5, QStringLiteral("Enero 2026")));
}

TEST_F(Impositiva, EachQualifyingUnitOnceWithItsSumsOverEveryAccount)
{
    // Leaves the cursor on an owner the export skips, so that the check on COD below shows that
    // the export puts it back.
    dm.Propietarios->findKey({5003});
    const RegistrosImpositivos registros = RegistrosRG3465(dm, 5, marzo(), QDate(2026, 3, 1), QDate(2026, 3, 31), DirDatos);
    ASSERT_FALSE(registros.error) << registros.error->toStdString();
    ASSERT_EQ(registros.lineas.size(), 2) << "5001 and 5004 once each; 5002 has 100 m2 covered, 5003 exactly $2000";
    const QString &primera = registros.lineas.at(0);
    // From position 386 come total surface (8 digits), covered surface (8), payments (10) and
    // expenses (10), in hundredths without a point: 200 m2 is 00020000, and 2000.12505 is cut to
    // 0000200012.
    EXPECT_EQ(primera.size(), 615);
    // 5001: expenses 1500.125 + 400.00005 + 100, payments 1000 + 100; fractions of a cent cut.
    EXPECT_EQ(primera.mid(106 + 139 + 2 + 139, 36), QStringLiteral("00020000") + QStringLiteral("00015000")
                                                        + QStringLiteral("0000110000") + QStringLiteral("0000200012"));
    // The alternative street falls back to the property's.
    EXPECT_EQ(primera.mid(106 + 139 + 2, 30).trimmed(), QStringLiteral("Calle 1"));
    // Skips the surfaces (16) and the payments (10) to reach the expenses of 5004: 1500 + 600 =
    // 2100.00.
    EXPECT_EQ(registros.lineas.at(1).mid(106 + 139 + 2 + 139 + 16 + 10, 10), QStringLiteral("0000210000"));
    EXPECT_EQ(dm.Propietarios->fieldByName(QStringLiteral("COD"))->asInteger(), 5003);
    EXPECT_EQ(AvisoDeRegistros(2), QStringLiteral("Se exportaron 2 registros."));
}

TEST_F(Impositiva, AnExtraordinarySheetAloneWritesNothing)
{
    QList<HojaInformada> soloExtraordinaria;
    for (const HojaInformada &h : marzo())
        if (h.cuenta == 1)
            soloExtraordinaria << h;
    // With this sheet alone 5001 adds up to 100 and 5004 to 600, both under the limit.
    EXPECT_TRUE(RegistrosRG3465(dm, 5, soloExtraordinaria, QDate(2026, 3, 1), QDate(2026, 3, 31), DirDatos).lineas.isEmpty());
    EXPECT_EQ(AvisoDeRegistros(0), QStringLiteral("No se exportaron datos porque no hay unidades que tengan\rmás de 100 m2 y expensas superiores a $2000."));
}

TEST_F(Impositiva, AUnitWithoutOccupantStopsTheExportKeepingWhatCameBefore)
{
    ASSERT_TRUE(dm.Ocupantes->locate(QStringLiteral("ID"), {5004}));
    ASSERT_TRUE(dm.Ocupantes->deleteRecord());
    const RegistrosImpositivos registros = RegistrosRG3465(dm, 5, marzo(), QDate(2026, 3, 1), QDate(2026, 3, 31), DirDatos);
    ASSERT_TRUE(registros.error);
    EXPECT_EQ(*registros.error, QStringLiteral("No se encuentra la unidad 5004 entre los ocupantes cargados."));
    // The line of 5001, written before the stop at 5004, stays next to the error; a failed read,
    // tested further down, leaves no lines.
    EXPECT_EQ(registros.lineas.size(), 1);
}

TEST_F(Impositiva, TheSpreadsheetMatchesRowsByOwnerCode)
{
    QList<HojaInformada> ordinarias;
    for (const HojaInformada &h : marzo())
        if (h.cuenta == 0)
            ordinarias << h;
    // Each sheet is a column and a missing row an empty cell. Sheet 2 holds just 5001 and 5004, so
    // matching by position would put the 1500 of 5004 beside 5002. No limit applies here, and
    // decimals are kept whole, with a comma.
    EXPECT_EQ(HojaDeExpensas(dm, 5, ordinarias),
              (QStringList{QStringLiteral("Código\tUnidad\tNombre\tMarzo 2026\tMarzo 2026 bis"),
                           QStringLiteral("5001\t1\tP5001\t1500,125\t400,00005"),
                           QStringLiteral("5002\t2\tP5002\t9000\t"),
                           QStringLiteral("5003\t3\tP5003\t2000\t"),
                           QStringLiteral("5004\t4\tP5004\t\t1500")}));
}

// Expenses that could not all be read export nothing: the unit records and the spreadsheet are
// whole or not written, the failure told, never a file of part of the units or of the sheets.
TEST_F(Impositiva, ExpensesThatCouldNotAllBeReadExportNothing)
{
    const QList<HojaInformada> hojas = marzo();
    QList<HojaInformada> ordinarias;
    for (const HojaInformada &h : hojas)
        if (h.cuenta == 0)
            ordinarias << h;
    // The second unit's expenses, or the second sheet's, are the read that fails.
    {
        // The second read belongs to 5003, as the message below shows: 5002 is dropped for its 100
        // m2 before its expenses are read.
        const LecturasQueFallanDesde falla(*dm.Database1, db::Database::FailurePoint::QueryRead, 2);
        const RegistrosImpositivos registros = RegistrosRG3465(dm, 5, hojas, QDate(2026, 3, 1), QDate(2026, 3, 31), DirDatos);
        EXPECT_TRUE(falla.fallo());
        // Tells a failed read from a missing occupant, which also sets error. The line of 5001,
        // read without trouble, must be gone too.
        EXPECT_FALSE(registros.leidos);
        EXPECT_TRUE(registros.lineas.isEmpty());
        ASSERT_TRUE(registros.error);
        EXPECT_TRUE(registros.error->startsWith(QStringLiteral("No se pudieron leer las liquidaciones del propietario 5003: "))) << registros.error->toStdString();
    }
    try {
        // Here the reads go by sheet, so the second one is "Marzo 2026 bis". Without an exception
        // the call would return and reach ADD_FAILURE.
        const LecturasQueFallanDesde falla(*dm.Database1, db::Database::FailurePoint::QueryRead, 2);
        HojaDeExpensas(dm, 5, ordinarias);
        ADD_FAILURE() << "a spreadsheet of part of the sheets was made";
    } catch (const FallaDePlanilla &falla) {
        EXPECT_TRUE(falla.mensaje.startsWith(QStringLiteral("No se pudo leer la planilla Marzo 2026 bis: ")))
            << falla.mensaje.toStdString();
    }
}
