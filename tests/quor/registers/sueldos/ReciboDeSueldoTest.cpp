/*
 * Follows a pay slip through its life: creation, carrying over from the one before, totals and
 * rounding, pasting lines and deletion. The functions under test take the data module and act on
 * its current rows, so a caretaker is selected first, then a slip is created, and only then are
 * lines added. Adding a line also refreshes the totals of the slip, which is why the tests read
 * them straight afterwards.
 */
#include "quor/registers/reglas/ErrorRegistro.h"
#include "quor/registers/sueldos/ReciboDeSueldo.h"
#include "tests/quor/registers/sueldos/DatosDeSueldos.h"

namespace {

class ReciboDeSueldo : public DatosDeSueldos
{
protected:
    // The base must run first, since it creates the caretaker 1 selected here.
    void SetUp() override
    {
        DatosDeSueldos::SetUp();
        FiltrarSueldos(dm, 1);
    }
    // A first slip numbered 7 for March 2026 with the given lines (concept, units, amount).
    void primerRecibo(std::initializer_list<LineaElegida> lineas)
    {
        CrearRecibo(dm, 7, QStringLiteral("Marzo 2026"), QDate(2026, 3, 10));
        for (const LineaElegida &linea : lineas)
            AgregarLineaRecibo(dm, linea);
    }
};

} // namespace

TEST_F(ReciboDeSueldo, ElPrimerReciboEmpiezaEnCeroYDepositaATreintaDiasDeHoy)
{
    // Without an earlier slip there is no number to continue from, so the result is empty rather
    // than 1.
    EXPECT_FALSE(NumeroReciboSiguiente(dm).has_value());
    EXPECT_EQ(PeriodoPropuesto(QDate(2026, 3, 10)), QStringLiteral("Marzo 2026"));
    CrearRecibo(dm, 7, QStringLiteral("Marzo 2026"), QDate(2026, 3, 10));
    EXPECT_EQ(dm.Sueldos->recordCount(), 1);
    EXPECT_EQ(Valor(dm.Sueldos, "RECIBO_NRO").toInt(), 7);
    EXPECT_EQ(Valor(dm.Sueldos, "ENCARGADO").toInt(), 1);
    EXPECT_EQ(Valor(dm.Sueldos, "EDIFICIO").toInt(), 5);
    EXPECT_DOUBLE_EQ(Valor(dm.Sueldos, "TOTAL_NETO").toDouble(), 0);
    // 10 March plus thirty days is 9 April.
    EXPECT_EQ(Valor(dm.Sueldos, "LEY_17250_FECHA").toDate(), QDate(2026, 4, 9));
    // The place is the administrator's DIRECCION and the day is the last of the period's month,
    // not the 10 March passed in.
    EXPECT_EQ(Valor(dm.Sueldos, "LUGAR_FECHA_PAGO").toString(), QStringLiteral("Buenos Aires, 31/03/2026"));
    EXPECT_TRUE(dm.SueldosD->isEmpty());
}

