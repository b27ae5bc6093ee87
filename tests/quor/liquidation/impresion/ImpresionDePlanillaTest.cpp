/*
 * Prints expense sheets from a small set of test data and checks the pages that come out, either
 * element by element or as text taken back from a PDF. The first tests cover the page options and
 * the placing of columns without any data. The fixture then sets the global print options, one
 * sheet and three lines, and imprimir catches the pages and title the print hands over. Later
 * tests change the building's columns or give it a template file, and read the messages through
 * scripted answers. The print works on the sheet where dm.CtaEdificio stands, so the position of
 * that table matters.
 */
#include "platform/report/export/PdfOutput.h"
#include "platform/report/TemplateFile.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/foundation/utiles/UtilesGlobales.h"
#include "quor/liquidation/impresion/ImpresionDePlanilla.h"
#include "quor/liquidation/impresion/TFormReportGastos.h"
#include "quor/liquidation/reportes/PaginaDeProrrateo.h"
#include "tests/quor/liquidation/PlanillaDePrueba.h"

#include <QDate>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

TEST(PaginaDeLaPlanilla, UnTextoQueNoEsEnteroDaDiezYElPieCinco)
{
    // The order is top, left, bottom, right, footer and paper. Text that is no whole number and a
    // missing text fall back alike, to 10 for a margin and to 5 for the footer.
    const PaginaDeProrrateo p = LeerPagina(q("12"), q("abc"), QString(), QString(), q("x"), q("A4"));
    EXPECT_EQ(p.pagina.marginTop, 12);
    EXPECT_EQ(p.pagina.marginLeft, 10);
    EXPECT_EQ(p.pagina.marginBottom, 10);
    EXPECT_EQ(p.pagina.marginRight, 10);
    EXPECT_EQ(p.pie, 5);
    EXPECT_EQ(LeerPagina({}, {}, {}, {}, q("7"), {}).pie, 7);
}

TEST(PaginaDeLaPlanilla, ElPapelDeCadaNombre)
{
    // "Oficio" is the name that gives legal paper. "Legal" is not a known name here and falls back
    // to A4.
    for (const auto &[nombre, papel] : {std::pair{"Carta", report::PaperSize::Letter}, {"Oficio", report::PaperSize::Legal},
                                        {"A4", report::PaperSize::A4}, {"Legal", report::PaperSize::A4}})
        EXPECT_EQ(LeerPagina({}, {}, {}, {}, {}, q(nombre)).pagina.paper, papel) << nombre;
}

TEST(DisponerColumnas, TresColumnasTerminanDondeEmpiezaLaIncidencia)
{
    TFormReportGastos r;
    const int w = r.AnchoDeBanda();
    EXPECT_EQ(w, 718); // A4 portrait, 10 mm each side: 190 mm at 96 units an inch
    DisponerColumnas(r, 3, true);
    EXPECT_TRUE(r.ImprimirPorcentajes);
    EXPECT_EQ(r.PosPorcentaje, w - 60);
    // Each column is 73 units wide and they are laid out from the right: the last starts at w -
    // 133 and ends at w - 60, exactly where the percentage begins.
    EXPECT_EQ((std::array{r.PosColumna[0], r.PosColumna[1], r.PosColumna[2]}), (std::array{w - 279, w - 206, w - 133}));
    // Places without a column are sent to a negative position, left of the band.
    for (int k = 3; k < 10; ++k)
        EXPECT_EQ(r.PosColumna[k], -w) << k;
    // The description gets what is left before the first column, less 64 units: 718 - 279 - 64 =
    // 375.
    EXPECT_EQ(r.AnchoDetalle, w - 279 - 64);

    DisponerColumnas(r, 3, false);
    EXPECT_FALSE(r.ImprimirPorcentajes);
    // With no percentage its position lies just past the right edge, and the columns move 61 units
    // to the right to end there: w - 72 + 73 = w + 1.
    EXPECT_EQ(r.PosPorcentaje, w + 1);
    EXPECT_EQ((std::array{r.PosColumna[0], r.PosColumna[1], r.PosColumna[2]}), (std::array{w - 218, w - 145, w - 72}));
}

