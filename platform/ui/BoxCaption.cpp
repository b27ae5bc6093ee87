#include "platform/ui/BoxCaption.h"

#include <QBoxLayout>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QWidget>

namespace ui {

namespace {

QString captionText(const QLabel *label)
{
    if (!label)
        return QString();
    QString text = label->text();
    // "&&" shows one "&"; a lone "&" marks the mnemonic and does not show.
    text.replace(QLatin1String("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':')))
        text.chop(1);
    return text.trimmed();
}

const QLabel *labelOf(const QLayoutItem *item)
{
    const auto *label = item ? qobject_cast<const QLabel *>(item->widget()) : nullptr;
    return label && !captionText(label).isEmpty() ? label : nullptr;
}

// The index in `layout` of the item that is `widget` or the layout `inner`.
int indexOf(const QLayout &layout, const QWidget *widget, const QLayout *inner)
{
    for (int i = 0; i < layout.count(); ++i) {
        QLayoutItem *item = layout.itemAt(i);
        if ((widget && item->widget() == widget) || (inner && item->layout() == inner))
            return i;
    }
    return -1;
}

const QLabel *inGrid(const QGridLayout &grid, int index)
{
    int row = 0, column = 0, rows = 0, columns = 0;
    grid.getItemPosition(index, &row, &column, &rows, &columns);
    for (int c = column - 1; c >= 0; --c)
        if (const QLabel *label = labelOf(grid.itemAtPosition(row, c)))
            return label;
    for (int r = row - 1; r >= 0; --r)
        if (const QLabel *label = labelOf(grid.itemAtPosition(r, column)))
            return label;
    return nullptr;
}

const QLabel *inLine(const QBoxLayout &line, int index)
{
    if (line.direction() != QBoxLayout::LeftToRight && line.direction() != QBoxLayout::RightToLeft)
        return nullptr;
    for (int i = index - 1; i >= 0; --i)
        if (const QLabel *label = labelOf(line.itemAt(i)))
            return label;
    return nullptr;
}

// The label `layout` sets beside its item `index`.
const QLabel *besideIn(const QLayout &layout, int index)
{
    if (const auto *form = qobject_cast<const QFormLayout *>(&layout)) {
        int row = -1;
        QFormLayout::ItemRole role;
        form->getItemPosition(index, &row, &role);
        return role == QFormLayout::FieldRole ? labelOf(form->itemAt(row, QFormLayout::LabelRole)) : nullptr;
    }
    if (const auto *grid = qobject_cast<const QGridLayout *>(&layout))
        return inGrid(*grid, index);
    if (const auto *line = qobject_cast<const QBoxLayout *>(&layout))
        return inLine(*line, index);
    return nullptr;
}

// The innermost layout under `top` that holds `widget` as an item of its own.
QLayout *holderOf(QLayout *top, const QWidget *widget)
{
    if (!top)
        return nullptr;
    if (indexOf(*top, widget, nullptr) >= 0)
        return top;
    for (int i = 0; i < top->count(); ++i)
        if (QLayout *found = holderOf(top->itemAt(i)->layout(), widget))
            return found;
    return nullptr;
}

// A message whose lead, the words before its first ": ", already names the box ("Falta el importe:
// …" of the box "Importe") reads twice with the caption before it.
bool namesTheBox(const QString &caption, const QString &message)
{
    const qsizetype colon = message.indexOf(QStringLiteral(": "));
    if (colon < 0)
        return false;
    const QRegularExpression word(QStringLiteral("\\b%1\\b").arg(QRegularExpression::escape(caption)),
                                  QRegularExpression::CaseInsensitiveOption | QRegularExpression::UseUnicodePropertiesOption);
    return word.match(message.left(colon)).hasMatch();
}

} // namespace

QString captionOf(const QWidget &box)
{
    const QWidget *window = box.window();
    for (const QLabel *label : window->findChildren<QLabel *>())
        if (label->buddy() == &box)
            return captionText(label);
    QLayout *layout = box.parentWidget() ? holderOf(box.parentWidget()->layout(), &box) : nullptr;
    const QWidget *widget = &box;
    const QLayout *inner = nullptr;
    // A box inside a line of controls (an amount and its "%") is captioned as the line is.
    for (; layout; inner = layout, widget = nullptr, layout = qobject_cast<QLayout *>(layout->parent()))
        if (const QLabel *label = besideIn(*layout, indexOf(*layout, widget, inner)))
            return captionText(label);
    return QString();
}

QString withCaption(const QString &caption, const QString &message)
{
    if (caption.isEmpty() || namesTheBox(caption, message))
        return message;
    return caption + QStringLiteral(": ") + message;
}

} // namespace ui
