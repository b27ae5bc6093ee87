/*
 * Builds complete pages from known rows and compares them byte for byte with the committed
 * reference files. SetUp writes the data common to the tests; a test adds its own rows, fills the
 * section lists through the HTML functions, and hands them in page order to comparar(), which
 * writes them to a temporary file and reads it back. The checks after the comparison name the
 * details that matter, so a failure there says more than a difference of bytes. A changed amount
 * or text in the data changes the references as well.
 */
#include "FilasDePrueba.h"

#include "quor/foundation/html/HTML.h"
#include "quor/foundation/html/PaginaHTML.h"
#include "tests/RutasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QTemporaryDir>

namespace {

// A fixed moment instead of the clock, so that pages which print it stay equal to their references
// on any day.
const QDateTime Momento(QDate(2026, 3, 4), QTime(9, 30, 5));

// Building 5 with an administration, a sheet of two described columns, its lines, its cash
// statement, a liquidation, balances and a current account: every page of the writer reads it.
class PaginasHTML : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The values hold an ampersand, accented letters and a line break on purpose, so that the
        // heading has something to escape and to split.
        Cambiar(dm.Admin, {{"NOMBRE", QStringLiteral("Administración Gómez & Hijos")},
                           {"DIRECCION", QStringLiteral("Av. Mitre 742")},
                           {"TELEFONO", QStringLiteral("4555-1234")},
                           {"COMENTARIO", QStringLiteral("info@gómez.com.ar")},
                           {"NOTA1", QStringLiteral("Ana Gómez\r\nAdministradora")},
                           {"NOTA2", QStringLiteral("Matrícula 123")}});
        // Cambiar() edits whichever row is current, so the cursor must stand on building 5 first.
        ASSERT_TRUE(dm.Edificios->findKey({5}));
        Cambiar(dm.Edificios, {{"DIRECCION", QStringLiteral("Belgrano 100")},
                               {"COL_DESC1", QStringLiteral("Gastos A")},
                               {"COL_DESC2", QStringLiteral("Gastos B")},
                               {"COL1", QStringLiteral("A")},
                               {"COL2", QStringLiteral("B")},
                               {"COL3", QStringLiteral("C")},
                               {"PIE1", QStringLiteral("Pagar en término.\r\nGracias.")}});
        // The totals agree with the sheet's lines below: 2000.00 - 50.50 = 1949.50 in the first
        // column, 300.00 in the second, 2249.50 together.
        Fila(dm, QStringLiteral("CtaEdificio.DB"),
             {{"EDIFICIO", 5}, {"PLANILLA", 12}, {"CUENTA", 0}, {"NOMBRE", QStringLiteral("Expensas comunes")},
              {"DESCRIPCIO", QStringLiteral("Ordinaria")}, {"PERIODO", QStringLiteral("Marzo 2026")},
              {"VENCE", QDate(2026, 3, 10)}, {"TOTAL_COL1", 1949.5}, {"TOTAL_COL2", 300.0}, {"TOTAL", 2249.5}});
        // The key fields shared by the five lines of sheet 12; ITEM tells them apart. Items 1 and
        // 4 are titles and carry no amounts.
        const Valores hoja{{"EDIFICIO", 5}, {"NUMERO", 12}, {"TIPOCUENTA", 0}, {"RUBRO", 1}};
        Fila(dm, QStringLiteral("Planillas.DB"), hoja + Valores{{"ITEM", 1}, {"TITULO", true}, {"DETALLE", QStringLiteral("SUELDOS")}});
        Fila(dm, QStringLiteral("Planillas.DB"), hoja + Valores{{"ITEM", 2}, {"DETALLE", QStringLiteral("Encargado <b>&")}, {"COL1", 2000.0}});
        Fila(dm, QStringLiteral("Planillas.DB"), hoja + Valores{{"ITEM", 3}, {"DETALLE", QStringLiteral("Nota de crédito")}, {"COL1", -50.5}});
        Fila(dm, QStringLiteral("Planillas.DB"), hoja + Valores{{"ITEM", 4}, {"TITULO", true}, {"DETALLE", QStringLiteral("SERVICIOS")}});
        Fila(dm, QStringLiteral("Planillas.DB"), hoja + Valores{{"ITEM", 5}, {"DETALLE", QStringLiteral("Luz")}, {"COL2", 300.0}});
        // The balance follows from the other amounts: 1000.00 + 2500.25 + 150.00 - 2249.50 =
        // 1400.75. The extraordinary 500.00 stays outside that sum.
        Fila(dm, QStringLiteral("Caja_Ed.db"),
             {{"EDIFICIO", 5}, {"PERIODO", 1}, {"FECHA_SALD", QDate(2026, 2, 1)}, {"SALDO_IN", 1000.0},
              {"EXPENSA_IN", 2500.25}, {"INTERES_IN", 0.0}, {"TEXTO_IN1", QStringLiteral("Alquiler cochera")},
              {"INGRESOS1", 150.0}, {"FECHA", QDate(2026, 2, 28)}, {"GASTOS_OUT", 2249.5}, {"SALDO", 1400.75},
              {"TEXTO_EX2", QStringLiteral("Fondo de reserva")}, {"EXTRAORD2", 500.0}});
        // The row was added through another cursor, so this table is refreshed before the search.
        // It must then stay on sheet 12, because the page functions receive the table and read its
        // current row.
        ASSERT_TRUE(dm.CtaEdificio->refresh());
        ASSERT_TRUE(dm.CtaEdificio->findKey({5, 12, 0}));
    }

    // The page as the export writes it: the sections in order into one file.
    QByteArray pagina(const QList<QStringList> &secciones)
    {
        const QString archivo = dir.filePath(QStringLiteral("pagina.htm"));
        {
            // The writer must be destroyed before the file is opened for reading, or the last
            // lines could be missing from the result.
            PaginaHTML p(archivo);
            for (const QStringList &s : secciones)
                p.escribir(s);
        }
        QFile f(archivo);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A fatal assertion in here leaves only this function, and the test that called it goes on
    // with its remaining checks.
    void comparar(const QString &referencia, const QList<QStringList> &secciones)
    {
        const QByteArray escrita = pagina(secciones);
        // With the variable set, the page just built replaces the reference and is then compared
        // with itself, so the comparison passes whatever the page contains. Differences in the
        // rewritten files have to be read by a person before they are committed.
        if (qEnvironmentVariableIsSet("QUOR_ESCRIBIR_REFERENCIAS")) {
            QFile f(CarpetaDeFixtures() + QStringLiteral("/html/") + referencia);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(escrita);
        }
        EXPECT_EQ(escrita, Referencia(referencia)) << referencia.toStdString();
    }

    // Declared first because `dm` refers to the data module it holds, and members are initialised
    // in the order of declaration.
    CarpetaDePrueba carpeta{CarpetaDePrueba::Inicio::ConEdificio};
    TDM1 &dm = carpeta.dm();
    QTemporaryDir dir;
    // The sections of one page. Googletest builds a new fixture for each test, so they start empty
    // every time.
    QStringList cabeza, membrete, cuerpo, totales, pie;
};

