/*
 * Checks the arithmetic that lays out the proration sheets, without opening tables or rendering
 * pages. The narrow layout is asked for column positions in pixels, while the wide one moves and
 * hides the elements of a band that the test itself builds. Two smaller tests cover the
 * administrator's tax line and the page settings. Expected values come from tables of worked
 * cases. The page settings travel through global strings, so the test that fills them empties them
 * again at its end.
 */
#include "quor/liquidation/reportes/DisposicionAngosta.h"
#include "quor/liquidation/reportes/ElementosDeReporte.h"
#include "quor/liquidation/reportes/MembreteDeReporte.h"
#include "quor/liquidation/reportes/PaginaDeProrrateo.h"
#include "quor/liquidation/reportes/ReportProrrateo3.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

// Seven cells hold the amounts; payments and the last column add one cell each, and the
// coefficients add two. The step is 548 divided by the cells, rounded down, and the cells are
// packed against the right edge. The remainder therefore goes to the space before them: 548 / 7
// gives 78, and 718 - 7 * 78 = 172 rather than 170.
TEST(DisposicionDeProrrateo, ElAnchoSeReparteEnCasillasIgualesTrasLosPrimeros170)
{
    struct Caso {
        bool pagos, coeficientes, ultima;
        int casillas, paso, primera;
    };
    // A band of 718 pixels (A4 with 10 mm margins): 548 pixels shared.
    for (const Caso &c : {Caso{false, false, false, 7, 78, 172}, {true, false, false, 8, 68, 174},
                          {true, true, false, 10, 54, 178}, {false, false, true, 8, 68, 174}, {true, true, true, 11, 49, 179}}) {
        SCOPED_TRACE(testing::Message() << c.pagos << c.coeficientes << c.ultima);
        const DisposicionAngosta d = DisponerAngosta(718, c.pagos, c.coeficientes, c.ultima);
        EXPECT_EQ(d.casillas, c.casillas);
        EXPECT_EQ(d.paso, c.paso);
        // Walks the columns from left to right: payments, both coefficients, the seven amounts,
        // the last one. A column not asked for must report -1 and leave no gap.
        int x = c.primera;
        EXPECT_EQ(d.pagos, c.pagos ? x : -1);
        x += c.pagos ? c.paso : 0;
        EXPECT_EQ(d.coeficientes[0], c.coeficientes ? x : -1);
        EXPECT_EQ(d.coeficientes[1], c.coeficientes ? x + c.paso : -1);
        x += c.coeficientes ? 2 * c.paso : 0;
        EXPECT_EQ(d.importes[0], x);
        EXPECT_EQ(d.importes[6], x + 6 * c.paso);
        EXPECT_EQ(d.ultima, c.ultima ? x + 7 * c.paso : -1);
        EXPECT_EQ(d.importes[6] + c.paso * (c.ultima ? 2 : 1), 718); // the last column ends at the band's edge
    }
}

