/*
 * Builds the HTML of the arrears report as lists of text lines: a heading with the
 * administration's details, then a table of debtor units for one building and account. The table
 * is filled by walking the balances and looking up the owner of each balance row in a second
 * table, while a running sum feeds the closing total row. Cells are assembled from shared opening
 * and closing fragments, so the order in which lines are appended is what keeps the tags balanced.
 * Both section builders discard what the caller's list held before.
 */
#include "HTML.h"
#include "HTMLInterno.h"

#include "platform/db/Table.h"
#include "quor/foundation/datos/RecorridoDeFilas.h"

namespace {

// F opens a font inside a cell that is already open, and E closes both the font and that cell. A
// td line therefore has to come before each F.
const QString F = QStringLiteral("    <font size=\"2\" face=\"Arial\">");
const QString E = QStringLiteral("</font></td>");
// Opens bold first and font second, so text placed after it must end with the font closed before
// the bold.
const QString Blanco = QStringLiteral("    <b><font face=\"Arial\" size=\"2\" color=\"#FFFFFF\">");

} // namespace

// Raises the plain letters a to z and leaves other characters as they are, accented ones included:
// "Peña 12" becomes "PEñA 12".
QString MayusculasPagina(const QString &texto)
{
    QString s = texto;
    // The loop variable is a reference, so the letters change in place in the local copy and the
    // caller's text stays untouched.
    for (QChar &c : s)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return s;
}

// Joins both names in capitals, so "Mitre 20" and "Comunes" give "MITRE 20: COMUNES". The result
// is plain text, and HTMLMorosos escapes it before placing it in the page.
QString TituloMorosos(const QString &edificio, const QString &cuenta)
{
    return MayusculasPagina(edificio) + QStringLiteral(": ") + MayusculasPagina(cuenta);
}

void HTMLCabeceraMorosos(const db::Table &admin, QStringList &lista, const QDateTime &momento)
{
    lista.clear();
    // The table and font closed on the next line are the ones this heading leaves open;
    // HTMLMembrete uses the same call but adds more rows before closing them.
    html::Administracion(admin, QStringLiteral("50%"), QStringLiteral("50%"), QStringLiteral(" "), momento, lista);
    lista << QStringLiteral("</table>") << QStringLiteral("</font>");
}

