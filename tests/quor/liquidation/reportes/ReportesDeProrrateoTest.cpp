/*
 * Tests the printed proration sheet and the payment control sheet from liquidated data to finished
 * pages. The fixture sets up building 5, liquidates a March sheet and filters the rows; the tests
 * then ask for pages and inspect them in two ways. Wording and amounts are searched in the text of
 * an exported PDF, while colours, borders and positions are read from the placed bands. Many tests
 * repeat their checks with a third column named "Cochera" and with none, which switches between
 * the wide and the narrow layout. Balances and extra owners have to be entered before the
 * liquidation.
 */
#include "quor/liquidation/liquidacion/RevisionDeLiquidacion.h"
#include "quor/liquidation/reportes/ImpresionDeProrrateo.h"

#include "platform/report/export/ExportFilter.h"
#include "platform/report/render/FontConversion.h"
#include "tests/quor/liquidation/LiquidacionDePrueba.h"
#include "tests/quor/liquidation/TextoDePdf.h"

#include <QDate>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>

namespace {

// The expected texts carry accents, so the literals are decoded explicitly as UTF-8.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
const QDate Vence(2026, 4, 10);

// Building 5 prorating 1001.60 in column "A": 0.25 and 0.75 of it to owners 5001 and 5002,
// nothing to 5003; the building rounds up to whole units.
class ReportesDeProrrateo : public LiquidacionDePrueba
{
protected:
    // Gives the building its rounding and tax number and the two owners their shares. No sheet is
    // created here, so a test can still change balances, owners or options before calling
    // liquidarMarzo().
    ReportesDeProrrateo()
    {
        edificio({{q("REDONDEO"), true}, {q("REDONDEOMINIMO"), 0}, {q("REDONDEOTIPO"), 0}, {q("CUIT"), q("30-11111111-5")}});
        propietario(5001, {{q("COEF1"), 0.25}});
        propietario(5002, {{q("COEF1"), 0.75}});
    }

    void liquidarMarzo()
    {
        hoja(1, 0, {{q("NOMBRE"), q("Expensas Ordinarias")}, {q("DESCRIPCIO"), q("Marzo 2026")}, {q("PERIODO"), q("03/2026")},
                    {q("VENCE"), Vence}});
        linea(1, 1, 5, 1001.60);
        liquidar();
        mostrar(Deudores::Todos);
    }

    // Replaces the current filter and returns to the first row that passes it.
    void mostrar(Deudores deudores)
    {
        dm.Liquidacion->setFilter(FiltroDeDeudores(dm, deudores));
        dm.Liquidacion->setFiltered(true);
        dm.Liquidacion->first();
    }

    // Exports the pages to a PDF and reads the text back, so a check covers what reaches the
    // document and not just what was placed. The file must be finished before it is read, and the
    // directory disappears on return.
    static QString texto(const std::vector<report::Page> &paginas)
    {
        QTemporaryDir dir;
        const QString pdf = dir.filePath(q("r.pdf"));
        auto salida = report::ExportFilter::create(report::ExportFormat::Pdf, pdf, QString());
        for (const report::Page &p : paginas)
            salida->addPage(p);
        EXPECT_TRUE(salida->finish());
        return TextoDePdf(pdf);
    }

    // Uses EXPECT for each text, so one run reports all the missing ones. Neither order nor
    // position is checked.
    static void contiene(const QString &texto, std::initializer_list<const char *> esperados)
    {
        for (const char *esperado : esperados)
            EXPECT_TRUE(texto.contains(q(esperado))) << esperado << " in " << texto.toStdString();
    }