TEST_F(PaginasHTML, PlanillaDeGastos)
{
    // The writer walks the rows of this cursor, which is limited to the sheet; `dm` keeps its own
    // position.
    CursorPropio lineas(dm.Admin->database(), QStringLiteral("Planillas.DB"), QStringLiteral("NUMERO = 12"));
    HTMLEncabezado(QStringLiteral("PLANILLA DE GASTOS CONSORCIO"), cabeza);
    HTMLMembrete(*dm.Admin, *dm.CtaEdificio, *dm.Edificios, membrete, Momento);
    HTMLPlanillaGastos(*dm.Edificios, lineas.tabla(), cuerpo);
    HTMLTotalesPlanilla(*dm.CtaEdificio, totales);
    HTMLPie(pie);
    comparar(QStringLiteral("Gastos.htm"), {cabeza, membrete, cuerpo, totales, pie});

    // The lines are consumed to the end, so a second page from the same cursor would need it
    // rewound.
    EXPECT_TRUE(lineas.tabla().eof());
    // A field's text is escaped; a negative amount of the first column is red.
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("    <font face=\"Arial\" size=\"2\">Encargado &lt;b&gt;&amp;</font></td>")));
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("    <font face=\"Arial\" size=\"2\" color=\"#FF0000\">-50.50</font></td>")));
    EXPECT_TRUE(membrete.contains(QStringLiteral("      <font size=\"2\">Administración Gómez &amp; Hijos<br>")));
    // Inside the link the ó is percent-encoded as its two UTF-8 bytes, C3 B3; the visible text
    // keeps the letter.
    EXPECT_TRUE(membrete.contains(QStringLiteral("      <a href=\"mailto:info@g%C3%B3mez.com.ar\">info@gómez.com.ar</a></font></td>")));
}