// What one printed element shows.
struct Visto {
    QString texto;
    // Measured in millimetres from the edge of the page, so it includes the left margin.
    double izquierda = 0;
    bool negrita = false;
    report::Alignment alineacion = report::Alignment::Left;
    // Taken from the top side of the element's frame, which is how the line over a subtotal's
    // amounts is drawn.
    bool lineaArriba = false;
};

// Adds to the sheet fixture a sheet worth printing and the means to print it and look through its
// pages.
class ImpresionDePlanilla : public PlanillaDePrueba
{
protected:
    ImpresionDePlanilla()
    {
        // The print options are global text values. They are set again for each test, so that one
        // which changes them does not affect the next.
        PlanillaTopMargin = PlanillaLeftMargin = PlanillaBottomMargin = PlanillaRightMargin = q("10");
        PlanillaFootpage = q("5");
        PlanillaPaperSize = q("A4");
        // The total of 1200 is the base of the percentages that the tests expect.
        hoja(1, 0, {{q("NOMBRE"), q("Expensas Ordinarias")}, {q("DESCRIPCIO"), q("Marzo 2010")}, {q("TOTAL"), 1200.0},
                    {q("PORCENTUALES"), true}});
        linea(1, 1, 1, 0, {{q("DETALLE"), q("ADMINISTRACION")}, {q("TITULO"), true}});
        linea(1, 1, 2, 1500.5, {{q("DETALLE"), q("Honorarios")}});
        // The subtotal has 300 in column 1 and 900 in column 7. Counting ten columns it is 1200 of
        // 1200, or 100 %; counting six it is 300 of 1200, or 25 %. The zero in column 2 is there
        // to show that it is not printed.
        linea(1, 1, 3, 300, {{q("DETALLE"), q("Subtotal")}, {q("SUBTOTAL"), true}, {q("COL2"), 0}, {q("COL7"), 900}});
    }

    // Changes fields of the building that is current. It returns nothing because the ASSERT macros
    // can only be used in a function of type void.
    void edificio(const Valores &valores)
    {
        ASSERT_TRUE(dm.Edificios->edit());
        for (const auto &[campo, v] : valores)
            dm.Edificios->fieldByName(campo)->setValue(v);
        ASSERT_TRUE(dm.Edificios->post());
    }

    // Prints the current sheet; the pages shown, none when nothing was.
    std::vector<report::Page> imprimir()
    {
        std::vector<report::Page> vistas;
        // The print hands its pages to this callback instead of a preview window. When it gives up
        // earlier the callback is not called, so the result stays empty and titulo_ keeps its
        // former value.
        ImprimirPlanilla(dm, [&](std::vector<report::Page> paginas, const QString &titulo) {
            vistas = std::move(paginas);
            titulo_ = titulo;
        });
        return vistas;
    }

    // The elements `nombre` of the bands `banda` in printing order.
    static std::vector<Visto> elementos(const std::vector<report::Page> &paginas, const QString &banda, const QString &nombre)
    {
        std::vector<Visto> vistos;
        for (const report::Page &p : paginas)
            for (const report::PlacedBand &b : p.bands)
                if (b.name == banda)
                    for (const report::PlacedItem &i : b.items)
                        if (i.element.name.compare(nombre, Qt::CaseInsensitive) == 0)
                            vistos.push_back({i.element.text, i.element.left, i.element.font.bold, i.element.alignment,
                                              i.element.frame.top});
        return vistos;
    }

    // One entry for each printed element, with its whole text, so contains() on the result asks
    // for an exact text and not for a part of one.
    static QStringList textos(const std::vector<report::Page> &paginas)
    {
        QStringList todos;
        for (const report::Page &p : paginas)
            for (const report::PlacedBand &b : p.bands)
                for (const report::PlacedItem &i : b.items)
                    todos << i.element.text;
        return todos;
    }

    // The title that came with the last pages handed over.
    QString titulo_;
};

