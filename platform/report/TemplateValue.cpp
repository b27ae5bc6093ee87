/*
 * Converts property values to the text of a template file and back. For each type, what encode
 * writes is the form decode expects, and decode reports success with std::nullopt and failure with
 * a message. Texts and lists of texts share one quoted form, read by a single scanner that
 * advances a position, so a list is read as a run of quoted items.
 */
#include "platform/report/TemplateValue.h"

#include <QLocale>
#include <QRegularExpression>

namespace report::templatevalue {

// Line breaks are escaped so that a value stays on one line, as the template is read line by line.
// Quotes and backslashes are escaped so the closing quote can be told apart.
QString encode(const QString &text)
{
    QString out = QStringLiteral("\"");
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'"': out += QStringLiteral("\\\""); break;
        case u'\\': out += QStringLiteral("\\\\"); break;
        case u'\n': out += QStringLiteral("\\n"); break;
        case u'\r': out += QStringLiteral("\\r"); break;
        case u'\t': out += QStringLiteral("\\t"); break;
        default:
            if (c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() < 0xA0))
                out += QStringLiteral("\\u%1").arg(int(c.unicode()), 4, 16, QChar(u'0'));
            else
                out += c;
        }
    }
    return out + u'"';
}

QString encode(double number) { return QString::number(number, 'g', QLocale::FloatingPointShortest); }
QString encode(int number) { return QString::number(number); }
QString encode(bool flag) { return flag ? QStringLiteral("true") : QStringLiteral("false"); }

QString encode(const QColor &color)
{
    // Alpha comes first when it is written: red with alpha 128 gives #80FF0000, opaque red gives
    // #FF0000.
    return color.name(color.alpha() == 255 ? QColor::HexRgb : QColor::HexArgb).toUpper();
}

QString encode(const QStringList &list)
{
    QStringList quoted;
    // Each item is quoted by itself, so a comma inside an item does not split it.
    for (const QString &item : list)
        quoted << encode(item);
    return quoted.join(QStringLiteral(", "));
}

namespace {

// Reads a quoted text starting at `pos`; moves `pos` past its closing quote.
std::optional<QString> readQuoted(const QString &text, qsizetype &pos, QString &out)
{
    if (pos >= text.size() || text[pos] != u'"')
        return QStringLiteral("Se esperaba un texto entre comillas");
    out.clear();
    for (++pos; pos < text.size(); ++pos) {
        const QChar c = text[pos];
        if (c == u'"') {
            ++pos;
            // The one successful exit: the closing quote was found and `pos` stands after it.
            return std::nullopt;
        }
        if (c != u'\\') {
            out += c;
            continue;
        }
        // A backslash as the last character leaves the loop and is reported as a missing closing
        // quote.
        if (++pos >= text.size())
            break;
        switch (text[pos].unicode()) {
        case u'"': out += u'"'; break;
        case u'\\': out += u'\\'; break;
        case u'n': out += u'\n'; break;
        case u'r': out += u'\r'; break;
        case u't': out += u'\t'; break;
        case u'u': {
            bool ok = false;
            const int code = text.mid(pos + 1, 4).toInt(&ok, 16);
            // Near the end of the text mid() returns fewer than four characters, and "41" would
            // still parse as hex, so the length is checked as well.
            if (!ok || text.mid(pos + 1, 4).size() != 4)
                return QStringLiteral("Se esperaban cuatro cifras hexadecimales después de \\u");
            out += QChar(char16_t(code));
            // Stops on the last hex digit; the loop's own ++pos then steps past it.
            pos += 4;
            break;
        }
        default: return QStringLiteral("Secuencia de escape inválida \"\\%1\"").arg(text[pos]);
        }
    }
    return QStringLiteral("Falta la comilla que cierra el texto");
}

} // namespace

std::optional<QString> decode(const QString &text, QString &out)
{
    qsizetype pos = 0;
    if (auto error = readQuoted(text, pos, out))
        return error;
    // The quoted text must be the whole value: in "a" b the scan ends at position 3 of 5, so it is
    // refused.
    if (pos != text.size())
        return QStringLiteral("Texto de más después de la comilla final");
    return std::nullopt;
}

std::optional<QString> decode(const QString &text, double &out)
{
    bool ok = false;
    // On failure `out` is set to 0, not left as it was.
    out = text.toDouble(&ok); // QString::toDouble reads the C locale: "." for decimals
    return ok ? std::nullopt : std::optional<QString>(QStringLiteral("Se esperaba un número (con \".\" decimal)"));
}

std::optional<QString> decode(const QString &text, int &out)
{
    bool ok = false;
    out = text.toInt(&ok);
    return ok ? std::nullopt : std::optional<QString>(QStringLiteral("Se esperaba un número entero"));
}

std::optional<QString> decode(const QString &text, bool &out)
{
    // Matches the exact lower-case words; "True" is refused and `out` keeps its value.
    if (text != u"true" && text != u"false")
        return QStringLiteral("Se esperaba true o false");
    out = text == u"true";
    return std::nullopt;
}

std::optional<QString> decode(const QString &text, QColor &out)
{
    // QColor::fromString also takes colour names such as "red"; the pattern limits the file to the
    // two hex forms.
    static const QRegularExpression pattern(QStringLiteral("^#([0-9A-Fa-f]{6}|[0-9A-Fa-f]{8})$"));
    if (!pattern.match(text).hasMatch())
        return QStringLiteral("Se esperaba un color #RRGGBB o #AARRGGBB");
    out = QColor::fromString(text);
    return std::nullopt;
}

std::optional<QString> decode(const QString &text, QStringList &out)
{
    // An empty text gives an empty list. After an error, `out` holds the items read before it.
    out.clear();
    qsizetype pos = 0;
    while (pos < text.size()) {
        QString item;
        if (auto error = readQuoted(text, pos, item))
            return error;
        out << item;
        while (pos < text.size() && text[pos] == u' ')
            ++pos;
        // The pos++ in the test steps over the comma. In "a", "b" the first item ends at 3, the
        // comma moves to 4 and the space to 5, where the next item starts.
        if (pos < text.size() && text[pos++] != u',')
            return QStringLiteral("Se esperaba \",\" entre los textos");
        while (pos < text.size() && text[pos] == u' ')
            ++pos;
    }
    return std::nullopt;
}

} // namespace report::templatevalue
