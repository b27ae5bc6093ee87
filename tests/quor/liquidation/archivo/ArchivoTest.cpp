/*
 * Checks that old sheets, their lines, liquidation rows and vouchers move to the archive tables by
 * date, that a failed run moves nothing, and that new numbers continue above the archived ones. It
 * also switches the data module to the archive tables and back. The fixture prepares one sheet on
 * each side of the limit 2025-01-01 plus an archived row that shares a key with the live one.
 * Results are mostly read as row counts in SQL, which do not depend on the filters of the dm
 * tables.
 */
#include "quor/liquidation/archivo/ArchivoDeGastos.h"
#include "quor/liquidation/archivo/ArchivoDePlanillas.h"
#include "quor/liquidation/archivo/ModoHistorico.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/liquidation/PlanillaDePrueba.h"

#include "platform/db/storage/Database.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Each test starts with two live sheets, four lines and four liquidation rows, so the expected
// counts below are all derived from these and the two rows already archived.
class Archivo : public PlanillaDePrueba
{
protected:
    Archivo()
    {
        // Sheet 1 of 2023 and sheet 2 of 2026, each with two lines and two liquidation rows dated
        // like the sheet; the archive already holds sheet 2's key from an earlier run.
        hoja(1, 0, {{q("FECHA"), QDate(2023, 5, 1)}});
        hoja(2, 0, {{q("FECHA"), QDate(2026, 3, 1)}});
        for (int planilla : {1, 2}) {
            linea(planilla, 1, 5, 10);
            linea(planilla, 1, 10, 20);
            for (double propietario : {5001.0, 5002.0})
                Agregar(dm.Liquidacion, {{q("EDIFICIO"), 5}, {q("NUMERO"), planilla}, {q("TIPOCUENTA"), 0},
                                         {q("PROPIETARI"), propietario},
                                         {q("FECHA"), planilla == 1 ? QDate(2023, 5, 2) : QDate(2026, 3, 2)}});
        }
        // These rows repeat the key of live sheet 2 and of its first line, rubro 1 item 5. A run
        // that deleted live rows merely because their key exists in the archive would lose sheet
        // 2. No liquidation row is archived here.
        EXPECT_TRUE(dm.Database1->execute(
            q("INSERT INTO CtaEdificioOld (EDIFICIO, PLANILLA, CUENTA, FECHA) VALUES (5, 2, 0, '2020-01-01')")));
        EXPECT_TRUE(dm.Database1->execute(
            q("INSERT INTO PlanillasOld (EDIFICIO, NUMERO, TIPOCUENTA, RUBRO, ITEM) VALUES (5, 2, 0, 1, 5)")));
    }

    // The condition is pasted into the statement as it stands, and the default "1 = 1" counts the
    // whole table.
    int filas(const char *tabla, const char *donde = "1 = 1")
    {
        return dm.Database1->scalar(q("SELECT COUNT(*) FROM %1 WHERE %2").arg(q(tabla), q(donde)))->toInt();
    }

    // Every row of the four tables of a sheet archive, to compare before and after.
    QList<int> conteos()
    {
        // The counts keep the order of this list, so two results compare table by table. They show
        // rows gained or lost, not a change inside a row.
        QList<int> c;
        for (const char *t : {"CtaEdificio", "Planillas", "Liquidacion", "CtaEdificioOld", "PlanillasOld", "LiquidacionOld"})
            c << filas(t);
        return c;
    }
};

// Sheet 1, dated 2023-05-01, lies before the limit and sheet 2, dated 2026-03-01, after it. Only
// sheet 1's definition, two lines and two liquidation rows may move.
TEST_F(Archivo, MueveLasPlanillasAntiguasYDejaCadaFilaVivaQueNoMovio)
{
    const ArchivoDePlanillas hecho = ArchivarPlanillas(dm, QDate(2025, 1, 1));
    EXPECT_EQ(hecho.definiciones, 1);
    EXPECT_EQ(hecho.planillas, 2);
    EXPECT_EQ(hecho.liquidaciones, 2);
    EXPECT_TRUE(hecho.compactacion.isEmpty()) << hecho.compactacion.toStdString();

    // Sheet 2 stays whole although its key was archived before.
    EXPECT_EQ(filas("CtaEdificio"), 1);
    EXPECT_EQ(filas("CtaEdificio", "PLANILLA = 2"), 1);
    EXPECT_EQ(filas("Planillas", "NUMERO = 2"), 2);
    EXPECT_EQ(filas("Planillas", "NUMERO = 1"), 0);
    EXPECT_EQ(filas("Liquidacion", "NUMERO = 2"), 2);
    EXPECT_EQ(filas("Liquidacion", "NUMERO = 1"), 0);
    // One row was there from the start for sheet 2 and the other is sheet 1, just moved.
    EXPECT_EQ(filas("CtaEdificioOld"), 2);
    EXPECT_EQ(filas("PlanillasOld", "NUMERO = 1"), 2);
    EXPECT_EQ(filas("LiquidacionOld"), 2);
    // The data module's table must be open again when the run ends, because the rest of the
    // program works through it.
    EXPECT_TRUE(dm.CtaEdificio->isOpen());
}

