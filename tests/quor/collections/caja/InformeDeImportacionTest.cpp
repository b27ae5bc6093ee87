/*
 * Pins the text that a list of collected payments turns into when printed as a report or exported
 * to a spreadsheet. A row is a plain list of cell strings, usually led by the date, and a mode
 * number decides which cells are used, in what order and how amounts are written. The printed
 * lines are fixed-width, so the blanks in the expected strings matter, while the exported ones are
 * split by tabs and carry spreadsheet formulas. The last tests cover the export's file name and
 * the labels and form chosen for the report.
 */
#include "quor/collections/caja/ExportacionDeImportacion.h"
#include "quor/collections/caja/InformeDeImportacion.h"
#include "quor/collections/caja/LineasDelInforme.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The cell comes out two characters wider than its width, for the blank on each side. "1,234.56"
// loses its thousands comma, leaving 7 characters padded to 8 and framed to 10. Width counts
// characters, not UTF-8 bytes: "Pérez" gets three blanks of padding, plus the frame.
TEST(AlinearTexto, RellenaHastaElAnchoYEnmarcaConBlancos)
{
    struct Caso {
        const char *texto;
        int ancho;
        Relleno relleno;
        const char *celda;
    } casos[] = {
        {"1,234.56", 8, Relleno::Izquierda, "  1234.56 "},
        {"Pérez", 8, Relleno::Derecha, " Pérez    "},
        {"", 4, Relleno::Derecha, "      "},
        // A cell as wide as its width or wider prints whole, still apart from its neighbours.
        {"0012", 4, Relleno::Derecha, " 0012 "},
        {"Consorcio Avenida del Libertador 1", 26, Relleno::Derecha, " Consorcio Avenida del Libertador 1 "},
    };
    for (const Caso &c : casos)
        EXPECT_EQ(AlinearTexto(q(c.texto), c.ancho, c.relleno), q(c.celda)) << c.texto;
}

TEST(LineasDelInforme, CadaModoListaSusCeldasYUnaFilaSinCeldasDaSuFecha)
{
    // Cells 5 to 7 of this row (50.00, 10 and 25.00) do not appear in the printed line of mode 2.
    const QStringList pagoFacil{"15/03/2012", "5001", "Propietario 1", "1", "1,250.00", "50.00", "10", "25.00"};
    EXPECT_EQ(LineasDelInforme(2, {pagoFacil}),
              QStringList{q("15/03/2012    5001  Propietario 1                       1            1250.00 ")});
    // RIPSA: terminal, time, the name and unit cut, and the net worked out.
    const QStringList ripsa{"15/03/2012", "5001", "Administración Consorcio Norte", "Unidad 12B local", "1,250.00", "0012",
                            "10:30", "12.10"};
    // The net is 1,250.00 - 12.10 = 1237.90. The cuts belong to this mode's layout, since
    // AlinearTexto prints an overlong text whole.
    EXPECT_EQ(LineasDelInforme(3, {ripsa}),
              QStringList{q("15/03/2012 0012  10:30    5001  Administración Consorcio   Unidad 12    1250.00     12.10 "
                            "  1237.90 ")});
    // Pago mis cuentas: unit, name, amount, four blanks, channel and payment type.
    const QStringList banelco{"15/03/2012", "5001", "Pérez", "3B", "100.00", "", "", "1.50", "0", "2", "16/03/2012", "HB"};
    EXPECT_EQ(LineasDelInforme(7, {banelco}),
              QStringList{q("15/03/2012 3B              Pérez                                   100.00      HB       2       ")});
    // BBVA: the commission is sub-item 6; the summary rows are their caption alone.
    const QStringList bbva{"15/03/2012", "5001", "Consorcio Avenida del Libertador 1", "3B", "100.00", "0101", "10:00", "1.20"};
    // Sub-items are counted from the cell after the date, so sub-item 6 is index 7 of the row,
    // here 1.20. The long name is not cut in this mode, and pushes the rest of its line to the
    // right.
    EXPECT_EQ(LineasDelInforme(14, {bbva, {""}, {"TOTALES"}}),
              (QStringList{q("15/03/2012    5001  Consorcio Avenida del Libertador 1  3B            100.00      1.20 "), q(""),
                           q("TOTALES")}));
    // These two checks compare modes with each other, so a layout changed for one mode of a pair
    // has to change for the other too.
    EXPECT_EQ(LineasDelInforme(14, {bbva}), LineasDelInforme(17, {bbva}));
    EXPECT_EQ(LineasDelInforme(6, {pagoFacil}), LineasDelInforme(8, {pagoFacil}));
}

// Titles and widths pair up by position, twelve of each. A width of 0 stands for a column that is
// not seen, which here are the four from "Cuenta" to "Canal".
ListaParaExportar Lista(int modo, QList<QStringList> filas)
{
    ListaParaExportar l;
    l.modo = modo;
    l.titulos = {"Fecha", "Propietario", "Nombre", "Unidad", "Cobrado", "Punitorios", "Dias", "Cuenta", "Comisión",
                 "Acreditación", "Canal", "  "};
    l.anchos = {85, 65, 130, 50, 65, 65, 40, 0, 0, 0, 0, 50};
    l.filas = std::move(filas);
    return l;
}