TEST_F(ReciboDeSueldo, ElReciboNuevoSigueAlAnteriorConSusLineasYSusDatos)
{
    primerRecibo({{1, 30, 1500}, {2, 0, 45.5}});
    ASSERT_TRUE(dm.Sueldos->edit());
    Poner(dm.Sueldos, "FORMA_PAGO", QStringLiteral("Depósito bancario"));
    Poner(dm.Sueldos, "LEY_17250_FECHA", QDate(2026, 4, 5));
    ASSERT_TRUE(dm.Sueldos->post());

    // The earlier number 7 plus one.
    ASSERT_EQ(NumeroReciboSiguiente(dm), 8);
    CrearRecibo(dm, 8, QStringLiteral("Abril 2026"), QDate(2026, 5, 2));
    EXPECT_EQ(dm.Sueldos->recordCount(), 2);
    EXPECT_EQ(Valor(dm.Sueldos, "RECIBO_NRO").toInt(), 8);
    EXPECT_EQ(Valor(dm.Sueldos, "PERIODO").toString(), QStringLiteral("Abril 2026"));
    EXPECT_EQ(Valor(dm.Sueldos, "FORMA_PAGO").toString(), QStringLiteral("Depósito bancario"));
    // The deposit month names the period of the earlier slip, not the new one.
    EXPECT_EQ(Valor(dm.Sueldos, "LEY_17250_MES").toString(), QStringLiteral("Marzo 2026"));
    // Counted from the 5 April of the earlier slip; thirty days after the 2 May passed in would be
    // 1 June.
    EXPECT_EQ(Valor(dm.Sueldos, "LEY_17250_FECHA").toDate(), QDate(2026, 5, 5));
    // Carried over unchanged, so it still shows the end of March on the April slip.
    EXPECT_EQ(Valor(dm.Sueldos, "LUGAR_FECHA_PAGO").toString(), QStringLiteral("Buenos Aires, 31/03/2026"));
    EXPECT_DOUBLE_EQ(Valor(dm.Sueldos, "TOTAL_CON_RET").toDouble(), 1545.5);
    ASSERT_EQ(dm.SueldosD->recordCount(), 2);
    ASSERT_TRUE(dm.SueldosD->first());
    EXPECT_EQ(Valor(dm.SueldosD, "CONCEPTO").toString(), QStringLiteral("SUELDO BASICO"));
    EXPECT_DOUBLE_EQ(Valor(dm.SueldosD, "UNIDADES").toDouble(), 30);
    ASSERT_TRUE(dm.SueldosD->next());
    // The line was given 0 units, and that is stored as null, not as a zero.
    EXPECT_TRUE(Valor(dm.SueldosD, "UNIDADES").isNull());
    EXPECT_DOUBLE_EQ(Valor(dm.SueldosD, "REM_CON_RET").toDouble(), 45.5);
}

TEST_F(ReciboDeSueldo, LaDeduccionPorcentualLlevaCuatroDecimalesYElRedondeoLlegaAlPesoSiguiente)
{
    // The amount of 0 given for concept 3 is replaced by 11 % of 1234.56, that is 135.8016, which
    // leaves a net of 1098.7584. Nothing is cut to cents.
    primerRecibo({{1, 0, 1234.56}, {3, 11, 0}});
    ASSERT_TRUE(dm.SueldosD->locate(QStringLiteral("CODIGO"), {3}));
    EXPECT_DOUBLE_EQ(Valor(dm.SueldosD, "DESCUENTOS").toDouble(), 135.8016);
    EXPECT_DOUBLE_EQ(Valor(dm.Sueldos, "TOTAL_NETO").toDouble(), 1098.7584);

    // With a "REDONDEO" line the net rises to the next whole peso.
    AgregarLineaRecibo(dm, {5, 0, 0});
    ASSERT_TRUE(dm.SueldosD->locate(QStringLiteral("CODIGO"), {5}));
    // 1099 - 1098.7584 = 0.2416, entered as an exempt amount so that it adds to the net without
    // touching the deductions.
    EXPECT_DOUBLE_EQ(Valor(dm.SueldosD, "REM_EXENTAS").toDouble(), 0.2416);
    EXPECT_DOUBLE_EQ(Valor(dm.Sueldos, "TOTAL_NETO").toDouble(), 1099);
    EXPECT_DOUBLE_EQ(Valor(dm.Sueldos, "TOTAL_EXENTAS").toDouble(), 0.2416);
    // The net is also copied to the caretaker's row, whose BRUTO keeps the 1500 of the task's
    // second category.
    EXPECT_DOUBLE_EQ(Valor(dm.Encargados, "NETO").toDouble(), 1099);
    EXPECT_DOUBLE_EQ(Valor(dm.Encargados, "BRUTO").toDouble(), 1500);
}