TEST_F(ImpresionDePlanilla, LaPlanillaIncorporadaConSusLineasTotalesYCaja)
{
    const std::vector<report::Page> paginas = imprimir();
    ASSERT_GE(paginas.size(), 2u);
    EXPECT_EQ(titulo_, q("Liquidación de expensas comunes"));
    EXPECT_EQ(paginas.front().size, QSizeF(210, 297)); // two prorated columns: portrait
    const QStringList vistos = textos(paginas);
    for (const char *texto : {"Consorcio: Consorcio de prueba", "Liquidación de Expensas Ordinarias", "Liquidación: Marzo 2010",
                              "Nº: 1", "SUBTOTALES DE GASTOS:", "TOTAL A PRORRATEAR:", "ESTADO DE CAJA", "Incidencia"})
        EXPECT_TRUE(vistos.contains(q(texto))) << texto;

    // Lines: title, expense, subtotal. A zero amount prints nothing; the subtotal is bold, to the
    // right, with a line over its amounts and its own line under it.
    const std::vector<Visto> detalle = elementos(paginas, q("DetailBand1"), q("QRDBTextDETALLE"));
    ASSERT_EQ(detalle.size(), 3u);
    EXPECT_TRUE(detalle[0].negrita);
    EXPECT_FALSE(detalle[1].negrita);
    EXPECT_EQ(detalle[1].alineacion, report::Alignment::Left);
    EXPECT_TRUE(detalle[2].negrita);
    EXPECT_EQ(detalle[2].alineacion, report::Alignment::Right);
    const std::vector<Visto> col1 = elementos(paginas, q("DetailBand1"), q("QRDBTextCOL1"));
    ASSERT_EQ(col1.size(), 2u);
    EXPECT_EQ(col1[0].texto, q("1,500.50"));
    EXPECT_FALSE(col1[0].lineaArriba);
    EXPECT_EQ(col1[1].texto, q("300.00"));
    EXPECT_TRUE(col1[1].negrita);
    EXPECT_TRUE(col1[1].lineaArriba);
    // No line has an amount other than zero in column 2, so no element of it may reach the page,
    // not even an empty one.
    EXPECT_TRUE(elementos(paginas, q("DetailBand1"), q("QRDBTextCOL2")).empty());
    EXPECT_EQ(elementos(paginas, q("DetailBand1"), q("QRLine1")).size(), 1u);
    // The amounts of the two columns end where the percentages start, 60 units from the right.
    const double margen = 10, w = 718;
    // Two columns of 73 units take 146, so the first starts at 718 - 60 - 146 = 512 units, about
    // 135.5 mm, to which the margin of 10 mm is added.
    EXPECT_NEAR(col1[0].izquierda, margen + Mm(w - 60 - 146), 1e-6);
    const std::vector<Visto> porcentaje = elementos(paginas, q("DetailBand1"), q("QRDBTextPorcentual"));
    ASSERT_EQ(porcentaje.size(), 3u);
    EXPECT_EQ(porcentaje[2].texto, q("100.00 %")); // columns 1 to 10 of the subtotal over the sheet's total

    int titulos = 0;
    // The grey background marks title lines, and the sheet has just one, ADMINISTRACION.
    for (const report::Page &p : paginas)
        for (const report::PlacedBand &b : p.bands)
            if (b.name == q("DetailBand1") && b.color == QColor(0xE5, 0xE5, 0xE5))
                ++titulos;
    EXPECT_EQ(titulos, 1);
}

TEST_F(ImpresionDePlanilla, MargenesDeLasOpcionesYApaisadaDesdeSeisColumnas)
{
    PlanillaTopMargin = q("12");
    // An unreadable margin and the two empty ones below must print as 10 mm, which the left edge
    // of the first band confirms.
    PlanillaLeftMargin = q("abc");
    PlanillaBottomMargin = PlanillaRightMargin = QString();
    PlanillaPaperSize = q("Oficio");
    std::vector<report::Page> paginas = imprimir();
    ASSERT_FALSE(paginas.empty());
    EXPECT_EQ(paginas.front().size, QSizeF(215.9, 355.6));
    ASSERT_FALSE(paginas.front().bands.empty());
    EXPECT_DOUBLE_EQ(paginas.front().bands.front().rect.top(), 12);
    EXPECT_DOUBLE_EQ(paginas.front().bands.front().rect.left(), 10);

    // Columns 4 to 7 join the two the building already prorates, which makes six. The same paper
    // then comes out with width and height exchanged.
    edificio({{q("COL4"), q("D")}, {q("COL5"), q("E")}, {q("COL6"), q("F")}, {q("COL7"), q("G")}});
    paginas = imprimir();
    ASSERT_FALSE(paginas.empty());
    EXPECT_EQ(paginas.front().size, QSizeF(355.6, 215.9));
}