TEST(LineasDeExportacion, PagosConComaDecimalFormulasPorFilaYTotales)
{
    const QStringList fila{"15/03/2012", "5001", "Pérez", "3B", "1,234.56", "", "", "25.00"};
    // The titles take spreadsheet row 1, so the first payment's formula is =E2-F2 and three
    // payments are summed over rows 2 to 4. The third payment has no commission cell, so its line
    // stops at the amount, with no formula.
    const QStringList lineas = LineasDeExportacion(Lista(2, {fila, fila, {"16/03/2012", "5002", "Gómez", "4", "10.00"}}));
    EXPECT_EQ(lineas, (QStringList{q("Fecha\tCodigo\tNombre\tUnidad\tImporte\tComisión\tNeto"),
                                   q("15/03/2012\t5001\tPérez\t3B\t1234,56\t25,00\t=E2-F2"),
                                   q("15/03/2012\t5001\tPérez\t3B\t1234,56\t25,00\t=E3-F3"),
                                   q("16/03/2012\t5002\tGómez\t4\t10,00"), q(""),
                                   q("\t\t\tTotal:\t=SUMA(E2:E4)\t=SUMA(F2:F4)\t=SUMA(G2:G4)")}));
    // NBSF keeps its commission in sub-item 7; BBVA's summary rows give their caption alone.
    const QStringList nbsf{"15/03/2012", "5001", "Pérez", "3B", "100.00", "", "", "", "1.50"};
    EXPECT_EQ(LineasDeExportacion(Lista(11, {nbsf})).at(1), q("15/03/2012\t5001\tPérez\t3B\t100,00\t1,50\t=E2-F2"));
    EXPECT_EQ(LineasDeExportacion(Lista(14, {{""}, {"TOTALES"}})).mid(1, 2), (QStringList{q(""), q("TOTALES")}));
}

TEST(LineasDeExportacion, BanelcoTodasLasColumnasYSupervielleLasQueSeVen)
{
    // This mode writes the zero-width columns too and leaves amounts as listed, "1,234.56" with
    // its comma. Only column E is totalled.
    ListaParaExportar banelco = Lista(7, {{"15/03/2012", "5001", "Pérez", "3B", "1,234.56", "", "", "1.50", "0", "2",
                                           "16/03/2012", "HB"}});
    EXPECT_EQ(LineasDeExportacion(banelco),
              (QStringList{banelco.titulos.join(QLatin1Char('\t')),
                           q("15/03/2012\t5001\tPérez\t3B\t1,234.56\t\t\t1.50\t0\t2\t16/03/2012\tHB"), q(""),
                           q("\t\t\tTotal:\t=SUMA(E2:E2)")}));
    // The row has seven cells but eight columns are seen, so its line ends in a tab and an empty
    // last cell. No totals follow.
    const ListaParaExportar supervielle = Lista(12, {{"15/03/2012", "5001", "Pérez", "3B", "100.00", "2.00", "5"}});
    EXPECT_EQ(LineasDeExportacion(supervielle),
              (QStringList{q("Fecha\tPropietario\tNombre\tUnidad\tCobrado\tPunitorios\tDias\t  "),
                           q("15/03/2012\t5001\tPérez\t3B\t100.00\t2.00\t5\t")}));
}

TEST(NombreDeExportacion, ElDelArchivoConXlsSinPisarElArchivoLeido)
{
    // Only what follows the last dot is replaced. A file already ending in .xls, in whatever case,
    // gets " exportado" added, as "Netcash.xls" would be the same file as "Netcash.XLS" where
    // names ignore case.
    EXPECT_EQ(NombreDeExportacion(q("/datos/Cobranzas/COB123.20120315")), q("/datos/Cobranzas/COB123.xls"));
    EXPECT_EQ(NombreDeExportacion(q("/datos/Cobranzas/RI0315.txt")), q("/datos/Cobranzas/RI0315.xls"));
    EXPECT_EQ(NombreDeExportacion(q("/datos/Cobranzas/Netcash.XLS")), q("/datos/Cobranzas/Netcash exportado.xls"));
}

TEST(RotulosDeLaLista, CadaModoLlenaLosSuyosYDejaLosDemasVacios)
{
    // The same data serves all three modes, with only the mode changed, so a label left empty is
    // the mode's choice and not a lack of data.
    ListaLeida lista{14, q("/datos/Cobranzas/Netcash.xls"), q("16/03/2012"), q("3"), q("$ 300.00"), q("$ 3.60"),
                     q("$ 296.40"), QString(), q("Cuenta 123/4")};
    RotulosDelInforme r = RotulosDeLaLista(lista);
    EXPECT_EQ(r.QRLabelTitle, q("INFORME DE COBRANZAS DEL ARCHIVO DE PROCESOS DE BBVA NETCASH"));
    EXPECT_EQ(r.QRLabelArchivo, q("Netcash.xls"));
    EXPECT_EQ(r.QRLabelCtaCobranza, q("Cuenta 123/4"));
    // Joined, the two labels equal an empty string only if both are empty, though the list does
    // carry a commission and a net.
    EXPECT_EQ(r.QRLabelComisiones + r.QRLabelTotalNetoCobrado, QString());
    lista.modo = 16;
    r = RotulosDeLaLista(lista);
    EXPECT_EQ(r.QRLabelCtaCobranza, QString());
    EXPECT_EQ((QStringList{r.QRLabelComisiones, r.QRLabelTotalNetoCobrado}), (QStringList{q("$ 3.60"), q("$ 296.40")}));
    lista.modo = 17;
    r = RotulosDeLaLista(lista);
    EXPECT_EQ(r.QRLabelTitle, q("INFORME DE COBRANZAS DEL ARCHIVO DE PROCESOS DEL BANCO MACRO"));
    EXPECT_EQ(r.QRLabelFooter,
              q("Quor Expensas - Gestión de archivos de cobranzas externas. Tipo de archivo: *.TXT (Banco Macro)"));
    // Mode 17 shares the form as well as the line layout that mode 14 is checked against above.
    EXPECT_EQ(FormularioDelModo(17), FormularioDeInforme::NetCash);
    EXPECT_EQ(FormularioDelModo(8), FormularioDeInforme::BAPRO);
}

} // namespace
