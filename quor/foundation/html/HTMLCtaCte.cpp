/*
 * Produces the three sections of an owner's account page: the letterhead with the account's
 * details, the table of movements and the box of balances. Each function starts the list afresh,
 * so the lines of one section must be written or copied before the same list is passed to the
 * next. Only the movements walk a table; the other two read the current row of tables they do not
 * move. Texts are escaped by html::Campo and amounts come from HTMLNumero, which leaves a zero
 * blank; the balances alone replace that blank with a figure.
 */
#include "HTML.h"
#include "HTMLInterno.h"

#include "platform/db/Table.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"

// html::Administracion opens the letterhead's table and writes its first row; this function adds
// its own rows to that same table and closes it at the end. The separator it passes is a line
// break, so the time appears below the date.
void HTMLCabeceraCtaCte(const db::Table &admin, const db::Table &ctaEdificio, const db::Table &edificio,
                        QStringList &lista, const db::Table &propietario, const QDateTime &momento)
{
    // Needed before the call below, because Administracion only appends.
    lista.clear();
    html::Administracion(admin, QStringLiteral("30%"), QStringLiteral("70%"), QStringLiteral(" <br> "), momento, lista);
    // The second half of an empty cell. The opening half is the entry just before each use, so the
    // two have to stay together.
    const QString vacia = QStringLiteral("      &nbsp;</td>");
    lista << QStringLiteral("<tr>") << QStringLiteral("    <td width=\"50%\"></td>") << QStringLiteral("    <td width=\"50%\"></td>") << QStringLiteral("</tr>")
          << QStringLiteral("<tr>") << QStringLiteral("    <td width=\"100%\"><center><b>DETALLE DE CUENTA CORRIENTE</b></center></td>") << QStringLiteral("</tr>")
          << QStringLiteral("<tr>") << QStringLiteral("    <td width=\"50%\">") << vacia << QStringLiteral("    <td width=\"50%\">") << vacia << QStringLiteral("</tr>")
          << QStringLiteral("<tr>") << QStringLiteral("    <td width=\"30%\">")
          << QStringLiteral("      <p><b><font size=\"2\">Tipo de cuenta: ") + html::Campo(ctaEdificio, QStringLiteral("NOMBRE")) + QStringLiteral("<br>")
          << QStringLiteral("      Edificio: ") + html::Campo(edificio, QStringLiteral("NOMBRE")) + QStringLiteral("<br>")
          << QStringLiteral("      Propietario: ") + html::Campo(propietario, QStringLiteral("COD")) + QStringLiteral(" ")
                 + html::Campo(propietario, QStringLiteral("NOMBRE")) + QStringLiteral("</font></b></td>")
          << QStringLiteral("    <td width=\"70%\"></td>")
          << QStringLiteral("</tr>") << QStringLiteral("<tr>") << QStringLiteral("    <td width=\"30%\">")
          << QStringLiteral("      <p><b><font size=\"2\">Unidad: ") + html::Campo(propietario, QStringLiteral("UNIDAD")) + QStringLiteral("</font></b></td>")
          << QStringLiteral("    <td width=\"70%\" valign=\"top\" colspan=\"2\">") << vacia << QStringLiteral("</tr>")
          << QStringLiteral("</table>") << QStringLiteral("</font>");
}