TEST_F(PaginasHTML, EstadoDeCaja)
{
    // Limited to building 5, whose only row added here is the one from SetUp.
    CursorPropio caja(dm.Admin->database(), QStringLiteral("Caja_Ed.db"), QStringLiteral("EDIFICIO = 5"));
    HTMLEncabezado(QStringLiteral("ESTADO DE CAJA CONSORCIO"), cabeza);
    HTMLMembrete(*dm.Admin, *dm.CtaEdificio, *dm.Edificios, membrete, Momento);
    HTMLEstadoCaja(*dm.Admin, *dm.CtaEdificio, caja.tabla(), cuerpo);
    // This page closes with the foot of the cash statement, so `totales` holds that section here
    // and not the totals of a sheet.
    HTMLPieCaja(*dm.Edificios, totales);
    HTMLPie(pie);
    comparar(QStringLiteral("Caja.htm"), {cabeza, membrete, cuerpo, totales, pie});

    // A free income text stands alone; an extraordinary row begins with its fixed words.
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("    <td width=\"50%\" height=\"19\"><font face=\"Arial\" size=\"2\">")));
    // The label is looked for as a line of its own, apart from the cell that opens before it. For
    // an extraordinary row the fixed words share the line with the opening of the cell.
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("    Alquiler cochera</font></td>")));
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("    <td width=\"50%\" height=\"19\"><font face=\"Arial\" size=\"2\">Saldo recaudación ")));
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("    <td width=\"100%\" colspan=\"2\" bgcolor=\"#EBEBEB\"><font face=\"Arial\" size=\"2\">Velmora, Marzo 2026</font></td>")));
}