    // The band of `banda` kind whose text items include `texto`.
    static const report::PlacedBand *banda(const std::vector<report::Page> &paginas, report::BandKind tipo, const QString &texto)
    {
        // Returns the first match in page order, or null. An empty text accepts any band of that
        // kind that has at least one item, which is how the totals are found. The pointer leads
        // into `paginas`, so the caller must keep that vector alive.
        for (const report::Page &p : paginas)
            for (const report::PlacedBand &b : p.bands)
                if (b.kind == tipo)
                    for (const report::PlacedItem &i : b.items)
                        if (texto.isEmpty() || i.element.text == texto)
                            return &b;
        return nullptr;
    }

    // Finds an element by its name within the band; null means it was not placed, which the
    // letterhead test relies on for a logo that cannot be read.
    static const report::PlacedItem *item(const report::PlacedBand &b, const char *nombre)
    {
        for (const report::PlacedItem &i : b.items)
            if (i.element.name == q(nombre))
                return &i;
        return nullptr;
    }
};

} // namespace

TEST_F(ReportesDeProrrateo, ConRedondeoCadaPropietarioVeSuImporteAPagarEnAmbasDisposiciones)
{
    // Three named columns print the wide sheet; two the narrow one.
    for (const char *tercera : {"Cochera", ""}) {
        SCOPED_TRACE(tercera);
        edificio({{q("COL3"), q(tercera)}});
        // True only on the first pass, with "Cochera". The second pass prints the same liquidated
        // rows in the other layout, so the sheet is not created twice.
        if (*tercera)
            liquidarMarzo();
        const QString t = texto(PaginasDeProrrateo(dm, {}));
        // 250.40 rounds up to 251 and 751.20 to 752: 1003 to pay in all.
        contiene(t, {"Consorcio Edificio Consorcio de prueba - CUIT: 30-11111111-5", "Liquidación de Expensas Ordinarias",
                     "Período: 03/2026 - Marzo 2026", "Vencimiento: 10/04/2026", "A pagar", "250.40", "251.00", "751.20",
                     "752.00", "TOTALES:", "1001.60", "1003.00", "Propietario 1", "Propietario 3", "Pág. 1"});
        // The rows are unfiltered by debt and the building has no deposit column, so neither
        // heading may appear.
        EXPECT_FALSE(t.contains(q("Unidades morosas")));
        EXPECT_FALSE(t.contains(q("Depositar")));
    }
}

TEST_F(ReportesDeProrrateo, ConColumnaDeDepositoLaUltimaEsDepositarConLaUnidadEnLosCentavos)
{
    edificio({{q("COLUMNADEP"), true}});
    liquidarMarzo();
    for (const char *tercera : {"Cochera", ""}) {
        SCOPED_TRACE(tercera);
        edificio({{q("COL3"), q(tercera)}});
        const QString t = texto(PaginasDeProrrateo(dm, {}));
        contiene(t, {"Depositar", "251.01", "752.02", "1003.03"});
        EXPECT_FALSE(t.contains(q("A pagar")));
    }
}