// What a reader of the printed sheet sees, through its PDF.
QString TextoImpreso(const std::vector<report::Page> &paginas)
{
    // The folder is deleted with its contents when the function returns, so the PDF has to be read
    // before that.
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("planilla.pdf"));
    report::PdfOutput pdf(archivo);
    for (const report::Page &p : paginas)
        pdf.addPage(p);
    // The file must be finished before the external program opens it.
    EXPECT_TRUE(pdf.finish());
    QProcess pdftotext;
    // With -layout, texts printed on the same row come out on the same line, which lets the tests
    // look for an amount beside its caption; the final dash sends the text to standard output. The
    // pdftotext program has to be installed, otherwise the text is empty and the checks on it
    // fail.
    pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), archivo, QStringLiteral("-")});
    pdftotext.waitForFinished();
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

TEST_F(ImpresionDePlanilla, DiezColumnasConImportesGrandesSeLeenEnteros)
{
    Valores columnas, importes;
    for (int n = 1; n <= 10; ++n) {
        columnas.append({q("COL%1").arg(n), q("Columna %1").arg(n)});
        // A column marked as fixed would not be prorated, so the mark is cleared on all ten.
        columnas.append({q("COL%1_FIJO").arg(n), false});
        importes.append({q("COL%1").arg(n), 1234567.89});
    }
    edificio(columnas);
    // The line is given 0 as its first amount, and the COL1 in importes takes its place, so that
    // all ten columns carry 1,234,567.89.
    linea(1, 2, 1, 0, Valores{{q("DETALLE"), q("Obra en terraza")}} + importes);
    const std::vector<report::Page> paginas = imprimir();
    ASSERT_FALSE(paginas.empty());
    EXPECT_EQ(paginas.front().size, QSizeF(297, 210));
    const QString texto = TextoImpreso(paginas);
    // value(0) gives an empty text when no line matches, so a missing line shows up as a failed
    // count and not as a crash.
    const QString linea = texto.split(QLatin1Char('\n')).filter(q("Obra en terraza")).value(0);
    // An amount that was cut off or ran into its neighbour would no longer be found as this text,
    // and the count would fall below ten.
    EXPECT_EQ(linea.count(q("1,234,567.89")), 10) << linea.toStdString();
    EXPECT_TRUE(texto.contains(q("Liquidación: Marzo 2010")));
}

// The sheet's totals print under their captions and its due date after its own, also when the
// sheet is the last of the table and the data module stands at its end, as it does on a new sheet.
TEST_F(ImpresionDePlanilla, LosTotalesYElVencimientoDeLaHojaSeLeenEnElPdf)
{
    // The same amount is used for the column total, the sheet total and the amount to prorate, so
    // one text can be looked for beside all three captions.
    hoja(2, 0, {{q("NOMBRE"), q("Expensas Abril")}, {q("TOTAL_COL1"), 224567.89}, {q("TOTAL"), 224567.89},
                {q("PRORRATEAR1"), 224567.89}, {q("VENCE"), QDate(2010, 4, 15)}});
    linea(2, 2, 1, 224567.89, {{q("DETALLE"), q("Reparación del ascensor")}});
    // Leaves the table on its last record, which the next line confirms to be the new sheet.
    ASSERT_TRUE(dm.CtaEdificio->last());
    ASSERT_EQ(valor(dm.CtaEdificio, "PLANILLA").toInt(), 2);
    const QStringList renglones = TextoImpreso(imprimir()).split(QLatin1Char('\n'));
    for (const char *rotulo : {"SUBTOTALES DE GASTOS:", "TOTAL GASTOS DE CAJA:", "TOTAL A PRORRATEAR:"}) {
        const QString renglon = renglones.filter(q(rotulo)).value(0);
        EXPECT_TRUE(renglon.contains(q("224,567.89"))) << rotulo << ": " << renglon.toStdString();
    }
    const QString vence = renglones.filter(q("Vencimiento de esta liquidación:")).value(0);
    EXPECT_TRUE(vence.contains(q("15/04/2010"))) << vence.toStdString();
}