// The movements, every second row shaded.
void HTMLMovimientosCtaCte(db::Table &ctaCte, QStringList &lista)
{
    // Both strings open a heading cell and leave it open; the entry that follows supplies the
    // words and closes it. They differ only in how the borders are styled.
    const QString h10 = QStringLiteral("    <td width=\"10%\" align=\"center\" bgcolor=\"#808080\" style=\"border-style: none; border-width: medium\" height=\"14\">");
    const QString h10b = QStringLiteral("    <td width=\"10%\" align=\"center\" bgcolor=\"#808080\" style=\"border-left-style: none; border-left-width: medium; border-right: medium none #111111; border-top-style: none; border-top-width: medium; border-bottom-style: none; border-bottom-width: medium\" height=\"14\">");
    // Gives the white heading text and closes the cell opened before it. The words are decoded as
    // UTF-8, so an accented heading must be stored in that encoding.
    const auto w = [](const char *texto) {
        return QStringLiteral("    <b><font face=\"Arial\" size=\"2\" color=\"#FFFFFF\">") + QString::fromUtf8(texto) + QStringLiteral("</font></b></td>");
    };
    // The headings make eleven columns: date, concept, three for expenses, two for interest, the
    // text of the particular expenses and its three amounts. The row code below writes its cells
    // in this same order, so a column added, removed or moved here needs the same change there.
    lista = {
        QStringLiteral("<Table border=\"1\" cellspacing=\"0\" style=\"border-collapse: collapse; border-width: 0\" bordercolor=\"#111111\" width=\"100%\" id=\"AutoNumber2\" height=\"1\" cellpadding=\"2\">"),
        QStringLiteral("  <tr>"),
        QStringLiteral("    <td width=\"6%\" align=\"center\" bgcolor=\"#808080\" style=\"border-left: medium none #111111; border-right-style: none; border-right-width: medium; border-top-style: none; border-top-width: medium; border-bottom-style: none; border-bottom-width: medium\" height=\"14\">"),
        w("Fecha"),
        QStringLiteral("    <td width=\"30%\" align=\"center\" bgcolor=\"#808080\" style=\"border-style: none; border-width: medium\" height=\"14\">"),
        w("Concepto"),
        h10, w("Debe"), h10, w("Haber"), h10, w("Saldo Expensa"),
        h10b, QStringLiteral("    <b><font size=\"2\" face=\"Arial\" color=\"#FFFFFF\">Intereses Ac.</font></b></td>"),
        h10b, QStringLiteral("    <b><font size=\"2\" face=\"Arial\" color=\"#FFFFFF\">Intereses Pagados</font></b></td>"),
        QStringLiteral("    <td width=\"20%\" align=\"center\" bgcolor=\"#808080\" style=\"border-left-style: none; border-left-width: medium; border-right: medium none #111111; border-top-style: none; border-top-width: medium; border-bottom-style: none; border-bottom-width: medium\" height=\"14\">"),
        w("Gastos particulares"),
        h10b, w("Debe"), h10b, w("Haber"), h10b, w("Saldo"),
        QStringLiteral("  </tr>"),
    };
    // Every value except the particular expenses text is placed between these two pieces; the
    // second also closes the cell, for that text too.
    const QString g = QStringLiteral("    <font face=\"Arial\" size=\"2\">");
    const QString fin = QStringLiteral("</font></td>");
    // Counts the rows written, starting at 0, and is kept outside the callback so that it survives
    // from one row to the next. Rows 0 and 2 stay plain, rows 1 and 3 are shaded.
    int fila = 0;
    // The callback ignores its argument and reads the captured ctaCte, which stands on the row
    // being visited. If a read fails, the exception leaves the function before the closing lines
    // are added, so the list then holds an unfinished table and must not be written.
    RecorrerFilas(ctaCte, QStringLiteral("los movimientos de la cuenta corriente"), [&](db::Table &) {
        // The colour is an attribute of each cell and not of the row, so every cell opened below
        // has to include it or it would show as a gap in the shaded band. On plain rows it is
        // empty.
        const QString a = fila % 2 ? QStringLiteral("bgcolor=\"#E4F8E8\"") : QString();
        const QString diez = QStringLiteral("    <td width=\"10%\" style=\"border-style: none; border-width: medium\" height=\"1\" align=\"right\" ") + a + QStringLiteral(">");
        lista << QStringLiteral("  <tr>")
              << QStringLiteral("    <td width=\"6%\" style=\"border-style: none; border-width: medium\" height=\"1\" align=\"right\" valign=\"top\" ") + a + QStringLiteral(">")
              << g + html::Campo(ctaCte, QStringLiteral("FECHA")) + fin
              << QStringLiteral("    <td width=\"30%\" style=\"border-style: none; border-width: medium\" height=\"1\" ") + a + QStringLiteral(">")
              << g + html::Campo(ctaCte, QStringLiteral("CONCEPTO")) + fin;
        // The order of the names is the order of the columns: debit, credit and balance of
        // expenses, then accrued and paid interest. A zero gives an empty cell, so a movement with
        // only a debit shows nothing under credit.
        for (const char *campo : {"EXPENSA_D", "EXPENSA_H", "EXPENSA_S", "INTERES_AC", "INTERES_PA"})
            lista << diez << g + HTMLNumero(ctaCte, QLatin1String(campo)) + fin;
        // The cell is aligned to the right like the amounts, but this column holds text, so the
        // paragraph inside it sets the alignment back to the left.
        lista << QStringLiteral("    <td width=\"20%\" style=\"border-style: none; border-width: medium\" height=\"1\" align=\"right\" ") + a + QStringLiteral(">")
              << QStringLiteral("    <p align=\"left\"><font face=\"Arial\" size=\"2\">") + html::Campo(ctaCte, QStringLiteral("GASTOS_DES")) + fin;
        // Debit, credit and balance of the particular expenses, under the last three headings.
        // They reuse the cell opening of the other amounts and so carry the same shading.
        for (const char *campo : {"GASTOS_D", "GASTOS_H", "GASTOS_S"})
            lista << diez << g + HTMLNumero(ctaCte, QLatin1String(campo)) + fin;
        lista << QStringLiteral("  </tr>");
        ++fila;
    });
    lista << QStringLiteral("  </table>") << QStringLiteral("<br>");
}

