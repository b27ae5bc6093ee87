/*
 * Reads fields for the section builders and turns them into escaped text, numbers or flags, so
 * that a missing field is dealt with in one place and no builder has to test for it. It also
 * writes the opening rows of the letterhead.
 */
#include "HTMLInterno.h"

#include "HTML.h"
#include "platform/db/Table.h"
#include "quor/foundation/utiles/EnlaceMail.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesImportes.h"


#include <cmath>

namespace html {

// Uses the display text, the field as formatted for showing, and escapes it once; callers insert
// the result as it is.
QString Campo(const db::Table &tabla, const QString &campo)
{
    const db::Field *f = tabla.findField(campo);
    return f ? HTMLTexto(f->displayText()) : QString();
}

double Valor(const db::Table &tabla, const QString &campo)
{
    const db::Field *f = tabla.findField(campo);
    if (!f)
        return 0;
    // NaN and infinity become 0, so they cannot spread into a caller's sums or comparisons.
    const double v = f->asFloat();
    return std::isfinite(v) ? v : 0;
}

bool Logico(const db::Table &tabla, const QString &campo)
{
    const db::Field *f = tabla.findField(campo);
    return f && f->asBoolean();
}

QString Numero(double valor)
{
    // Going through text with ten significant digits drops binary residue before the amount is
    // formatted: 0.30000000000000004 becomes "0.3" and is then formatted from 0.3.
    return FormatearImporte(QString::number(valor, 'g', 10).toDouble());
}

// Only appends, and leaves the table open so that the caller can add rows and close it. The mail
// address comes from COMENTARIO and is treated in two ways: percent-encoded inside the link and
// escaped as visible text.
void Administracion(const db::Table &admin, const QString &anchoIzquierda, const QString &anchoDerecha,
                    const QString &separador, const QDateTime &momento, QStringList &lista)
{
    const db::Field *comentario = admin.findField(QStringLiteral("COMENTARIO"));
    const QString mail = comentario ? comentario->asString() : QString();
    lista << QStringLiteral("<font face=\"Arial\" size=\"1\">")
          << QStringLiteral("<table border=\"0\" cellpadding=\"0\" cellspacing=\"0\" style=\"border-collapse: collapse\" bordercolor=\"#111111\" width=\"100%\" id=\"AutoNumber1\">")
          << QStringLiteral("<tr>")
          << QStringLiteral("    <td width=\"%1\" bgcolor=\"#EBEBEB\">").arg(anchoIzquierda)
          << QStringLiteral("      <font size=\"2\">") + Campo(admin, QStringLiteral("NOMBRE")) + QStringLiteral("<br>")
          << QStringLiteral("      ") + Campo(admin, QStringLiteral("DIRECCION")) + QStringLiteral("<br>")
          << QStringLiteral("      ") + Campo(admin, QStringLiteral("TELEFONO")) + QStringLiteral("<br>")
          << QStringLiteral("      <a href=\"") + MailtoCodificado(mail) + QStringLiteral("\">") + HTMLTexto(mail)
                 + QStringLiteral("</a></font></td>")
          << QStringLiteral("    <td width=\"%1\" valign=\"top\" bgcolor=\"#EBEBEB\">").arg(anchoDerecha)
          << QStringLiteral("      <p align=\"right\">")
          << QStringLiteral("      <font face=\"Arial\" size=\"2\">")
          << QStringLiteral("      ") + FechaCorta(momento.date()) + separador
                 + momento.time().toString(QStringLiteral("HH:mm:ss")) + QStringLiteral("</p>")
          << QStringLiteral("      </font>")
          << QStringLiteral("      </font>")
          << QStringLiteral("    </td>")
          << QStringLiteral("</tr>");
}

} // namespace html