TEST_F(ReportesDeProrrateo, SinRedondeoNoHayUltimaColumnaYLosCerosQuedanEnBlanco)
{
    // Clearing COL3 leaves two named columns and selects the narrow sheet, whose element names are
    // used below.
    edificio({{q("REDONDEO"), false}, {q("COL3"), QString()}});
    liquidarMarzo();
    const std::vector<report::Page> paginas = PaginasDeProrrateo(dm, {});
    const QString t = texto(paginas);
    EXPECT_FALSE(t.contains(q("A pagar")));

    // Owner 5003 pays nothing: his line holds his name and no amount to pay, and 0.00 for what he
    // owed before, his interest and his charges.
    const report::PlacedBand *fila = banda(paginas, report::BandKind::Detail, q("Propietario 3"));
    // Stops here if the row is absent, because the pointer is dereferenced in the loops that
    // follow.
    ASSERT_TRUE(fila);
    for (const char *campo : {"TOTAL_COL1", "TOTAL_EXPE", "SUBTOTAL"})
        EXPECT_EQ(item(*fila, campo)->element.text, QString()) << campo;
    for (const char *campo : {"SALDO_ANTE", "QRDBTextIntereses", "GASTOS_EXT"})
        EXPECT_EQ(item(*fila, campo)->element.text, q("0.00")) << campo;
    // A zero total prints nothing and loses the line above it; a total that is not zero keeps it,
    // and so does a zero total of what the owners owed before, their interest or their charges,
    // whose column shows 0.00.
    const report::PlacedBand *totales = banda(paginas, report::BandKind::Summary, QString());
    ASSERT_TRUE(totales);
    // The expense was charged to the first column alone, so the second adds up to zero and serves
    // as the blank case.
    EXPECT_EQ(item(*totales, "QRExprTOTAL_COL2")->element.text, QString());
    EXPECT_FALSE(item(*totales, "QRExprTOTAL_COL2")->element.frame.top);
    for (const auto &[campo, total] : {std::pair{"QRExprSUBTOTAL", "1001.60"}, {"QRExprSALDO_ANTE", "0.00"},
                                       {"QRExprQRDBTextIntereses", "0.00"}, {"QRExprGASTOS_EXT", "0.00"}}) {
        EXPECT_EQ(item(*totales, campo)->element.text, q(total)) << campo;
        EXPECT_TRUE(item(*totales, campo)->element.frame.top) << campo;
    }
}

// The TOTALES row sums the particular charges as it sums every other amount: 12.50 of owner 5001
// and 30.00 of owner 5002 print 42.50 under "G.Part." in both layouts.
TEST_F(ReportesDeProrrateo, LosTotalesSumanLosGastosParticulares)
{
    // The charges are entered before liquidating so that the rows carry them; changing them later
    // would not be covered by this sum.
    saldo(5001, 0, {{q("SALDO_G"), 12.50}});
    saldo(5002, 0, {{q("SALDO_G"), 30.00}});
    liquidarMarzo();
    for (const char *tercera : {"Cochera", ""}) {
        SCOPED_TRACE(tercera);
        edificio({{q("COL3"), q(tercera)}});
        const std::vector<report::Page> paginas = PaginasDeProrrateo(dm, {});
        const report::PlacedBand *totales = banda(paginas, report::BandKind::Summary, QString());
        ASSERT_TRUE(totales);
        const report::PlacedItem *gastos = item(*totales, "QRExprGASTOS_EXT");
        ASSERT_TRUE(gastos);
        EXPECT_EQ(gastos->element.text, q("42.50"));
        EXPECT_TRUE(gastos->element.visible);
        // Looks in the PDF as well, since the checks above only show that the element was placed
        // with the right text and marked visible.
        contiene(texto(paginas), {"42.50"});
    }
}

TEST_F(ReportesDeProrrateo, OpcionesDeLaRevision)
{
    // Owner 5002 gets a debt of 100.00 and a legal text, while 5001 has no previous balance, so
    // filtering by Expensa leaves a single row.
    saldo(5002, 0, {{q("SALDO_E"), 100.0}, {q("LEGALES"), true}, {q("TEXTO_LEGA"), q("En juicio")}});
    liquidarMarzo();
    // Must follow liquidarMarzo(), which has just selected all the owners.
    mostrar(Deudores::Expensa);
    struct Caso {
        const char *tercera;
        OpcionesDeProrrateo opciones;
    };
    for (const Caso &c : {Caso{"", {true, true, true, true, true}}, {"Cochera", {true, true, true, true, true}}}) {
        SCOPED_TRACE(c.tercera);
        edificio({{q("COL3"), q(c.tercera)}});
        const std::vector<report::Page> paginas = PaginasDeProrrateo(dm, c.opciones);
        const QString t = texto(paginas);
        // Only the debtor, under legal action: his legal text where his interest goes.
        contiene(t, {"Unidades morosas", "Pagos", "Coeficientes [%]", "En juicio", "Propietario 2"});
        // With every option on, the due date is left out of the heading.
        EXPECT_FALSE(t.contains(q("Vencimiento:")));
        EXPECT_FALSE(t.contains(q("Propietario 1")));
        const report::PlacedBand *fila = banda(paginas, report::BandKind::Detail, q("Propietario 2"));
        ASSERT_TRUE(fila);
        EXPECT_TRUE(fila->frame.bottom); // "Separación horizontal"
        // Shading counts printed rows: the debtor is the second owner of the building but the
        // first row here, so it stays white.
        EXPECT_EQ(fila->color, QColor(Qt::white)); // the first row of the page
    }
    // The narrow sheet prints the coefficient as a percentage with four decimals, the wide one with three.
    edificio({{q("COL3"), QString()}});
    contiene(texto(PaginasDeProrrateo(dm, {false, true, true, false, true})), {"75.0000"});
    edificio({{q("COL3"), q("Cochera")}});
    contiene(texto(PaginasDeProrrateo(dm, {false, true, true, false, true})), {"75.000"});
}

