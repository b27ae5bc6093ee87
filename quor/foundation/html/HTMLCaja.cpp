/*
 * Turns the current rows of the administration, account, cash and building tables into the lines
 * of the cash statement and of its closing texts. The statement is put together from small cell
 * builders that return string lists: a spacer, a label and the amount cells are joined with + and
 * wrapped by Fila into one table row. Rows go in reading order, from the opening balance through
 * income and expenses to the closing balance and the notes. The tables are const and are not moved
 * here, so the caller has to place each one on its row first.
 */
#include "HTML.h"
#include "HTMLInterno.h"

#include "platform/db/Table.h"
#include "quor/foundation/utiles/UtilesFechas.h"

#include <QRegularExpression>

namespace {

// Spacer for the first of the four columns, whose widths are 5 + 50 + 18 + 27 = 100 percent. A row
// without it would put its label in the narrow column.
const QString E5 = QStringLiteral("    <td width=\"5%\" height=\"19\">&nbsp;</td>");

// One row of the statement: the cells between "<tr>" and "</tr>".
void Fila(QStringList &lista, const QStringList &celdas)
{
    lista << QStringLiteral("  <tr>") << celdas << QStringLiteral("  </tr>");
}

// Supplies the last two columns of a row: the right-aligned amount and an empty filler cell.
// HTMLMoneda returns empty text for 0, so a zero amount leaves its cell blank.
QStringList Importe(const db::Table &caja, const QString &campo)
{
    return {QStringLiteral("    <td width=\"18%\" height=\"19\">"),
            QStringLiteral("    <p align=\"right\"><font face=\"Arial\" size=\"2\">") + HTMLMoneda(caja, campo) + QStringLiteral("</font></td>"),
            QStringLiteral("    <td width=\"27%\" height=\"19\">"),
            QStringLiteral("    &nbsp;</td>")};
}

// A label cell: the fixed words (or none, for a free text) followed by the field's text.
QStringList Etiqueta(const QString &rotulo, const QString &texto)
{
    // One cell spread over two list entries: the font and cell opened in the first are closed in
    // the second, so nothing may go between them. The text is inserted as it comes, so callers
    // pass it already escaped by html::Campo.
    return {QStringLiteral("    <td width=\"50%\" height=\"19\"><font face=\"Arial\" size=\"2\">") + rotulo,
            QStringLiteral("    ") + texto + QStringLiteral("</font></td>")};
}

QStringList Fija(const QString &texto)
{
    // A complete cell in a single entry. The words are not escaped here, which suits literals but
    // not text from a table.
    return {QStringLiteral("    <td width=\"50%\" height=\"19\"><font face=\"Arial\" size=\"2\">") + texto + QStringLiteral("</font></td>")};
}

// Keeps the four columns of the other rows, each with a non-breaking space, so the table's layout
// does not change at the gap.
void Blanca(QStringList &lista)
{
    Fila(lista, {E5, QStringLiteral("    <td width=\"50%\" height=\"19\">&nbsp;</td>"),
                 QStringLiteral("    <td width=\"18%\" height=\"19\">&nbsp;</td>"),
                 QStringLiteral("    <td width=\"27%\" height=\"19\">&nbsp;</td>")});
}

// The heading sits in the label column and the other three cells are filled with blanks, so it
// lines up with the rows under it.
void Titulo(QStringList &lista, const QString &titulo)
{
    Fila(lista, {E5,
                 QStringLiteral("    <td width=\"50%\" height=\"19\"><b><font face=\"Arial\" size=\"2\" color=\"#FF9900\">") + titulo + QStringLiteral("</font></b></td>"),
                 QStringLiteral("    <td width=\"18%\" height=\"19\">&nbsp;</td>"),
                 QStringLiteral("    <td width=\"27%\" height=\"19\">&nbsp;</td>")});
}

// Rows of a text field with its amount, written only when the text is filled.
void Opcionales(QStringList &lista, const db::Table &caja, const QString &rotulo,
                const QList<std::pair<QString, QString>> &pares)
{
    for (const auto &[texto, importe] : pares) {
        // Campo has already escaped this text. Escaping it again in Etiqueta would turn an
        // ampersand entity into visible code on the page.
        const QString t = html::Campo(caja, texto);
        if (!t.isEmpty())
            Fila(lista, QStringList{E5} + Etiqueta(rotulo, t) + Importe(caja, importe));
    }
}

// A memo's own line breaks go into the page as the page's line ends.
QString Nota(const db::Table &admin, const QString &campo)
{
    // Every CR LF is first reduced to LF and only then is each LF widened to CR LF. Done in one
    // step, an existing CR LF would become CR CR LF. For example, "a\r\nb\nc" becomes "a\nb\nc"
    // and then "a\r\nb\r\nc".
    QString s = html::Campo(admin, campo);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return s;
}

} // namespace