TEST_F(PaginasHTML, Prorrateo)
{
    // Both units belong to the same sheet, so only the fields that differ are written out below.
    const Valores liquidacion{{"EDIFICIO", 5}, {"NUMERO", 12}, {"TIPOCUENTA", 0}};
    // The amounts add up: 105.90 + 150.00 = 255.90, and with 100.00 of earlier balance and 3.00 of
    // interest, 358.90. COEF4 has a value only to prove that the page does not print it.
    Fila(dm, QStringLiteral("Liquidacion.DB"),
         liquidacion + Valores{{"PROPIETARI", 5001}, {"UNIDAD", QStringLiteral("1")},
                               {"NOMBREPRO", QStringLiteral("Fernández Rodríguez, María José")},
                               {"COEF1", 0.054321}, {"COEF2", 0.5}, {"COEF3", 0.0}, {"COEF4", 0.25},
                               {"TOTAL_COL1", 105.9}, {"TOTAL_COL2", 150.0}, {"TOTAL_EXPE", 255.9},
                               {"SALDO_ANTE", 100.0}, {"INTERESES", 3.0}, {"SUBTOTAL", 358.9}});
    // Completes the first unit: the first coefficients add up to 1, and 105.90 + 1843.60 gives the
    // sheet's 1949.50. Its interest of 12.00 with the other's 3.00 makes the 15.00 expected in the
    // total, although this unit is marked as legal.
    Fila(dm, QStringLiteral("Liquidacion.DB"),
         liquidacion + Valores{{"PROPIETARI", 5002}, {"UNIDAD", QStringLiteral("2")}, {"NOMBREPRO", QStringLiteral("Pérez")},
                               {"COEF1", 0.945679}, {"TOTAL_COL1", 1843.6}, {"TOTAL_EXPE", 1843.6},
                               {"INTERESES", 12.0}, {"LEGALES", true}, {"TEXTO_LEGA", QStringLiteral("En juicio")},
                               {"SUBTOTAL", 1855.6}});
    CursorPropio filas(dm.Admin->database(), QStringLiteral("Liquidacion.DB"), QStringLiteral("NUMERO = 12"));
    HTMLEncabezado(QStringLiteral("PLANILLA DE PRORRATEO CONSORCIO"), cabeza);
    HTMLMembrete(*dm.Admin, *dm.CtaEdificio, *dm.Edificios, membrete, Momento);
    HTMLProrrateo(*dm.Edificios, filas.tabla(), QStringLiteral("PLANILLA DE PRORRATEO"), cuerpo);
    HTMLPie(pie);
    comparar(QStringLiteral("Prorrateo.htm"), {cabeza, membrete, cuerpo, pie});

    // The opening of a plain cell; putting the number right after it makes sure that the whole
    // cell is matched.
    const QString f = QStringLiteral("    <font size=\"2\" face=\"Arial\">");
    // The stored 0.054321 is expected as 0.05430, not 0.05432: the fifth decimal is printed, but
    // as a zero.
    EXPECT_TRUE(cuerpo.contains(f + QStringLiteral("0.05430</font></td>")));
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("    <font size=\"2\" face=\"Arial\" color=\"#FF0000\">En juicio</font></td>")));
    // Three named columns: a heading of 12% over four coefficient cells, the fourth always empty.
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("    <td width=\"12%\" align=\"center\" bgcolor=\"#808080\" style=\"border-style: none; border-width: medium\" height=\"14\" colspan=\"4\">")));
    EXPECT_FALSE(cuerpo.contains(f + QStringLiteral("0.25000</font></td>")));
    // The legal unit's interest still enters the total; a total of 0 is left empty.
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("    <b><font face=\"Arial\" size=\"2\">15.00</font></b></td>")));
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("    <b><font face=\"Arial\" size=\"2\"></font></b></td>")));
}

TEST_F(PaginasHTML, Morosos)
{
    // Each search puts the cursor on the unit that the next Cambiar() edits. The two rows together
    // owe 1200.00 + 35.50 + 10.00 + 800.00 + 90.00 = 2135.50, the total checked at the end; the
    // unit marked as legal is included.
    ASSERT_TRUE(dm.Saldos->findKey({5001, 0}));
    Cambiar(dm.Saldos, {{"SALDO_E", 1200.0}, {"SALDO_I", 35.5}, {"SALDO_G", 10.0}});
    ASSERT_TRUE(dm.Saldos->findKey({5002, 0}));
    Cambiar(dm.Saldos, {{"SALDO_E", 800.0}, {"SALDO_I", 90.0}, {"LEGALES", true}, {"TEXTO_LEGA", QStringLiteral("Juicio")}});
    // The list is built from the rows that the table lets through, so the filter goes on before
    // the writer runs.
    ASSERT_TRUE(dm.Saldos->setFilter(QStringLiteral("EDIFICIO = 5 and CUENTA = 0")));
    ASSERT_TRUE(dm.Saldos->setFiltered(true));
    HTMLEncabezado(TituloMorosos(QStringLiteral("Consorcio de prueba"), QStringLiteral("Expensas comunes")), cabeza);
    HTMLCabeceraMorosos(*dm.Admin, membrete, Momento);
    HTMLMorosos(*dm.Saldos, *dm.PropietariosLookup, QStringLiteral("Consorcio de prueba"),
                QStringLiteral("Expensas comunes"), cuerpo);
    HTMLPie(pie);
    comparar(QStringLiteral("Morosos.htm"), {cabeza, membrete, cuerpo, pie});

    // The title is the sixth line of the heading, so a line added before it moves this index.
    EXPECT_EQ(cabeza[5], QStringLiteral("<title>CONSORCIO DE PRUEBA: EXPENSAS COMUNES</title>"));
    EXPECT_TRUE(cuerpo.contains(QStringLiteral("    <b><font size=\"2\" face=\"Arial\">2,135.50</font></b></div>")));
}