TEST_F(ReciboDeSueldo, ElRedondeoCompletaElNetoOQuedaEnCero)
{
    struct Caso {
        double remuneracion;
        double redondeo;
        double neto;
    };
    const Caso casos[] = {{1098.76, 0.24, 1099}, {1200, 0, 1200}};
    for (const Caso &caso : casos) {
        SCOPED_TRACE(caso.remuneracion);
        // Each case needs to start from its own single slip number 7, so the one left by the case
        // before is deleted.
        if (!dm.Sueldos->isEmpty())
            BorrarRecibo(dm);
        // The rounding line goes in first, when there is nothing to round. It must be worked out
        // again when the next line arrives: 1098.76 then needs 0.24, and 1200, already whole,
        // needs 0.
        primerRecibo({{5, 0, 0}, {2, 0, caso.remuneracion}});
        ASSERT_TRUE(dm.SueldosD->locate(QStringLiteral("CODIGO"), {5}));
        EXPECT_DOUBLE_EQ(Valor(dm.SueldosD, "REM_EXENTAS").toDouble(), caso.redondeo);
        EXPECT_DOUBLE_EQ(Valor(dm.Sueldos, "TOTAL_NETO").toDouble(), caso.neto);
    }
}

TEST_F(ReciboDeSueldo, SinLineaDeRedondeoElNetoConservaSusCentavos)
{
    primerRecibo({{2, 0, 1098.76}});
    const TotalesRecibo totales = RecalcularRecibo(dm);
    EXPECT_DOUBLE_EQ(totales.neto, 1098.76);
    EXPECT_EQ(totales.lineas, 1);
    EXPECT_EQ(TextoCantidadConceptos(totales.lineas), QStringLiteral("Total: 1 concepto."));
    EXPECT_EQ(TextoCantidadConceptos(3), QStringLiteral("Total: 3 conceptos."));
    // With no lines the caption is empty instead of saying zero.
    EXPECT_EQ(TextoCantidadConceptos(0), QString());
}

TEST_F(ReciboDeSueldo, UnConceptoRepetidoSeRechazaYPegarAgregaSoloLosQueFaltan)
{
    primerRecibo({{1, 30, 1500}, {2, 0, 45.5}});
    try {
        AgregarLineaRecibo(dm, {2, 0, 10});
        FAIL() << "se aceptó un concepto repetido";
    } catch (const ErrorRegistro &e) {
        EXPECT_EQ(e.mensaje(), QStringLiteral("Ya existe el código 0002"));
    }
    // Taken while the first caretaker's slip is current; selecting another caretaker below changes
    // the lines in view.
    const ListaSueldosD copiadas = LineasDelRecibo(dm);
    ASSERT_EQ(copiadas.size(), 2);

    encargado(QStringLiteral("Pérez, Ana"));
    FiltrarSueldos(dm, 2);
    CrearRecibo(dm, 1, QStringLiteral("Marzo 2026"), QDate(2026, 3, 10));
    AgregarLineaRecibo(dm, {2, 0, 99});
    // Of the two copied lines only concept 1 is new here. Concept 2 is skipped, and its 99 is not
    // overwritten by the copied 45.5.
    EXPECT_EQ(PegarLineas(dm, copiadas), 1);
    EXPECT_EQ(dm.SueldosD->recordCount(), 2);
    ASSERT_TRUE(dm.SueldosD->locate(QStringLiteral("CODIGO"), {2}));
    EXPECT_DOUBLE_EQ(Valor(dm.SueldosD, "REM_CON_RET").toDouble(), 99);
}

TEST_F(ReciboDeSueldo, BorrarUnReciboSeLlevaSusLineas)
{
    primerRecibo({{1, 30, 1500}});
    // The new slip takes over the line of slip 7 and becomes the current one, so the deletion
    // below falls on slip 8 and its copy.
    CrearRecibo(dm, 8, QStringLiteral("Abril 2026"), QDate(2026, 4, 10));
    BorrarRecibo(dm);
    EXPECT_EQ(dm.Sueldos->recordCount(), 1);
    EXPECT_EQ(Valor(dm.Sueldos, "RECIBO_NRO").toInt(), 7);
    // Counts over the whole table by SQL, because dm.SueldosD shows just the lines of the current
    // slip and would hide any left behind by the deleted one.
    db::Query lineas(dm.Database1);
    lineas.setSql(QStringLiteral("SELECT COUNT(*) AS N FROM SueldosD"));
    ASSERT_TRUE(lineas.open());
    EXPECT_EQ(lineas.value(QStringLiteral("N")).toInt(), 1);
}
