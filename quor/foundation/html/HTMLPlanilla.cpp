/*
 * Builds two sections of the expense statement: the sheet of expense lines and the box of totals
 * below it. The sheet first works out which of the building's six possible columns have a
 * description, then uses that one list for both the heading and the rows, so the two stay aligned.
 * The totals box reads a single account row and has a fixed layout. Amounts in both go through
 * HTMLNumero, so zeros appear as empty cells that still hold their place in the row.
 */
#include "HTML.h"
#include "HTMLInterno.h"

#include "platform/db/Table.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"

// The expense sheet: item, account or detail, and one amount column per described column of the
// building; a rule runs above every title line after the first row.
void HTMLPlanillaGastos(const db::Table &edificio, db::Table &planillas, QStringList &lista)
{
    // Keeps column numbers and not positions. With descriptions in COL_DESC1 and COL_DESC3 the
    // list is 1, 3, and each row then reads COL1 and COL3 and skips COL2.
    QList<int> columnas;
    for (int n = 1; n <= 6; ++n)
        if (!html::Campo(edificio, QStringLiteral("COL_DESC%1").arg(n)).isEmpty())
            columnas << n;

    // The fixed columns take 6% and 46% of the width and each amount column 12%, so four amount
    // columns give 6 + 46 + 48 = 100%.
    lista = {
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" style=\"border-collapse: collapse; border-width: 0\" bordercolor=\"#111111\" width=\"100%\" id=\"AutoNumber2\" height=\"14\" cellpadding=\"2\">"),
        QStringLiteral("  <tr>"),
        QStringLiteral("    <td width=\"6%\" align=\"center\" bgcolor=\"#808080\" style=\"border-left: medium none #111111;"),
        QStringLiteral("    border-right-style: none; border-right-width: medium; border-top-style: none; border-top-width: medium; border-bottom-style: none; border-bottom-width: medium\" height=\"14\">"),
        QStringLiteral("    <b><font size=\"2\" face=\"Arial\" color=\"#FFFFFF\">Num</font></b></td>"),
        QStringLiteral("    <td width=\"46%\" align=\"center\" bgcolor=\"#808080\" style=\"border-style: none; border-width: medium\" height=\"14\">"),
        QStringLiteral("    <b><font size=\"2\" face=\"Arial\" color=\"#FFFFFF\">Cuentas y Detalle</font></b></td>"),
    };
    // Headings come from the same list the rows walk, which puts each description over its own
    // amounts.
    for (int n : columnas)
        lista << QStringLiteral("    <td width=\"12%\" align=\"center\" bgcolor=\"#808080\" style=\"border-style: none; border-width: medium\" height=\"14\">")
              << QStringLiteral("    <b><font size=\"2\" face=\"Arial\" color=\"#FFFFFF\">")
                     + html::Campo(edificio, QStringLiteral("COL_DESC%1").arg(n)) + QStringLiteral("</font></b></td>");
    lista << QStringLiteral("  </tr>");

    // Both styles carry their own quotation marks, because the rows append them directly after
    // "style=".
    const QString llano = QStringLiteral("\"border-style: none; border-width: medium\"");
    const QString regla = QStringLiteral("\"border-left-style:none; border-left-width:medium; border-right-style:none; border-right-width:medium; border-top-style:solid; border-top-width:1; border-bottom-style:none; border-bottom-width:medium\" height=\"1\"");
    // Tells the first row apart from later ones; it lives outside the callback so that its value
    // lasts from row to row.
    bool primera = true;
    RecorrerFilas(planillas, QStringLiteral("las líneas de la planilla de gastos"), [&](db::Table &) {
        // Both alternatives are named strings that outlive the callback, so the reference stays
        // valid without copying. For the rows title, detail, title the styles are plain, plain and
        // ruled: the first title comes right below the heading band and gets no line of its own.
        const QString &estilo = !primera && html::Logico(planillas, QStringLiteral("TITULO")) ? regla : llano;
        // Has to come after the style is chosen, or the first row would already count as a later
        // one.
        primera = false;
        lista << QStringLiteral("  <tr>")
              << QStringLiteral("    <td width=\"6%\" style=") + estilo + QStringLiteral(" height=\"9\" align=\"right\" valign=\"top\">")
              << QStringLiteral("    <p align=\"right\"><font face=\"Arial\" size=\"2\">") + html::Campo(planillas, QStringLiteral("ITEM")) + QStringLiteral("</font></td>")
              << QStringLiteral("    <td width=\"46%\" style=") + estilo + QStringLiteral(" height=\"9\">");
        const QString detalle = html::Campo(planillas, QStringLiteral("DETALLE"));
        // Title lines are bold. Each branch closes exactly the tags it opened, so the bold does
        // not run on into the amounts.
        if (html::Logico(planillas, QStringLiteral("TITULO")))
            lista << QStringLiteral("    <b><font face=\"Arial\" size=\"2\">") + detalle + QStringLiteral("</font></b></td>");
        else
            lista << QStringLiteral("    <font face=\"Arial\" size=\"2\">") + detalle + QStringLiteral("</font></td>");
        // A cell is written for each listed column even when its amount is blank; leaving one out
        // would shift the following amounts to the left.
        for (int n : columnas) {
            const QString importe = HTMLNumero(planillas, QStringLiteral("COL%1").arg(n));
            // Red depends on the column and on the sign in the formatted text. An amount printed
            // with a leading minus is red in column 1 and keeps the normal colour in columns 2 to
            // 6. A zero gives an empty text, which has no minus and so is not red.
            const bool rojo = n == 1 && importe.startsWith(QLatin1Char('-'));
            lista << QStringLiteral("    <td width=\"12%\" style=") + estilo + QStringLiteral(" height=\"9\" align=\"right\" valign=\"top\">")
                  << (rojo ? QStringLiteral("    <font face=\"Arial\" size=\"2\" color=\"#FF0000\">")
                           : QStringLiteral("    <font face=\"Arial\" size=\"2\">"))
                         + importe + QStringLiteral("</font></td>");
        }
        lista << QStringLiteral("  </tr>");
    });
    lista << QStringLiteral("  </table>");
}

