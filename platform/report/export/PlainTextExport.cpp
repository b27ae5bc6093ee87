#include "platform/report/export/PlainTextExport.h"

#include <map>

namespace report {

namespace {
constexpr double kCharWidth = 2.54; // millimetres
constexpr double kLineHeight = 25.4 / 6;

// Puts `text` on `line` from `column` when a blank keeps it apart from what the line holds on
// either side, else one blank after all of it: two columns never run together.
void put(QString &line, int column, const QString &text)
{
    const QString around = line.mid(qMax(0, column - 1), text.size() + (column > 0 ? 2 : 1));
    if (!around.trimmed().isEmpty())
        column = int(line.trimmed().isEmpty() ? 0 : line.size() + 1);
    if (line.size() < column)
        line = line.leftJustified(column, u' ');
    line = line.left(column) + text + line.mid(column + text.size());
}
} // namespace

void PlainTextExport::addPage(const Page &page)
{
    std::map<int, QString> lines; // by line number on the page
    for (const PlacedBand &band : page.bands) {
        for (const PlacedItem *item : textItems(band)) {
            const Element &e = item->element;
            const int firstLine = qRound(e.top / kLineHeight);
            const QStringList parts = e.text.split(u'\n');
            for (int i = 0; i < parts.size(); ++i) {
                const QString text = parts[i].trimmed();
                int column = qRound(e.left / kCharWidth);
                if (e.alignment == Alignment::Right)
                    column = qMax(0, qRound((e.left + e.width) / kCharWidth) - int(text.size()));
                else if (e.alignment == Alignment::Center)
                    column = qMax(0, qRound((e.left + e.width / 2) / kCharWidth) - int(text.size()) / 2);
                if (!text.isEmpty())
                    put(lines[firstLine + i], column, text);
            }
        }
    }
    QString out = m_firstPage ? QString() : QStringLiteral("\f");
    m_firstPage = false;
    int previous = lines.empty() ? 0 : lines.begin()->first;
    for (const auto &[number, line] : lines) {
        out += QStringLiteral("\r\n").repeated(qMax(0, number - previous - 1));
        out += line + QStringLiteral("\r\n");
        previous = number;
    }
    write(out);
}

} // namespace report
