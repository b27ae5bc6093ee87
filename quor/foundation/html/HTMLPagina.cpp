/*
 * Provides the pieces that the report pages share: amounts that print blank at zero, text
 * escaping, the opening and closing of the HTML document, and the letterhead of a liquidation. The
 * document opening leaves the body element open and the footer closes it, so the sections of a
 * page go between the two. The section builders replace the content of the list they receive,
 * which means a caller has to write or copy one section before reusing the list for the next.
 */
#include "HTML.h"
#include "HTMLInterno.h"

#include "platform/db/Table.h"
#include "quor/foundation/utiles/UtilesImportes.h"

using html::Campo;

// A value equal to zero gives an empty string, which leaves the cell blank. The test is on the
// number itself, before any rounding done by the formatting.
QString HTMLNumero(const db::Table &tabla, const QString &campo)
{
    const double v = html::Valor(tabla, campo);
    return v == 0 ? QString() : html::Numero(v);
}

// Follows the same blank-at-zero rule as HTMLNumero, with the amount formatted by ImporteMoneda.
QString HTMLMoneda(const db::Table &tabla, const QString &campo)
{
    const double v = html::Valor(tabla, campo);
    return v == 0 ? QString() : ImporteMoneda(v, 10);
}

QString HTMLTexto(const QString &texto)
{
    QString s = texto;
    // The ampersand has to go first. "A<B" becomes "A&lt;B"; if this ran last, the entity's own
    // ampersand would be escaped again and the page would show "&lt;" literally.
    s.replace(QLatin1Char('&'), QStringLiteral("&amp;"));
    s.replace(QLatin1Char('<'), QStringLiteral("&lt;"));
    s.replace(QLatin1Char('>'), QStringLiteral("&gt;"));
    // With the double quote replaced, the result also fits inside a double-quoted attribute.
    s.replace(QLatin1Char('"'), QStringLiteral("&quot;"));
    return s;
}

void HTMLEncabezado(const QString &titulo, QStringList &lista)
{
    // The declared charset has to agree with the encoding PaginaHTML uses when it writes the
    // lines, or accented letters would be misread by the browser.
    lista = {
        QStringLiteral("<html>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta http-equiv=\"Content-Language\" content=\"es\">"),
        QStringLiteral("<meta name=\"GENERATOR\" content=\"QUOR Web/Mail 1.5\">"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"),
        QStringLiteral("<title>") + HTMLTexto(titulo) + QStringLiteral("</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
    };
}

void HTMLPie(QStringList &lista)
{
    // Ends the body and the document, so this section belongs last in the page.
    lista = {
        QStringLiteral("<p align=\"right\">&nbsp;</p>"),
        QStringLiteral("<p align=\"right\">&nbsp;</p>"),
        QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" style=\"border-collapse: collapse\" bordercolor=\"#111111\" width=\"100%\" id=\"AutoNumber4\">"),
        QStringLiteral("  <tr>"),
        QStringLiteral("    <td width=\"100%\">"),
        QStringLiteral("    <p align=\"right\"><font face=\"Arial\" size=\"1\" color=\"#000080\">Generado con QUOR Web/Mail 1.5</font></td>"),
        QStringLiteral("  </tr>"),
        QStringLiteral("</table>"),
        QStringLiteral("</body>"),
        QStringLiteral("</html>"),
    };
}

void HTMLMembrete(const db::Table &admin, const db::Table &ctaEdificio, const db::Table &edificio,
                  QStringList &lista, const QDateTime &momento)
{
    lista.clear();
    html::Administracion(admin, QStringLiteral("50%"), QStringLiteral("50%"), QStringLiteral(" "), momento, lista);
    // Holds the closing td as well as the space, so it completes a cell opened on the line before
    // it.
    const QString vacia = QStringLiteral("      &nbsp;</td>");
    // These rows continue the table begun by html::Administracion. The table and font are closed
    // after the last row, so further rows have to be added before those two lines.
    lista << QStringLiteral("<tr>")
          << QStringLiteral("    <td width=\"50%\"></td>")
          << QStringLiteral("    <td width=\"50%\" valign=\"top\"></td>")
          << QStringLiteral("</tr>")
          << QStringLiteral("<tr>")
          << QStringLiteral("    <td width=\"50%\">") << vacia
          << QStringLiteral("    <td width=\"50%\" valign=\"top\">") << vacia
          << QStringLiteral("</tr>")
          << QStringLiteral("<tr>")
          << QStringLiteral("    <td width=\"50%\">")
          << QStringLiteral("      <p><b><font size=\"2\">Liquidación de ") + Campo(ctaEdificio, QStringLiteral("NOMBRE")) + QStringLiteral("<br>")
          << QStringLiteral("      Consorcio: ") + Campo(edificio, QStringLiteral("NOMBRE")) + QStringLiteral("<br>")
          << QStringLiteral("      ") + Campo(edificio, QStringLiteral("DIRECCION")) + QStringLiteral("</font></b></td>")
          << QStringLiteral("    <td width=\"50%\" valign=\"top\" colspan=\"2\">")
          << QStringLiteral("      <p><b><font size=\"2\">Período: ") + Campo(ctaEdificio, QStringLiteral("PERIODO")) + QStringLiteral("<br>")
          << QStringLiteral("      Liquidación ") + Campo(ctaEdificio, QStringLiteral("DESCRIPCIO")) + QStringLiteral("<br>")
          << QStringLiteral("      Nº: ") + Campo(ctaEdificio, QStringLiteral("PLANILLA")) + QStringLiteral("</font></b></td>")
          << QStringLiteral("</tr>")
          << QStringLiteral("<tr>")
          << QStringLiteral("    <td width=\"50%\">") << vacia
          << QStringLiteral("    <td width=\"50%\" valign=\"top\" colspan=\"2\">") << vacia
          << QStringLiteral("</tr>")
          << QStringLiteral("</table>")
          << QStringLiteral("</font>");
}
