/*
 * Builds the proration table, in which each unit's coefficients and shares are listed and then
 * added up. The building row decides which of six columns exist, and that list drives the heading,
 * the share cells and the totals, so all three have to walk it in the same order. While the
 * liquidation rows are printed, their numeric values accumulate in a hash keyed by field name. The
 * closing row reads the sums back from that hash, so it can be written only after the walk has
 * ended.
 */
#include "HTML.h"
#include "HTMLInterno.h"

#include "platform/db/Table.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"

#include <cmath>

namespace {

// These fragments are local to this source file through the unnamed namespace, so the constants of
// the same names in HTMLMorosos.cpp do not clash with them at link time.
const QString F = QStringLiteral("    <font size=\"2\" face=\"Arial\">");
const QString E = QStringLiteral("</font></td>");
const QString Blanco = QStringLiteral("    <b><font face=\"Arial\" size=\"2\" color=\"#FFFFFF\">");
// Heading cell for the columns that are 9% wide: the building's columns from the fourth on and the
// four fixed amounts.
const QString H9 = QStringLiteral("    <td width=\"9%\" align=\"center\" bgcolor=\"#808080\" style=\"border-left-style: none; border-left-width: medium; border-right: medium none #111111; border-top-style: none; border-top-width: medium; border-bottom-style: none; border-bottom-width: medium\" height=\"14\">");

// A coefficient with three significant digits shown with five decimals: 0.054321 -> "0.05430".
QString Coeficiente(double valor)
{
    // The number goes through text twice: 'g' with 3 keeps three significant digits and 'f' with 5
    // sets the decimals. So 12.3456 becomes "12.3" and then "12.30000", while 0.000123456 becomes
    // 0.000123 and prints as "0.00012".
    return QString::number(QString::number(valor, 'g', 3).toDouble(), 'f', 5);
}

// The owner's name as the proration sheet has room for it: its first 23 characters.
QString Nombre(const db::Table &liquidacion)
{
    // A table without this field gives an empty name. The cut is made on the raw text and the
    // caller escapes afterwards, so an entity such as "&amp;" is not split and counts as a single
    // character.
    const db::Field *f = liquidacion.findField(QStringLiteral("NOMBREPRO"));
    return f ? f->asString().left(23) : QString();
}

// Tests the formatted text and not the number. Adding 0.1, 0.2 and -0.3 leaves about 5.6e-17,
// which is not zero but is blanked once it formats as "0.00"; HTMLNumero's comparison with zero
// would not catch it.
QString Total(double valor)
{
    const QString texto = html::Numero(valor);
    return texto == QStringLiteral("0.00") ? QString() : texto;
}

// Fields that are summed whatever the building's columns are. The totals row prints them in this
// order, so it has to match the headings Expensa, Saldo Ant., Intereses and Gastos Part.
const QStringList Sumados{QStringLiteral("TOTAL_EXPE"), QStringLiteral("SALDO_ANTE"), QStringLiteral("INTERESES"),
                          QStringLiteral("GASTOS_EXT")};

// Starts the section: replaces the list with the title and the table's opening, then adds one
// heading for each entry in columnas. The table stays open for HTMLProrrateo to fill and close.
void Encabezado(const QList<int> &columnas, const db::Table &edificio, const QString &titulo, QStringList &lista)
{
    const QString h6 = QStringLiteral("    <td width=\"6%\" align=\"Left\" bgcolor=\"#808080\" style=\"border-left: medium none #111111; border-right-style: none; border-right-width: medium; border-top-style: none; border-top-width: medium; border-bottom-style: none; border-bottom-width: medium\" height=\"14\">");
    const QString centrada = QStringLiteral("    <td width=\"8%\" align=\"center\" bgcolor=\"#808080\" style=\"border-style: none; border-width: medium\" height=\"14\">");
    // The coefficients heading covers four columns, since each row writes four coefficient cells.
    // Its width is 4% for each named column: three columns give 12%, where the final percent sign
    // is literal text kept by arg.
    lista = {
        QStringLiteral("<font face=\"Arial\" size=\"2\" color=\"#000080\"><b>") + HTMLTexto(titulo) + QStringLiteral("</b></font>"),
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" style=\"border-collapse: collapse; border-width: 0\" bordercolor=\"#111111\" width=\"100%\" id=\"AutoNumber2\" height=\"5\" cellpadding=\"2\">"),
        QStringLiteral("  <tr>"),
        h6, Blanco + QStringLiteral("C&oacute;digo</font></b></td>"),
        h6, Blanco + QStringLiteral("Unidad</font></b></td>"),
        QStringLiteral("    <td width=\"20%\" align=\"center\" bgcolor=\"#808080\" style=\"border-style: none; border-width: medium\" height=\"14\">"),
        QStringLiteral("    <b><font size=\"2\" face=\"Arial\" color=\"#FFFFFF\">Propietario</font></b></td>"),
        QStringLiteral("    <td width=\"%1%\" align=\"center\" bgcolor=\"#808080\" style=\"border-style: none; border-width: medium\" height=\"14\" colspan=\"4\">").arg(4 * columnas.size()),
        Blanco + QStringLiteral("Coeficientes</font></b></td>"),
    };
    // The number n picks both the name and the cell. Columns 1 to 3 are 8% wide and later ones 9%,
    // the same split that the rows and the totals apply with n <= 3.
    for (int n : columnas) {
        const QString nombre = html::Campo(edificio, QStringLiteral("COL%1").arg(n));
        if (n == 1)
            lista << centrada << Blanco + nombre + QStringLiteral("</font></b></td>");
        else if (n == 2)
            lista << centrada << QStringLiteral("    <b><font size=\"2\" face=\"Arial\" color=\"#FFFFFF\">") + nombre + QStringLiteral("</font></b></td>");
        else if (n == 3)
            lista << QStringLiteral("    <td width=\"8%\" align=\"center\" bgcolor=\"#808080\" style=\"border-left-style: none; border-left-width: medium; border-right: medium none #111111; border-top-style: none; border-top-width: medium; border-bottom-style: none; border-bottom-width: medium\" height=\"14\">")
                  << Blanco + nombre + QStringLiteral("</font></b></td>");
        else
            lista << H9 << Blanco + nombre + QStringLiteral("</font></b></td>");
    }
    // The order is fixed by the cells that each row writes after the building's columns.
    for (const char *rotulo : {"Expensa", "Saldo Ant.", "Intereses", "Gastos Part."})
        lista << H9 << Blanco + QLatin1String(rotulo) + QStringLiteral("</font></b></td>");
    lista << QStringLiteral("    <td width=\"120\" align=\"center\" bgcolor=\"#808080\" style=\"border-left-style: none; border-left-width: medium; border-right: medium none #111111; border-top-style: none; border-top-width: medium; border-bottom-style: none; border-bottom-width: medium\" height=\"14\">")
          << Blanco + QStringLiteral("Subtotal</font></b></td>")
          << QStringLiteral("  </tr>");
}

} // namespace