TEST_F(ReportesDeProrrateo, LasFilasParesDeCadaPaginaVanEnGris)
{
    // Sixty more owners make the sheet run past one page, as the size check below requires;
    // otherwise the restart of the shading would go untested.
    masPropietarios(60);
    liquidarMarzo();
    const std::vector<report::Page> paginas = PaginasDeProrrateo(dm, {});
    ASSERT_GE(paginas.size(), 2u);
    for (const report::Page &p : paginas) {
        // The count restarts on each page, so its first row is white whatever colour ended the
        // page before.
        int fila = 0;
        for (const report::PlacedBand &b : p.bands)
            if (b.kind == report::BandKind::Detail) {
                ++fila;
                EXPECT_EQ(b.color, fila % 2 == 0 ? QColor(0xF0, 0xF0, 0xF0) : QColor(Qt::white)) << p.number << " " << fila;
                EXPECT_FALSE(b.frame.bottom);
            }
    }
}

// Uses a balance of 98765432.10 and charges of 1234567.89 to strain the column widths in both
// layouts, with and without the optional columns, which make the narrow cells smaller.
TEST_F(ReportesDeProrrateo, NingunImporteNiFechaQuedaCortado)
{
    saldo(5001, 0, {{q("SALDO_E"), 98765432.10}, {q("SALDO_G"), 1234567.89}});
    liquidarMarzo();
    for (const char *tercera : {"Cochera", ""}) {
        edificio({{q("COL3"), q(tercera)}});
        for (const OpcionesDeProrrateo &o : {OpcionesDeProrrateo{}, OpcionesDeProrrateo{true, true, true, true, false}}) {
            const std::vector<report::Page> paginas = PaginasDeProrrateo(dm, o);
            // The payment control sheet goes through the same measurement, although the options
            // and the layout do not apply to its call.
            for (const std::vector<report::Page> &cuales : {paginas, PaginasDeControlDePagos(dm)})
                for (const report::Page &p : cuales)
                    for (const report::PlacedBand &b : p.bands)
                        for (const report::PlacedItem &i : b.items) {
                            const report::Element &e = i.element;
                            // Images and shapes have no text to measure, and an empty text cannot
                            // be cut.
                            if (e.kind == report::ElementKind::Image || e.kind == report::ElementKind::Shape || e.text.isEmpty())
                                continue;
                            // Measures with the font the report layout uses and converts its units
                            // to millimetres, the unit of the element's width. The small margins
                            // in the two checks absorb rounding.
                            const double ancho = QFontMetricsF(report::layoutFont(e.font)).horizontalAdvance(e.text) / report::kUnitsPerMm;
                            EXPECT_LE(ancho, e.width + 0.01) << e.name.toStdString() << " " << e.text.toStdString();
                            EXPECT_LE(e.left + e.width, b.rect.right() + 0.5) << e.name.toStdString();
                        }
            // The temporary byte array behind constData() lives until the end of this whole
            // expression, so the pointer stays valid during the call; storing it first would leave
            // it dangling.
            contiene(texto(paginas), {"98765432.10", "1234567.89", QDate::currentDate().toString(q("dd/MM/yyyy")).toUtf8().constData()});
        }
    }
}