TEST_F(Archivo, LasLiquidacionesSeEligenPorSuPropiaFecha)
{
    // A liquidation row of sheet 2 dated before the limit goes; its sheet stays.
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE Liquidacion SET FECHA = '2024-12-31' WHERE NUMERO = 2 AND PROPIETARI = 5002")));
    const ArchivoDePlanillas hecho = ArchivarPlanillas(dm, QDate(2025, 1, 1));
    // Two rows belong to sheet 1 and the third is owner 5002's row of sheet 2, now dated
    // 2024-12-31. Owner 5001's row of 2026-03-02 is the one that remains.
    EXPECT_EQ(hecho.liquidaciones, 3);
    EXPECT_EQ(filas("Liquidacion"), 1);
    EXPECT_EQ(filas("CtaEdificio", "PLANILLA = 2"), 1);
}

TEST_F(Archivo, UnaFallaEnMitadDeLaCorridaDejaTodoComoEstaba)
{
    const QList<int> antes = conteos();
    // The progress callback doubles as the point of failure: it throws when the run announces the
    // lines. The exception has to reach the caller and the six counts have to match those taken
    // before.
    EXPECT_THROW(ArchivarPlanillas(dm, QDate(2025, 1, 1),
                                   [](const QString &estado) {
                                       if (estado == q("Archivando planillas..."))
                                           throw FallaDePlanilla{q("Falla de prueba")};
                                   }),
                 FallaDePlanilla);
    EXPECT_EQ(conteos(), antes);

    // A commit that fails undoes every move as well.
    dm.Database1->setFailureHook([](db::Database::FailurePoint p) { return p == db::Database::FailurePoint::Commit; });
    // With the hook refusing the commit, all the moves have been made but none confirmed, so this
    // covers the last moment at which the run can fail.
    EXPECT_THROW(ArchivarPlanillas(dm, QDate(2025, 1, 1)), FallaDePlanilla);
    dm.Database1->setFailureHook(nullptr);
    EXPECT_EQ(conteos(), antes);
}

TEST_F(Archivo, LasPlanillasYLosComprobantesNuevosSeNumeranSobreLosArchivados)
{
    // The highest archived numbers are sheet 40 in account 0, sheet 90 in account 1 and voucher
    // 77. The live sheets are only 1 and 2, so numbering from live rows alone would give 3.
    ASSERT_TRUE(dm.Database1->execute(
        q("INSERT INTO CtaEdificioOld (EDIFICIO, PLANILLA, CUENTA, FECHA) VALUES (5, 40, 0, '2020-01-01')")));
    ASSERT_TRUE(dm.Database1->execute(q("INSERT INTO CtaEdificioOld (EDIFICIO, PLANILLA, CUENTA) VALUES (5, 90, 1)")));
    ASSERT_TRUE(dm.Database1->execute(q("INSERT INTO GastosOld (REF, EDIFICIO) VALUES (77, 5)")));

    // These two settings tell the numbering which building and account to look in. The test never
    // sets PLANILLA itself, so the 41 found below was supplied while the row was appended or
    // posted.
    dm.NumeracionEdificio = q("5");
    dm.NumeracionCuenta = q("0");
    ASSERT_TRUE(dm.CtaEdificio->append());
    dm.CtaEdificio->fieldByName(q("EDIFICIO"))->setValue(5);
    dm.CtaEdificio->fieldByName(q("CUENTA"))->setValue(0);
    ASSERT_TRUE(dm.CtaEdificio->post()) << dm.CtaEdificio->lastError().message.toStdString();
    EXPECT_EQ(filas("CtaEdificio", "PLANILLA = 41"), 1); // account 1's 90 is another scope

    ASSERT_TRUE(dm.Gastos->append());
    dm.Gastos->fieldByName(q("EDIFICIO"))->setValue(5);
    ASSERT_TRUE(dm.Gastos->post()) << dm.Gastos->lastError().message.toStdString();
    // There is no live voucher before this one, so 78 can only come from the archived 77.
    EXPECT_EQ(filas("Gastos", "REF = 78"), 1);
}