// Indexes 1, 4 and 8 are columns 2, 5 and 9. Their lines start at 3 and go down 16 pixels at a
// time, so SUBTOTAL lands on 35 and the height is 3 * 16 + 4 = 52. The amount -3 gets a line too:
// a column is hidden for being zero, not for being negative.
TEST(DisposicionDeProrrateo, UnaLineaAnchaPorColumnaConImporteYLosTotalesEnLaUltima)
{
    report::Band detalle;
    for (int n = 1; n <= 10; ++n)
        for (const char *nombre : {"QRLabelCol%1", "QRExprCoef%1", "QRDBTextCol%1"})
            detalle.elements.push_back(RotuloPx(q(nombre).arg(n), q("x"), 0, 0, 50));
    detalle.elements.push_back(RotuloPx(q("SUBTOTAL"), q("x"), 0, 0, 50));
    auto elemento = [&](const QString &nombre) -> const report::Element & {
        for (const report::Element &e : detalle.elements)
            if (e.name == nombre)
                return e;
        // Throwing ends the test on a misspelt name; the lambda returns a reference and has
        // nothing to return for an absent element.
        throw std::runtime_error("sin elemento");
    };
    auto px = [](double mm) { return int(std::lround(mm / Px)); };

    std::array<double, 10> importes{};
    importes[1] = 10;
    importes[4] = 20.5;
    importes[8] = -3;
    EXPECT_EQ(DisponerFilaAncha(detalle, importes, true), 3);
    EXPECT_EQ(px(detalle.height), 52);
    const std::pair<int, int> lineas[] = {{2, 3}, {5, 19}, {9, 35}};
    for (const auto &[columna, arriba] : lineas) {
        EXPECT_TRUE(elemento(q("QRDBTextCol%1").arg(columna)).visible) << columna;
        EXPECT_EQ(px(elemento(q("QRLabelCol%1").arg(columna)).top), arriba) << columna;
    }
    EXPECT_FALSE(elemento(q("QRDBTextCol1")).visible);
    EXPECT_FALSE(elemento(q("QRLabelCol10")).visible);
    EXPECT_EQ(px(elemento(q("SUBTOTAL")).top), 35);

    // All zero, or coefficients not asked for: one line.
    for (const auto &[cuales, coeficientes] : {std::pair{std::array<double, 10>{}, true}, {importes, false}}) {
        // The band still carries the three-line layout, so this call must also undo the earlier
        // tops, visibility and height. It returns 0, yet one line stays: 16 + 4 = 20 pixels.
        EXPECT_EQ(DisponerFilaAncha(detalle, cuales, coeficientes), 0);
        EXPECT_EQ(px(detalle.height), 20);
        EXPECT_EQ(px(elemento(q("SUBTOTAL")).top), 3);
        EXPECT_FALSE(elemento(q("QRDBTextCol5")).visible);
    }
}

// The label goes with the tax number and the dash appears only between two filled parts, so a lone
// registration prints bare and two empty values give an empty line.
TEST(DisposicionDeProrrateo, LineaDeCuitDelAdministrador)
{
    struct Caso {
        const char *cuit, *matricula, *linea;
    };
    for (const Caso &c : {Caso{"30-1", "M 12", "CUIT: 30-1 - M 12"}, {"30-1", "", "CUIT: 30-1"}, {"", "M 12", "M 12"}, {"", "", ""}})
        EXPECT_EQ(LineaDeCuit(q(c.cuit), q(c.matricula)), q(c.linea));
}

// An empty or unreadable number falls back to 10 for a margin and 5 for the footer, but "0" is a
// real value and stays 0. Blanks around a number are ignored, and a paper name such as "A3" yields
// A4.
TEST(DisposicionDeProrrateo, PaginaDeLasOpcionesDeImpresion)
{
    struct Caso {
        const char *arriba, *izquierda, *abajo, *derecha, *pie, *papel;
        double margenes[4], altoPie;
        report::PaperSize hoja;
    };
    const Caso casos[] = {
        {"15", "20", "12", "8", "7", "Carta", {15, 20, 12, 8}, 7, report::PaperSize::Letter},
        {"", "x", "2.5", " 9 ", "pie", "Oficio", {10, 10, 10, 9}, 5, report::PaperSize::Legal},
        {"0", "0", "0", "0", "0", "A3", {0, 0, 0, 0}, 0, report::PaperSize::A4},
    };
    for (const Caso &c : casos) {
        SCOPED_TRACE(c.papel);
        ProrrateoTopMargin = q(c.arriba);
        ProrrateoLeftMargin = q(c.izquierda);
        ProrrateoBottomMargin = q(c.abajo);
        ProrrateoRightMargin = q(c.derecha);
        ProrrateoFootpage = q(c.pie);
        ProrrateoPaperSize = q(c.papel);
        const PaginaDeProrrateo p = LeerPaginaDeProrrateo();
        EXPECT_EQ(p.pagina.marginTop, c.margenes[0]);
        EXPECT_EQ(p.pagina.marginLeft, c.margenes[1]);
        EXPECT_EQ(p.pagina.marginBottom, c.margenes[2]);
        EXPECT_EQ(p.pagina.marginRight, c.margenes[3]);
        EXPECT_EQ(p.pie, c.altoPie);
        EXPECT_EQ(p.pagina.paper, c.hoja);
    }
    // The globals outlive the test, so leftovers would change the page settings seen by a later
    // test in the same process.
    for (QString *opcion : {&ProrrateoTopMargin, &ProrrateoLeftMargin, &ProrrateoBottomMargin, &ProrrateoRightMargin,
                            &ProrrateoFootpage, &ProrrateoPaperSize})
        opcion->clear();
}
