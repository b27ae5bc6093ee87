/*
 * Checks the rules for pay concepts: how a number becomes a code, when a number may be given or
 * changed, and how units turn into an amount. The first two tests work on the concepts the fixture
 * has stored, and one of them puts a concept on a slip to make it count as used. The last is pure
 * arithmetic on concepts that are never saved.
 */
#include "quor/registers/reglas/ErrorRegistro.h"
#include "quor/registers/sueldos/ReciboDeSueldo.h"
#include "tests/quor/registers/sueldos/DatosDeSueldos.h"

using Conceptos = DatosDeSueldos;

TEST_F(Conceptos, ElCodigoLlevaCuatroDigitosYUnNumeroRepetidoSeRechaza)
{
    EXPECT_EQ(CodigoConcepto(10), QStringLiteral("0010"));
    EXPECT_EQ(CodigoConcepto(1234), QStringLiteral("1234"));
    concepto({1000, QStringLiteral("Premio"), 1, 250, 2, true, false});
    ASSERT_TRUE(dm.SueldosConceptos->locate(QStringLiteral("ID"), {1000}));
    EXPECT_EQ(Valor(dm.SueldosConceptos, "CODIGO").toString(), QStringLiteral("1000"));
    try {
        // The fixture already holds concept 2 under another name, so the number alone causes the
        // refusal.
        concepto({2, QStringLiteral("Otro"), 0, 0, 1, false, false});
        FAIL() << "se aceptó un número repetido";
    } catch (const ErrorRegistro &e) {
        EXPECT_EQ(e.mensaje(), QStringLiteral("Ya existe un concepto con ese código"));
    }
}

TEST_F(Conceptos, ElNumeroDeUnConceptoEnUsoNoCambia)
{
    // The slip needs a caretaker selected first; its line then puts concept 2 in use.
    FiltrarSueldos(dm, 1);
    CrearRecibo(dm, 1, QStringLiteral("Marzo 2026"), QDate(2026, 3, 10));
    AgregarLineaRecibo(dm, {2, 0, 10});
    ASSERT_TRUE(dm.SueldosConceptos->locate(QStringLiteral("ID"), {2}));
    DatosConcepto datos = ConceptoActual(dm);
    datos.numero = 20;
    EXPECT_THROW(ModificarConcepto(dm, datos), ErrorRegistro);
    // The refused change must leave the concept under its old number.
    EXPECT_FALSE(dm.SueldosConceptos->lookup(QStringLiteral("ID"), {2}, QStringLiteral("ID")).isNull());

    // A concept no slip uses moves with both its number and its code.
    ASSERT_TRUE(dm.SueldosConceptos->locate(QStringLiteral("ID"), {4}));
    datos = ConceptoActual(dm);
    datos.numero = 40;
    ModificarConcepto(dm, datos);
    EXPECT_EQ(dm.SueldosConceptos->lookup(QStringLiteral("ID"), {40}, QStringLiteral("CODIGO")).toString(),
              QStringLiteral("0040"));
}

TEST_F(Conceptos, ElSueldoBasicoEsLaParteDelBrutoPorLosDiasTrabajados)
{
    const DatosConcepto basico{1, QStringLiteral("Sueldo Basico"), 0, 0, 1, false, false};
    const DatosConcepto porUnidad{2, QStringLiteral("Horas extra"), 0, 12.5, 1, false, false};
    const DatosConcepto fijo{4, QStringLiteral("Viáticos"), 0, 80, 2, true, false};
    struct Caso {
        DatosConcepto concepto;
        double unidades;
        double importe;
    };
    // With a gross of 1500, 15 days of basic pay give 1500 / 30 * 15 = 750, and 0 units mean the
    // full 1500. Four units at 12.5 give 50, while the fixed concept stays at 80 whatever the
    // units.
    const Caso casos[] = {{basico, 15, 750}, {basico, 0, 1500}, {porUnidad, 4, 50}, {fijo, 4, 80}};
    for (const Caso &caso : casos)
        EXPECT_DOUBLE_EQ(ImportePorUnidades(caso.concepto, caso.unidades, 1500), caso.importe)
            << caso.concepto.concepto.toStdString();
}