TEST_F(PaginasHTML, ElTotalDeMorososSinDeudaSeEscribeCero)
{
    ASSERT_TRUE(dm.Saldos->setFilter(QStringLiteral("EDIFICIO = 5 and CUENTA = 0")));
    ASSERT_TRUE(dm.Saldos->setFiltered(true));
    HTMLMorosos(*dm.Saldos, *dm.PropietariosLookup, QStringLiteral("x"), QStringLiteral("y"), cuerpo);
    // Here a zero is written out, unlike HTMLNumero, which leaves it empty. The line is counted
    // from the end, so a change in the closing lines of the section shifts it.
    EXPECT_EQ(cuerpo[cuerpo.size() - 5], QStringLiteral("    <b><font size=\"2\" face=\"Arial\">0.00</font></b></div>"));
}

TEST_F(PaginasHTML, CuentaCorriente)
{
    // Three movements of one owner: a charge of 1200.00, a row that offsets it and adds 45.00
    // under another heading, and one with interest alone. The references thus cover rows with
    // different empty cells.
    const Valores cuenta{{"PROPIETARI", 5001}, {"CUENTA", 0}};
    Fila(dm, QStringLiteral("CtaCte.DB"), cuenta + Valores{{"NROOP", 1}, {"FECHA", QDate(2026, 2, 10)}, {"CONCEPTO", QStringLiteral("Expensas Febrero")},
                                                           {"EXPENSA_D", 1200.0}, {"EXPENSA_S", 1200.0}});
    Fila(dm, QStringLiteral("CtaCte.DB"), cuenta + Valores{{"NROOP", 2}, {"FECHA", QDate(2026, 2, 20)}, {"CONCEPTO", QStringLiteral("Pago")},
                                                           {"EXPENSA_H", 1200.0}, {"GASTOS_DES", QStringLiteral("Cerrajería")},
                                                           {"GASTOS_D", 45.0}, {"GASTOS_S", 45.0}});
    Fila(dm, QStringLiteral("CtaCte.DB"), cuenta + Valores{{"NROOP", 3}, {"FECHA", QDate(2026, 3, 1)}, {"CONCEPTO", QStringLiteral("Interés")},
                                                           {"INTERES_AC", 4.5}});
    ASSERT_TRUE(dm.Saldos->findKey({5001, 0}));
    // Repeats what the movements leave owing, 4.50 and 45.00, which the page adds up to 49.50. The
    // balances come from this table and not from the rows above.
    Cambiar(dm.Saldos, {{"SALDO_I", 4.5}, {"SALDO_G", 45.0}});
    // The heading takes the owner from the current row of this table, so it must be placed on 5001
    // before the call.
    ASSERT_TRUE(dm.PropietariosLookup->findKey({5001}));
    CursorPropio movimientos(dm.Admin->database(), QStringLiteral("CtaCte.DB"), QStringLiteral("PROPIETARI = 5001"));
    HTMLEncabezado(QStringLiteral("CUENTA CORRIENTE"), cabeza);
    HTMLCabeceraCtaCte(*dm.Admin, *dm.CtaEdificio, *dm.Edificios, membrete, *dm.PropietariosLookup, Momento);
    HTMLMovimientosCtaCte(movimientos.tabla(), cuerpo);
    HTMLSaldosCtaCte(*dm.Saldos, totales);
    HTMLPie(pie);
    comparar(QStringLiteral("CtaCte.htm"), {cabeza, membrete, cuerpo, totales, pie});

    // Only the second row (and every other one after it) is shaded.
    EXPECT_EQ(cuerpo.filter(QStringLiteral("valign=\"top\" bgcolor=\"#E4F8E8\">")).size(), 1);
    // A balance of zero is written as 0.00 in this section and not left empty.
    EXPECT_TRUE(totales.contains(QStringLiteral("    <p align=\"right\"><b><font face=\"Arial\" size=\"2\">0.00</font></b></td>")));
    EXPECT_TRUE(totales.contains(QStringLiteral("    <p align=\"right\"><b><font face=\"Arial\" size=\"2\">49.50</font></b></td>")));
}

} // namespace