// The owner's four balances; an empty one is written "0.00".
void HTMLSaldosCtaCte(const db::Table &saldos, QStringList &lista)
{
    // HTMLNumero returns empty text for zero and also for a missing or unreadable field, so all of
    // these appear as "0.00" in the box. A value of 1234.5 appears as "1,234.50". The returned
    // entry also closes the cell that the entry before it opened.
    const auto importe = [&](const char *campo) {
        const QString texto = HTMLNumero(saldos, QLatin1String(campo));
        return QStringLiteral("    <p align=\"right\"><b><font face=\"Arial\" size=\"2\">")
               + (texto.isEmpty() ? QStringLiteral("0.00") : texto) + QStringLiteral("</font></b></td>");
    };
    // Cells shared by the two middle rows. The first two strings leave their cell open for the
    // next entry to fill and close, while the third is a whole cell. The first and last rows spell
    // out their own cells because they carry the top and bottom edges of the box.
    const QString l29 = QStringLiteral("    <td width=\"29%\" style=\"border-left:1px solid #111111; border-right-style: none; border-right-width: medium; border-top-style: none; border-top-width: medium; border-bottom-style: none; border-bottom-width: medium\">");
    const QString s3 = QStringLiteral("    <td width=\"3%\" style=\"border-style:none; border-width:medium; \">");
    const QString w89 = QStringLiteral("    <td width=\"89%\" style=\"border-left-style: none; border-left-width: medium; border-right-style: solid; border-right-width: 1; border-top-style: none; border-top-width: medium; border-bottom-style: none; border-bottom-width: medium\">&nbsp;</td>");
    // Closes the spacer cell between label and amount in each of the four rows.
    const QString nada = QStringLiteral("    &nbsp;</td>");
    const QString derecha = QStringLiteral("    <p align=\"right\">");
    // Each row has a label, a spacer, an amount and a filler cell that draws the right edge. The
    // amount cell of the third row has a solid bottom border, which serves as the line above the
    // total. The total is the TOTAL field as stored and is not added up from the three balances,
    // so whoever fills the row has to keep the four in agreement.
    lista = {
        QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" style=\"border-collapse: collapse; border-left-width:0\" bordercolor=\"#111111\" width=\"117%\" id=\"AutoNumber5\" bgcolor=\"#EBEBEB\">"),
        QStringLiteral("  <tr>"),
        QStringLiteral("    <td width=\"29%\" style=\"border-left:1px solid #111111; border-right-style: none; border-right-width: medium; border-top-style: solid; border-top-width: 1; border-bottom-style: none; border-bottom-width: medium\">"),
        QStringLiteral("    <p align=\"right\"><b><font face=\"Arial\" size=\"2\">Saldo de expensas:</font></b></td>"),
        QStringLiteral("    <td width=\"3%\" style=\"border-left-style: none; border-left-width: medium; border-right-style: none; border-right-width: medium; border-top-style: solid; border-top-width: 1; border-bottom-style: none; border-bottom-width: medium\">"),
        nada,
        QStringLiteral("    <td width=\"8%\" style=\"border-left-style: none; border-left-width: medium; border-right-style: none; border-right-width: medium; border-top-style: solid; border-top-width: 1; border-bottom-style: none; border-bottom-width: medium\">"),
        importe("SALDO_E"),
        QStringLiteral("    <td width=\"89%\" style=\"border-left-style: none; border-left-width: medium; border-right-style: solid; border-right-width: 1; border-top-style: solid; border-top-width: 1; border-bottom-style: none; border-bottom-width: medium\">&nbsp;</td>"),
        QStringLiteral("  </tr>"), QStringLiteral("  <tr>"),
        l29, derecha, QStringLiteral("    <b><font face=\"Arial\" size=\"2\">Intereses acumulados:</font></b></td>"),
        s3, nada, QStringLiteral("    <td width=\"8%\" style=\"border-style:none; border-width:medium; \">"),
        importe("SALDO_I"),
        w89,
        QStringLiteral("  </tr>"), QStringLiteral("  <tr>"),
        l29, derecha, QStringLiteral("    <b><font face=\"Arial\" size=\"2\">Saldo de gastos:</font></b></td>"), s3, nada,
        QStringLiteral("    <td width=\"8%\" style=\"border-left-style: none; border-left-width: medium; border-right-style: none; border-right-width: medium; border-top-style: none; border-top-width: medium; border-bottom-style: solid; border-bottom-width: 1\">"),
        importe("SALDO_G"), w89,
        QStringLiteral("  </tr>"), QStringLiteral("  <tr>"),
        QStringLiteral("    <td width=\"29%\" style=\"border-right-style: none; border-right-width: medium; border-top-style: none; border-top-width: medium; border-bottom-width: 1; border-bottom-color:#111111\">"),
        QStringLiteral("    <p align=\"right\"><b><font face=\"Arial\" size=\"2\">Total:</font></b></td>"),
        QStringLiteral("    <td width=\"3%\" style=\"border-bottom:1px solid #111111; border-left-style: none; border-left-width: medium; border-right-style: none; border-right-width: medium; border-top-style: none; border-top-width: medium; \">"),
        nada,
        QStringLiteral("    <td width=\"8%\" style=\"border-left-style: none; border-left-width: medium; border-right-style: none; border-right-width: medium; border-top-style: none; border-top-width: medium; border-bottom-width: 1; border-bottom-color:#111111\">"),
        importe("TOTAL"),
        QStringLiteral("    <td width=\"89%\" style=\"border-bottom:1px solid #111111; border-left-style: none; border-left-width: medium; border-right-style: solid; border-right-width: 1; border-top-style: none; border-top-width: medium; \">&nbsp;</td>"),
        QStringLiteral("  </tr>"), QStringLiteral("</table>"),
    };
}