TEST_F(Archivo, LosComprobantesAntiguosPasanAlArchivoYLosDemasQuedan)
{
    for (const QDate &fecha : {QDate(2022, 1, 1), QDate(2022, 6, 1), QDate(2026, 1, 1)}) {
        ASSERT_TRUE(dm.Gastos->append());
        dm.Gastos->fieldByName(q("EDIFICIO"))->setValue(5);
        dm.Gastos->fieldByName(q("FECHA"))->setValue(fecha);
        ASSERT_TRUE(dm.Gastos->post());
    }
    // REF 3 is also the number of the third live voucher, the one of 2026. That voucher is after
    // the limit and must stay live, while the two of 2022 move.
    ASSERT_TRUE(dm.Database1->execute(q("INSERT INTO GastosOld (REF, EDIFICIO) VALUES (3, 5)")));
    EXPECT_EQ(ContarGastosAntiguos(dm, QDate(2025, 1, 1)), 2);
    const ArchivoDeGastos hecho = ArchivarGastos(dm, QDate(2025, 1, 1));
    EXPECT_EQ(hecho.comprobantes, 2);
    EXPECT_EQ(filas("Gastos"), 1);
    // Two vouchers moved and one was inserted by hand.
    EXPECT_EQ(filas("GastosOld"), 3);
    EXPECT_EQ(ContarGastosAntiguos(dm, QDate(2025, 1, 1)), 0);
}

// Archiving first puts sheet 1 beside the archived sheet 2, so the history has two definitions and
// the live table one. The two counts tell which table is on show.
TEST_F(Archivo, ElModoHistoricoMuestraLosArchivosYVuelve)
{
    ArchivarPlanillas(dm, QDate(2025, 1, 1));
    bool avisado = false;
    // The callback holds a reference to a local variable, so it is cleared at the end of the test;
    // otherwise a later change of mode would write to a variable that is gone.
    ModoHistorico::alCambiar([&](bool historico) { avisado = historico; });
    EXPECT_TRUE(ModoHistorico::cambiar(dm).isEmpty());
    EXPECT_TRUE(ModoHistorico::activo());
    EXPECT_TRUE(avisado);
    // Without this, a filter left on the table could hide one of the two archived sheets from the
    // count.
    dm.CtaEdificio->setFiltered(false);
    EXPECT_EQ(dm.CtaEdificio->recordCount(), 2);
    EXPECT_TRUE(dm.CtaEdificio->locate(q("PLANILLA"), {1}));

    EXPECT_TRUE(ModoHistorico::cambiar(dm).isEmpty());
    EXPECT_FALSE(ModoHistorico::activo());
    EXPECT_FALSE(avisado);
    EXPECT_EQ(dm.CtaEdificio->recordCount(), 1);
    ModoHistorico::alCambiar({});
}

TEST_F(Archivo, SinLosArchivosElModoHistoricoAvisaYNoCambia)
{
    struct Caso {
        const char *tabla, *aviso;
    };
    // The loop does not put a dropped table back, so on the third pass all three have been dropped
    // and the notice must begin with the one dropped last. Each time the mode stays off and the
    // data module stays on the live table.
    for (const Caso &c : {Caso{"CtaEdificioOld", "No se encontró el archivo de definiciones de expensas históricas\r(CtaEdificioOld.db)"},
                          Caso{"PlanillasOld", "No se encontró el archivo de planillas históricas\r(PlanillasOld.db)"},
                          Caso{"LiquidacionOld", "No se encontró el archivo de liquidaciones históricas\r(LiquidacionOld.db)"}}) {
        ASSERT_TRUE(dm.Database1->dropTable(q(c.tabla)));
        const QString aviso = ModoHistorico::cambiar(dm);
        EXPECT_TRUE(aviso.startsWith(q(c.aviso))) << aviso.toStdString();
        EXPECT_FALSE(ModoHistorico::activo());
        EXPECT_EQ(dm.CtaEdificio->tableName().compare(q("CtaEdificio.DB"), Qt::CaseInsensitive), 0);
    }
    // Archiving makes them again.
    EXPECT_EQ(ArchivarPlanillas(dm, QDate(2025, 1, 1)).definiciones, 1);
    // The archived row of sheet 2 went with the dropped table, so only sheet 1, moved just now, is
    // left.
    EXPECT_EQ(filas("CtaEdificioOld"), 1);
}

} // namespace