// The proration sheet: one row per liquidation row with its coefficients and shares of the
// building's named columns, then the totals. A unit under legal action shows its legal text in
// red instead of its interest, which still enters the interest total.
void HTMLProrrateo(const db::Table &edificio, db::Table &liquidacion, const QString &titulo, QStringList &lista)
{
    // A column exists when its name COL1 to COL6 is not empty. With names in 1, 2 and 5 the list
    // is 1, 2, 5, and gaps in the numbering take no space in the table.
    QList<int> columnas;
    for (int n = 1; n <= 6; ++n)
        if (!html::Campo(edificio, QStringLiteral("COL%1").arg(n)).isEmpty())
            columnas << n;
    Encabezado(columnas, edificio, titulo, lista);

    // Declarations without the closing quotation mark; each cell text that uses them adds it.
    const QString b = QStringLiteral("border-left-style:none; border-left-width:medium; border-right-style:none; border-right-width:medium; border-top-style:none; border-top-width:medium");
    const QString r6 = QStringLiteral("    <td width=\"6%\" style=\"") + b + QStringLiteral("\" height=\"1\" align=\"left\" valign=\"top\">");
    const auto derecha = [&](const char *ancho) {
        return QStringLiteral("    <td width=\"%1\" style=\"").arg(QLatin1String(ancho)) + b + QStringLiteral("\" height=\"1\" align=\"right\">");
    };
    const QString r4 = derecha("4%"), r8 = derecha("8%"), r9 = derecha("9%");
    const QString re = QStringLiteral("    <td width=\"9%\" bgcolor=\"#EFEFEF\" style=\"") + b + QStringLiteral("\" height=\"1\" align=\"right\">");
    const QString rs = QStringLiteral("    <td width=\"120\" style=\"") + b + QStringLiteral("\" height=\"1\" align=\"right\" bgcolor=\"#E4F8E8\">");

    // A field seen for the first time starts at 0, because QHash inserts a zero double for a new
    // key. With no rows the hash stays empty and the totals read as zero, which print blank.
    QHash<QString, double> totales;
    RecorrerFilas(liquidacion, QStringLiteral("las filas de la liquidación"), [&](db::Table &) {
        lista << QStringLiteral("  <tr>")
              << r6 << F + html::Campo(liquidacion, QStringLiteral("PROPIETARI")) + E
              << r6 << F + html::Campo(liquidacion, QStringLiteral("UNIDAD")) + E
              << QStringLiteral("    <td width=\"20%\" style=\"") + b + QStringLiteral("\" height=\"1\">")
              << F + HTMLTexto(Nombre(liquidacion)) + E;
        // Four cells are written whatever columns exist, to match the heading that spans four. An
        // unnamed column leaves its cell blank, while a named one with coefficient 0 shows
        // "0.00000". Columns 5 and 6 have a share further on but no coefficient here.
        for (int n = 1; n <= 4; ++n)
            lista << r4
                  << F + (columnas.contains(n) ? Coeficiente(html::Valor(liquidacion, QStringLiteral("COEF%1").arg(n))) : QString()) + E;
        QStringList sumados;
        // Prints each share and records its field name in the same pass, so the fields added up
        // below are the ones shown.
        for (int n : columnas) {
            sumados << QStringLiteral("TOTAL_COL%1").arg(n);
            lista << (n <= 3 ? r8 : r9) << F + HTMLNumero(liquidacion, sumados.last()) + E;
        }
        lista << re << F + HTMLNumero(liquidacion, QStringLiteral("TOTAL_EXPE")) + E
              << r9 << F + HTMLNumero(liquidacion, QStringLiteral("SALDO_ANTE")) + E << r9;
        // The interest cell is already open at this point, so both branches supply just its
        // content and the closing E.
        if (html::Logico(liquidacion, QStringLiteral("LEGALES")))
            lista << QStringLiteral("    <font size=\"2\" face=\"Arial\" color=\"#FF0000\">")
                         + html::Campo(liquidacion, QStringLiteral("TEXTO_LEGA")) + E;
        else
            lista << F + HTMLNumero(liquidacion, QStringLiteral("INTERESES")) + E;
        lista << r9 << F + HTMLNumero(liquidacion, QStringLiteral("GASTOS_EXT")) + E
              << rs << F + HTMLNumero(liquidacion, QStringLiteral("SUBTOTAL")) + E
              << QStringLiteral("  </tr>");
        // Adds the values as numbers. With two named columns this covers seven fields: TOTAL_COL1,
        // TOTAL_COL2, the four in Sumados and SUBTOTAL. Two rows with subtotals of 100 and 50
        // leave 150 under SUBTOTAL.
        for (const QString &campo : sumados + Sumados + QStringList{QStringLiteral("SUBTOTAL")})
            totales[campo] += html::Valor(liquidacion, campo);
    });

    // The same borders as the rows except for a solid top, which draws the line above the totals.
    const QString t = QStringLiteral("border-left-style:none; border-left-width:medium; border-right-style:none; border-right-width:medium; border-top-style:solid; border-top-width:1; border-bottom-style:none; border-bottom-width:medium");
    // Opens a totals cell; resto is inserted as written before the closing bracket, so it needs
    // its own leading space.
    const auto abre = [&](const QString &ancho, const QString &resto) {
        return QStringLiteral("    <td width=\"") + ancho + QStringLiteral("\" style=\"") + t + QStringLiteral("\" height=\"1\"") + resto + QStringLiteral(">");
    };
    // Closes the cell that abre opened. Reading with value() gives 0 for an absent field and does
    // not add it to the hash.
    const auto v = [&](const QString &campo) {
        return QStringLiteral("    <b><font face=\"Arial\" size=\"2\">") + Total(totales.value(campo)) + QStringLiteral("</font></b></td>");
    };
    const QString derechaT = QStringLiteral(" align=\"right\"");
    lista << QStringLiteral("  <tr>");
    // Blank cells under the code and the unit. With the owner cell and "Total:" spanning the four
    // coefficients they cover the seven leading columns, which places each sum under its own
    // heading.
    for (int i = 0; i < 2; ++i)
        lista << abre(QStringLiteral("6%"), QStringLiteral(" align=\"right\" valign=\"top\"")) << QStringLiteral("    </td>");
    lista << abre(QStringLiteral("17%"), QString()) << QStringLiteral("    </td>")
          << abre(QStringLiteral("15%"), QStringLiteral(" align=\"right\" colspan=\"4\""))
          << QStringLiteral("    <b><font size=\"2\" face=\"Arial\">Total:</font></b></td>");
    // Repeats the order and widths of the share cells in the rows.
    for (int n : columnas)
        lista << abre(n <= 3 ? QStringLiteral("8%") : QStringLiteral("9%"), derechaT) << v(QStringLiteral("TOTAL_COL%1").arg(n));
    for (const QString &campo : Sumados)
        lista << abre(QStringLiteral("9%"), derechaT) << v(campo);
    lista << abre(QStringLiteral("15%"), derechaT) << v(QStringLiteral("SUBTOTAL"))
          << QStringLiteral("  </tr>") << QStringLiteral("</table>") << QStringLiteral("<br>");
}