// Rounding is changed after the liquidation and still takes effect, so the sheet must follow the
// building's setting when it prints. The first owner goes from 251.00 to 250.40, and the total
// from 1003.00 to 1001.60.
TEST_F(ReportesDeProrrateo, ControlDePagosConElImporteAPagarSegunRedondee)
{
    liquidarMarzo();
    struct Caso {
        bool redondea;
        const char *uno, *total;
    };
    for (const Caso &c : {Caso{true, "251.00", "1003.00"}, {false, "250.40", "1001.60"}}) {
        SCOPED_TRACE(c.redondea);
        edificio({{q("REDONDEO"), c.redondea}});
        const QString t = texto(PaginasDeControlDePagos(dm));
        contiene(t, {"Planilla de Cobranzas", "Consorcio Edificio: Consorcio de prueba", "Código", "Total a pagar",
                     "Pagado a cuenta", "Total abonado", "Fecha de pago", "Deuda", c.uno, "TOTAL:", c.total});
    }
}

// With a readable logo the administrator's lines move right to clear the image; without one they
// start at pixel 0 on the proration sheet and 8 on the control sheet. A path to a file that does
// not exist must drop the image and keep the text.
TEST_F(ReportesDeProrrateo, MembreteDelAdministradorConSuLogoCuandoSePuedeLeer)
{
    QTemporaryDir dir;
    const QString logo = dir.filePath(q("logo.png"));
    QImage(40, 20, QImage::Format_RGB32).save(logo);
    liquidarMarzo();
    struct Caso {
        QString logo;
        bool conImagen;
        double prorrateo, control; // left edge of the administrator's lines, in pixels
    };
    for (const Caso &c : {Caso{logo, true, 117, 121}, {dir.filePath(q("no-existe.png")), false, 0, 8}}) {
        SCOPED_TRACE(c.conImagen);
        // The record has to be current and in edit mode before its fields are set, and the change
        // is posted before printing.
        ASSERT_TRUE(dm.Admin->first());
        ASSERT_TRUE(dm.Admin->edit());
        const std::pair<const char *, QString> campos[] = {{"NOMBRE", q("Administración Sur")}, {"CUIT", q("20-12345678-9")},
                                                           {"MATRICULA", q("Mat. 55")}, {"LOGO", c.logo}};
        for (const auto &[campo, valor] : campos)
            dm.Admin->fieldByName(q(campo))->setValue(valor);
        ASSERT_TRUE(dm.Admin->post());
        const std::vector<report::Page> prorrateo = PaginasDeProrrateo(dm, {});
        const std::vector<report::Page> control = PaginasDeControlDePagos(dm);
        for (const auto &[paginas, izquierda] : {std::pair{&prorrateo, c.prorrateo}, {&control, c.control}}) {
            const report::PlacedBand *cabecera = banda(*paginas, report::BandKind::PageHeader, q("Administración Sur"));
            ASSERT_TRUE(cabecera);
            EXPECT_EQ(item(*cabecera, "QRImageLogo") != nullptr, c.conImagen);
            // Subtracting the band's left edge removes the page margin. Pixels become millimetres
            // at 96 per inch: 117 * 25.4 / 96 is about 30.96.
            EXPECT_NEAR(item(*cabecera, "QRLabelAdmin1")->element.left - cabecera->rect.left(), izquierda * 25.4 / 96, 0.01);
        }
        contiene(texto(prorrateo), {"Administración Sur", "CUIT: 20-12345678-9 - Mat. 55"});
        const QString t = texto(control);
        contiene(t, {"Administración Sur"});
        EXPECT_FALSE(t.contains(q("20-12345678-9"))); // the control sheet carries no tax line
    }
}