void HTMLEstadoCaja(const db::Table &admin, const db::Table &ctaEdificio, const db::Table &caja, QStringList &lista)
{
    // This assignment discards what the list held; everything later is appended. The div, center
    // and second table opened here stay open across all the rows and are closed after the last
    // blank one.
    lista = {
        QStringLiteral("<table border=\"1\" cellpadding=\"0\" cellspacing=\"0\" style=\"border-collapse: collapse\" bordercolor=\"#111111\" width=\"100%\" id=\"AutoNumber4\">"),
        QStringLiteral("  <tr>"),
        QStringLiteral("    <td width=\"100%\" bgcolor=\"#000000\">"),
        QStringLiteral("    <p align=\"center\"><font color=\"#FFFFFF\" face=\"Arial\"><b>ESTADO DE CAJA</b></font></td>"),
        QStringLiteral("  </tr>"),
        QStringLiteral("</table>"),
        QStringLiteral("<br>"),
        QStringLiteral("<div align=\"center\"><center>"),
        QStringLiteral("<table border=\"0\" cellpadding=\"2\" style=\"border-collapse: collapse\" bordercolor=\"#111111\" width=\"100%\" id=\"AutoNumber3\" height=\"270\" bgcolor=\"#EBEBEB\">"),
    };
    // E5 is wrapped in a list so that + joins lists of cells instead of pieces of text.
    Fila(lista, QStringList{E5} + Etiqueta(QStringLiteral("Saldo Inicial al "), html::Campo(caja, QStringLiteral("FECHA_SALD")))
                    + Importe(caja, QStringLiteral("SALDO_IN")));
    Blanca(lista);
    Titulo(lista, QStringLiteral("INGRESOS"));
    Fila(lista, QStringList{E5} + Fija(QStringLiteral("Por cobro de expensas")) + Importe(caja, QStringLiteral("EXPENSA_IN")));
    Fila(lista, QStringList{E5} + Fija(QStringLiteral("Por cobro de punitorios")) + Importe(caja, QStringLiteral("INTERES_IN")));
    // The label is empty because the row's own text serves as one. With TEXTO_IN1 filled and
    // TEXTO_IN2 empty, only the INGRESOS1 row is written.
    Opcionales(lista, caja, QString(), {{QStringLiteral("TEXTO_IN1"), QStringLiteral("INGRESOS1")},
                                        {QStringLiteral("TEXTO_IN2"), QStringLiteral("INGRESOS2")}});
    Blanca(lista);
    Titulo(lista, QStringLiteral("EGRESOS"));
    Fila(lista, QStringList{E5} + Etiqueta(QStringLiteral("Gastos pagados al "), html::Campo(caja, QStringLiteral("FECHA")))
                    + Importe(caja, QStringLiteral("GASTOS_OUT")));
    Opcionales(lista, caja, QString(), {{QStringLiteral("GAST_TEXT1"), QStringLiteral("GASTOS_1")},
                                        {QStringLiteral("GAST_TEXT2"), QStringLiteral("GASTOS_2")}});
    // A low row whose one visible border, under the amount column, draws the line between the
    // amounts and the balance.
    Fila(lista, {QStringLiteral("    <td width=\"5%\" height=\"9\">&nbsp;</td>"),
                 QStringLiteral("    <td width=\"50%\" height=\"9\">&nbsp;</td>"),
                 QStringLiteral("    <td width=\"18%\" height=\"9\" style=\"border-bottom-style: solid; border-bottom-width: 1\">&nbsp;</td>"),
                 QStringLiteral("    <td width=\"27%\" height=\"9\">&nbsp;</td>")});
    // Written out cell by cell because its height of 14 and its top border differ from what
    // Etiqueta and Importe produce. SALDO is shown as the row holds it; nothing here adds up the
    // amounts above, so adding a row to the statement does not change the balance.
    Fila(lista, {QStringLiteral("    <td width=\"5%\" height=\"14\">&nbsp;</td>"),
                 QStringLiteral("    <td width=\"50%\" height=\"14\"><font face=\"Arial\" size=\"2\">Saldo en caja al"),
                 QStringLiteral("    ") + html::Campo(caja, QStringLiteral("FECHA")) + QStringLiteral("</font></td>"),
                 QStringLiteral("    <td width=\"18%\" height=\"14\" style=\"border-top-style: solid; border-top-width: 1\">"),
                 QStringLiteral("      <p align=\"right\"><font face=\"Arial\" size=\"2\">") + HTMLMoneda(caja, QStringLiteral("SALDO")) + QStringLiteral("</font></td>"),
                 QStringLiteral("    <td width=\"27%\" height=\"14\">"),
                 QStringLiteral("    &nbsp;</td>")});
    // Here the fixed words come before each free text, so a TEXTO_EX1 of "Ascensor" reads "Saldo
    // recaudación Ascensor".
    Opcionales(lista, caja, QStringLiteral("Saldo recaudación "),
               {{QStringLiteral("TEXTO_EX1"), QStringLiteral("EXTRAORD1")},
                {QStringLiteral("TEXTO_EX2"), QStringLiteral("EXTRAORD2")},
                {QStringLiteral("TEXTO_EX3"), QStringLiteral("EXTRAORD3")}});
    Blanca(lista);

    // The due date is needed as a date to take its month and year. A missing field or an invalid
    // date leaves that part of the line empty, and the rest of the section is still written.
    const db::Field *vence = ctaEdificio.findField(QStringLiteral("VENCE"));
    const QDate fecha = vence ? vence->asDate() : QDate();
    // The closing tags go from the inside out: table, center, div. The second table then holds the
    // dateline, both administration notes and the due date, this time as the field's whole display
    // text.
    lista << QStringLiteral("</table>") << QStringLiteral("</center>") << QStringLiteral("</div>")
          << QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" style=\"border-collapse: collapse\" bordercolor=\"#111111\" width=\"100%\" id=\"AutoNumber2\">")
          << QStringLiteral("  <tr>")
          << QStringLiteral("    <td width=\"100%\" colspan=\"2\" bgcolor=\"#EBEBEB\"><font face=\"Arial\" size=\"2\">Velmora, ")
                 + (fecha.isValid() ? NombreMes(fecha) + QStringLiteral(" ") + AnioTexto(fecha) : QString())
                 + QStringLiteral("</font></td>")
          << QStringLiteral("  </tr>") << QStringLiteral("  <tr>")
          << QStringLiteral("    <td width=\"100%\" colspan=\"2\" bgcolor=\"#EBEBEB\">&nbsp;</td>")
          << QStringLiteral("  </tr>")
          << QStringLiteral("  <tr>")
          << QStringLiteral("    <td width=\"43%\" bgcolor=\"#EBEBEB\">&nbsp;</td>")
          << QStringLiteral("    <td width=\"57%\" bgcolor=\"#EBEBEB\">")
          << QStringLiteral("    <p align=\"center\"><font face=\"Arial\" size=\"2\">")
          << Nota(admin, QStringLiteral("NOTA1")) + QStringLiteral("<br>")
          << QStringLiteral("<br>")
          << Nota(admin, QStringLiteral("NOTA2")) + QStringLiteral("<br>")
          << QStringLiteral("  </p>") << QStringLiteral("  </tr>")
          << QStringLiteral("  <tr>") << QStringLiteral("    <td width=\"100%\" colspan=\"2\">&nbsp;</td>") << QStringLiteral("  </tr>")
          << QStringLiteral("  <tr>")
          << QStringLiteral("    <td width=\"100%\" colspan=\"2\"><b><font face=\"Arial\" size=\"2\">")
          << QStringLiteral("    <font color=\"#CC3300\">Vencimiento de esta")
          << QStringLiteral("    liquidación:</font> ") + html::Campo(ctaEdificio, QStringLiteral("VENCE")) + QStringLiteral("</font></b></td>")
          << QStringLiteral("  </tr>")
          << QStringLiteral("</table>");
}

// Writes PIE1 and PIE2 as one paragraph each inside a shared font. Both paragraphs are opened and
// closed even when their field is missing or empty.
void HTMLPieCaja(const db::Table &edificio, QStringList &lista)
{
    lista = {QStringLiteral("<font face=\"Arial\" size=\"2\">"), QStringLiteral("<p>")};
    const auto lineas = [&](const QString &campo) {
        const db::Field *f = edificio.findField(campo);
        // Splitting an empty text would still give one empty piece, hence the test. In the pattern
        // CR LF comes before the single characters, so "a\r\nb" gives two lines and not three.
        // Each piece is escaped after the split and becomes its own entry.
        if (f && !f->asString().isEmpty())
            for (const QString &linea : f->asString().split(QRegularExpression(QStringLiteral("\r\n|\n|\r"))))
                lista << HTMLTexto(linea);
    };
    lineas(QStringLiteral("PIE1"));
    lista << QStringLiteral("</p>") << QStringLiteral("<p>");
    lineas(QStringLiteral("PIE2"));
    lista << QStringLiteral("</p>") << QStringLiteral("</font>");
}