// The totals box, always with four amount columns whatever the building's columns.
void HTMLTotalesPlanilla(const db::Table &ctaEdificio, QStringList &lista)
{
    // Writes an amount and closes the font and the cell; it pairs with an opening that has no
    // bold, such as "fuente".
    const auto a = [&](const char *campo) {
        return QStringLiteral("    ") + HTMLNumero(ctaEdificio, QLatin1String(campo)) + QStringLiteral("</font></td>");
    };
    // The same for amounts in bold: it also closes the b tag, so it pairs with "negrita" or with a
    // cell line that opens bold itself. Swapping the two helpers would leave the bold tag
    // unbalanced.
    const auto b = [&](const char *campo) {
        return QStringLiteral("    ") + HTMLNumero(ctaEdificio, QLatin1String(campo)) + QStringLiteral("</font></b></td>");
    };
    // Top-row cell of the first three amount columns, with a rule along the upper edge of the box.
    // The fourth column has its own cell text below because it also draws the right edge.
    const QString arriba = QStringLiteral("    <td width=\"12%\" align=\"right\" style=\"border-top-style: solid; border-top-width: 1; border-left-style:none; border-left-width:medium; border-right-style:none; border-right-width:medium; border-bottom-style:none; border-bottom-width:medium\">");
    const QString fuente = QStringLiteral("    <font face=\"Arial\" size=\"2\">");
    // Bottom-row cell of the second and third amount columns, with the rule that closes the box
    // underneath. The outer cells of that row are written in full because they add the left or
    // right edge.
    const QString abajo = QStringLiteral("    <td width=\"12%\" style=\"border-bottom-style: solid; border-bottom-width: 1\">");
    const QString negrita = QStringLiteral("    <p align=\"right\"><b><font face=\"Arial\" size=\"2\">");
    // The box has three rows of six cells: cash subtotals from TOTAL_COL1 to TOTAL_COL4, the
    // overall TOTAL under the first amount column with three blank cells after it, and the amounts
    // to prorate in bold. The widths of 6%, 46% and four times 12% match a sheet with four amount
    // columns, so the figures line up with it. The outer border is drawn cell by cell, which means
    // a cell added or moved also needs its edges revised.
    lista = {
        QStringLiteral("<br>"),
        QStringLiteral("<table border=\"0\" cellpadding=\"3\" cellspacing=\"0\" style=\"border-collapse: collapse\" bordercolor=\"#111111\" width=\"100%\" id=\"AutoNumber3\" align=\"right\" bgcolor=\"#EBEBEB\">"),
        QStringLiteral("  <tr>"),
        QStringLiteral("    <td width=\"6%\" style=\"border-top-style: solid; border-top-width: 1; border-left-style:solid; border-left-width:1; border-right-style:none; border-right-width:medium; border-bottom-style:none; border-bottom-width:medium\">&nbsp;</td>"),
        QStringLiteral("    <td width=\"46%\" align=\"right\" style=\"border-top-style: solid; border-top-width: 1; border-left-style:none; border-left-width:medium; border-right-style:none; border-right-width:medium; border-bottom-style:none; border-bottom-width:medium\">"),
        QStringLiteral("    <p align=\"right\"><b><font face=\"Arial\" size=\"2\">Subtotales de Caja:</font></b></td>"),
        arriba, fuente, a("TOTAL_COL1"),
        arriba, fuente, a("TOTAL_COL2"),
        arriba, fuente, a("TOTAL_COL3"),
        QStringLiteral("    <td width=\"12%\" align=\"right\" style=\"border-top-style: solid; border-top-width: 1; border-left-style:none; border-left-width:medium; border-right-style:solid; border-right-width:1; border-bottom-style:none; border-bottom-width:medium\">"),
        fuente, a("TOTAL_COL4"),
        QStringLiteral("  </tr>"),
        QStringLiteral("  <tr>"),
        QStringLiteral("    <td width=\"6%\" style=\"border-left-style: solid; border-left-width: 1; border-top-style: none; border-top-width: medium\">&nbsp;</td>"),
        QStringLiteral("    <td width=\"46%\" align=\"right\" style=\"border-top-style: none; border-top-width: medium\"><b><font face=\"Arial\" size=\"2\">TOTAL GASTOS DE CAJA:</font></b></td>"),
        QStringLiteral("    <td width=\"12%\" align=\"right\" style=\"border-top-style: none; border-top-width: medium\"><b><font face=\"Arial\" size=\"2\">"),
        b("TOTAL"),
        QStringLiteral("    <td width=\"12%\" style=\"border-top-style: none; border-top-width: medium\">&nbsp;</td>"),
        QStringLiteral("    <td width=\"12%\" style=\"border-top-style: none; border-top-width: medium\">&nbsp;</td>"),
        QStringLiteral("    <td width=\"12%\" style=\"border-right-style: solid; border-right-width: 1; border-top-style: none; border-top-width: medium\">&nbsp;</td>"),
        QStringLiteral("  </tr>"),
        QStringLiteral("  <tr>"),
        QStringLiteral("    <td width=\"6%\" style=\"border-left-style: solid; border-left-width: 1; border-bottom-style: solid; border-bottom-width: 1\">&nbsp;</td>"),
        QStringLiteral("    <td width=\"46%\" align=\"right\" style=\"border-bottom-style: solid; border-bottom-width: 1\"><b><font face=\"Arial\" size=\"2\">TOTAL A PRORRATEAR:</font></b></td>"),
        QStringLiteral("    <td width=\"12%\" align=\"right\" style=\"border-bottom-style: solid; border-bottom-width: 1\"><b><font face=\"Arial\" size=\"2\">"),
        b("TOTAL_COL1"),
        abajo, negrita, b("TOTAL_COL2"),
        abajo, negrita, b("TOTAL_COL3"),
        QStringLiteral("    <td width=\"12%\" style=\"border-right-style: solid; border-right-width: 1; border-bottom-style: solid; border-bottom-width: 1\">"),
        negrita, b("TOTAL_COL4"),
        QStringLiteral("  </tr>"),
        QStringLiteral("</table>"),
    };
}