TEST_F(ImpresionDePlanilla, ColumnasProrrateadasNoCuentaLasFijasNiLasSinNombre)
{
    // Columns 1 and 2 count. Column 3, "Cochera", has a name but is fixed, and those after it have
    // no name yet.
    EXPECT_EQ(ColumnasProrrateadas(dm), 2);
    // Columns 1, 2 and 4: the first three places take the sheet's columns 1 to 3.
    edificio({{q("COL4"), q("D")}});
    EXPECT_EQ(ColumnasProrrateadas(dm), 3);
    const std::vector<report::Page> paginas = imprimir();
    // The count decides how many places are printed, not which columns fill them: with three, the
    // third shows the sheet's column 3 and the fourth is not printed.
    EXPECT_EQ(elementos(paginas, q("ColumnHeaderBand1"), q("QRLabelCol3")).front().texto, q("Cochera"));
    EXPECT_TRUE(elementos(paginas, q("ColumnHeaderBand1"), q("QRLabelCol4")).empty());
}

TEST_F(ImpresionDePlanilla, SinColumnaPorcentualNoSeImprimeNada)
{
    // Fixing both prorated columns leaves a count of zero, which stops the print with an error
    // before any page is made.
    edificio({{q("COL1_FIJO"), true}, {q("COL2_FIJO"), true}});
    // It has to exist before the print runs, because it collects the messages shown from then on.
    ui::ScriptedAnswers respuestas;
    EXPECT_TRUE(imprimir().empty());
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().kind, ui::MessageKind::Error);
    EXPECT_EQ(respuestas.last().text, q("Hay un problema con la definición de columnas del consorcio.\rVerifique que haya al "
                                        "menos una columna porcentual (casilla\r\"Montos fijos\" destildada)."));
}

TEST_F(ImpresionDePlanilla, UnaPlantillaQueNoExisteDaPasoAlModeloPorDefecto)
{
    // Only the path is made up and no file is written there, so the print must say so and still
    // produce pages with the built-in model.
    const QString archivo = QDir(DirDatos).filePath(q("no-esta.QR2"));
    edificio({{q("PLANILLA_G"), archivo}});
    ui::ScriptedAnswers respuestas;
    EXPECT_FALSE(imprimir().empty());
    EXPECT_EQ(titulo_, q("Liquidación de expensas comunes"));
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text,
              q("No se encontró el archivo ") + archivo + q(".\rSe usará el modelo por defecto en su lugar."));
}

// A template of the lines with the elements the print adjusts, its "Planillas" filtered with
// `filtro`; `conCaja`: it also opens "Caja_Ed".
report::Report Plantilla(const QString &filtro, bool conCaja)
{
    report::Report r;
    r.title = q("Planilla propia");
    report::TableDef lineas;
    // The print finds the tables of a template by these names, as the message about a missing
    // "Caja_Ed" shows.
    lineas.name = q("Planillas");
    lineas.file = q("Planillas.DB");
    lineas.filter = filtro;
    r.tables.push_back(lineas);
    if (conCaja) {
        report::TableDef caja;
        caja.name = q("Caja_Ed");
        caja.file = q("Caja_ed.DB");
        r.tables.push_back(caja);
    }
    report::Band banda;
    banda.kind = report::BandKind::Detail;
    banda.name = q("BAND4");
    // Ties the band to the lines table, so that it is printed once for each line the filter lets
    // through.
    banda.dataSet = q("Planillas");
    for (const char *campo : {"DETALLE", "COL1"}) {
        report::Element e;
        e.kind = report::ElementKind::DataField;
        e.name = q(campo);
        e.dataField = q(campo);
        banda.elements.push_back(e);
    }
    // Plain texts with a placeholder. The print has to write the share in "Incidencia" for a
    // subtotal and empty it on other lines, so an "x" left there would show that the element was
    // not adjusted.
    for (const char *rotulo : {"Incidencia", "Importe", "Subtotal"}) {
        report::Element e;
        e.name = q(rotulo);
        e.text = q("x");
        banda.elements.push_back(e);
    }
    report::Element vertical;
    vertical.kind = report::ElementKind::Shape;
    vertical.name = q("VERT2");
    banda.elements.push_back(vertical);
    r.bands.push_back(banda);
    return r;
}