// The units in arrears of a building and account, with the sum of their totals.
void HTMLMorosos(db::Table &saldos, db::Table &propietarios, const QString &edificio, const QString &cuenta,
                 QStringList &lista)
{
    // The grey heading cell and the right-aligned data cell of the amount columns; both have to
    // keep the same width.
    const QString d102 = QStringLiteral("    <td width=\"102\" align=\"center\" bgcolor=\"#808080\" style=\"border-left-style: none; border-left-width: medium; border-right: medium none #111111; border-top-style: none; border-top-width: medium; border-bottom-style: none; border-bottom-width: medium\" height=\"14\">");
    const QString c102 = QStringLiteral("    <td width=\"102\" style=\"border-style:none; border-width:medium; \" height=\"1\" align=\"right\">");
    // The title cell spans six columns: unit, owner and the four amounts labelled below.
    lista = {
        QStringLiteral("<br>"),
        QStringLiteral("<table border=\"1\" cellspacing=\"0\" style=\"border-collapse: collapse; border-width: 0\" bordercolor=\"#111111\" width=\"80%\" align=\"center\" id=\"AutoNumber2\" height=\"5\" cellpadding=\"2\">"),
        QStringLiteral("  <tr>"),
        QStringLiteral("    <td width=\"809\" align=\"center\" style=\"border-left: medium none #111111; border-right-style: none; border-right-width: medium; border-top-style: none; border-top-width: medium; border-bottom-style: none; border-bottom-width: medium\" height=\"14\" colspan=\"6\">"),
        QStringLiteral("    <p align=\"left\"><b><font face=\"Arial\" size=\"2\" color=\"#000080\">") + HTMLTexto(TituloMorosos(edificio, cuenta))
            + QStringLiteral("</font></b><br></td>"),
        QStringLiteral("  </tr>"),
        QStringLiteral("  <tr>"),
        QStringLiteral("    <td width=\"49\" align=\"center\" bgcolor=\"#808080\" style=\"border-left: medium none #111111; border-right-style: none; border-right-width: medium; border-top-style: none; border-top-width: medium; border-bottom-style: none; border-bottom-width: medium\" height=\"14\">"),
        Blanco + QStringLiteral("Unidad</font></b></td>"),
        QStringLiteral("    <td width=\"308\" align=\"center\" bgcolor=\"#808080\" style=\"border-style: none; border-width: medium\" height=\"14\">"),
        QStringLiteral("    <b><font size=\"2\" face=\"Arial\" color=\"#FFFFFF\">Propietario</font></b></td>"),
    };
    // The labels follow the order of the amounts in each row: SALDO_E, SALDO_I or the legal text,
    // SALDO_G and Total.
    for (const char *rotulo : {"Expensa", "Intereses", "Gastos Part.", "Subtotal"})
        lista << d102 << Blanco + QLatin1String(rotulo) + QStringLiteral("</font></b></td>");
    lista << QStringLiteral("  </tr>");

    double suma = 0;
    RecorrerFilas(saldos, QStringLiteral("los saldos de los propietarios"), [&](db::Table &) {
        // The balance's PROPIETARI is matched with COD in the owners table, which moves that
        // table's current row. Without a match the unit and name cells stay empty, but the row is
        // still written and its total still counts.
        const bool hay = propietarios.locate(QStringLiteral("COD"), {html::Valor(saldos, QStringLiteral("PROPIETARI"))});
        const auto dueno = [&](const char *campo) { return hay ? html::Campo(propietarios, QLatin1String(campo)) : QString(); };
        lista << QStringLiteral("  <tr>")
              << QStringLiteral("    <td width=\"49\" style=\"border-style:none; border-width:medium; \" height=\"1\" align=\"left\" valign=\"top\">")
              << F + dueno("UNIDAD") + E
              << QStringLiteral("    <td width=\"308\" style=\"border-style:none; border-width:medium; \" height=\"1\">")
              << F + dueno("NOMBRE") + E
              << c102 << F + HTMLNumero(saldos, QStringLiteral("SALDO_E")) + E << c102;
        // The cell was already opened at the end of the previous statement, so each branch
        // supplies just the font, the content and the closing E.
        if (html::Logico(saldos, QStringLiteral("LEGALES")))
            lista << QStringLiteral("    <font size=\"2\" face=\"Arial\" color=\"#FF0000\">") + html::Campo(saldos, QStringLiteral("TEXTO_LEGA")) + E;
        else
            lista << F + HTMLNumero(saldos, QStringLiteral("SALDO_I")) + E;
        lista << c102 << F + HTMLNumero(saldos, QStringLiteral("SALDO_G")) + E
              << c102 << F + HTMLNumero(saldos, QStringLiteral("Total")) + E
              << QStringLiteral("  </tr>");
        // Adds the numeric value and not the printed text: totals of 100.25 and 49.75 bring the
        // sum to 150.
        suma += html::Valor(saldos, QStringLiteral("Total"));
    });
    // Two blank cells under unit and owner and two under the first amounts push "Total:" below
    // "Gastos Part." and the sum below "Subtotal". The sum goes straight to html::Numero, so a sum
    // of zero is not blanked as HTMLNumero would do.
    lista << QStringLiteral("  <tr>")
          << QStringLiteral("    <td width=\"49\" style=\"border-style:none; border-width:medium; \" height=\"1\" align=\"right\" valign=\"top\">")
          << QStringLiteral("    </td>")
          << QStringLiteral("    <td width=\"308\" style=\"border-style:none; border-width:medium; \" height=\"1\">")
          << QStringLiteral("    </td>")
          << c102 << QStringLiteral("    </td>") << c102 << QStringLiteral("    </td>")
          << c102 << QStringLiteral("    <b><font size=\"2\" face=\"Arial\">Total:</font></b></td>") << c102
          << QStringLiteral("    <div style=\"border-top-style: solid; border-top-width: 1; padding-top: 1\">")
          << QStringLiteral("    <b><font size=\"2\" face=\"Arial\">") + html::Numero(suma) + QStringLiteral("</font></b></div>")
          << QStringLiteral("    </td>") << QStringLiteral("  </tr>") << QStringLiteral("  </table>") << QStringLiteral("  <br>");
}