TEST_F(ImpresionDePlanilla, LaPlantillaDelEdificioFiltraLaHojaYMarcaCadaLinea)
{
    // A line of the same number in account 1, and one of another sheet.
    linea(1, 2, 1, 50, {{q("DETALLE"), q("De la cuenta 1")}, {q("TIPOCUENTA"), 1}});
    // This line belongs to sheet 2 and must not appear under either filter.
    linea(2, 2, 1, 70, {{q("DETALLE"), q("De otra hoja")}});
    struct Caso {
        const char *filtro;
        int lineas; // the sheet's own three, and the account's line when the account is not asked
    };
    // "Numero=1" asks for the sheet number only, so the line of account 1 comes in as well: 3 + 1
    // = 4. A template without a filter gets the sheet's own lines, which are 3.
    for (const Caso &c : {Caso{"Numero=1", 4}, Caso{"", 3}}) {
        const QString archivo = QDir(DirDatos).filePath(q("propia.QR2"));
        ASSERT_TRUE(report::saveTemplate(Plantilla(q(c.filtro), true), archivo));
        edificio({{q("PLANILLA_G"), archivo}});
        // Puts the table back on sheet 1 of account 0 before each print, since the print takes
        // whichever sheet is current.
        ASSERT_TRUE(dm.CtaEdificio->locate(q("EDIFICIO;CUENTA;PLANILLA"), {5, 0, 1}));
        const std::vector<report::Page> paginas = imprimir();
        EXPECT_EQ(titulo_, q("Planilla propia"));
        const std::vector<Visto> detalle = elementos(paginas, q("BAND4"), q("DETALLE"));
        EXPECT_EQ(int(detalle.size()), c.lineas) << c.filtro;
        // The subtotal's share counts columns 1 to 6 only: 300 of 1200.
        const std::vector<Visto> incidencia = elementos(paginas, q("BAND4"), q("Incidencia"));
        ASSERT_EQ(incidencia.size(), detalle.size());
        for (size_t i = 0; i < detalle.size(); ++i) {
            // The lines are told apart by their text, because the order in which they come is not
            // what is being checked.
            const bool subtotal = detalle[i].texto == q("Subtotal");
            EXPECT_EQ(incidencia[i].texto, subtotal ? q("25.00%") : QString()) << detalle[i].texto.toStdString();
            // Subtotals and titles are both bold, but only the subtotal is moved to the right.
            EXPECT_EQ(detalle[i].negrita, subtotal || detalle[i].texto == q("ADMINISTRACION"));
            EXPECT_EQ(detalle[i].alineacion, subtotal ? report::Alignment::Right : report::Alignment::Left);
        }
    }
}

TEST_F(ImpresionDePlanilla, UnaPlantillaSinCajaLoDiceYSeImprimeIgual)
{
    const QString archivo = QDir(DirDatos).filePath(q("sin-caja.QR2"));
    ASSERT_TRUE(report::saveTemplate(Plantilla(QString(), false), archivo));
    edificio({{q("PLANILLA_G"), archivo}});
    ui::ScriptedAnswers respuestas;
    // The missing cash table costs one message and nothing more: the sheet's three lines are still
    // printed.
    EXPECT_EQ(elementos(imprimir(), q("BAND4"), q("DETALLE")).size(), 3u);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.last().text, q("¡Error en el archivo de boletas! No se encontró la tabla \"Caja_Ed\"."));
}

} // namespace
