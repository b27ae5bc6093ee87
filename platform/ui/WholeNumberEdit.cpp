/*
 * Judges a typed text in two steps: it must read as an amount with no decimals, then lie between
 * lowestTyped() and maximum(). A special value text made only of spaces turns the minimum into the
 * blank value; that one test, blankIsLeast(), decides the lowest number typed, the refusal of an
 * emptied box and the value of empty text, so the three agree.
 */
#include "platform/ui/WholeNumberEdit.h"

#include "platform/db/storage/AmountText.h"

#include <QLineEdit>

#include <cmath>

namespace ui {

WholeNumberEdit::WholeNumberEdit(QWidget *parent) : HoldsRefusedText<QSpinBox>(parent)
{
    setLocale(QLocale::c());
    connect(lineEdit(), &QLineEdit::textEdited, this, &WholeNumberEdit::textEdited);
}

QString WholeNumberEdit::admitted() const
{
    return QStringLiteral("admite de %1 a %2.").arg(lowestTyped()).arg(maximum());
}

int WholeNumberEdit::lowestTyped() const
{
    // With a blank minimum of 0, a typed 0 is refused and 1 is the least number taken.
    return blankIsLeast() ? minimum() + 1 : minimum();
}

// A whole number in the program's notation ("1500", "1,500"); anything else, a comma before
// decimals or a point included, is no whole number, told with what the box admits.
QString WholeNumberEdit::refusalOf(const QString &text) const
{
    if (!db::amountTextRefusal(text, 0).isEmpty())
        return QStringLiteral("'%1' no es un número entero: la casilla %2").arg(text, admitted());
    // The range is checked on the double, before any narrowing to int, so a number too long for an
    // int is still compared at its real size.
    const double number = db::amountOfText(text);
    if (number >= lowestTyped() && number <= maximum())
        return QString();
    return QStringLiteral("'%1' no cabe en la casilla: %2").arg(text, admitted());
}

bool WholeNumberEdit::blankIsLeast() const
{
    return !specialValueText().isEmpty() && specialValueText().trimmed().isEmpty();
}

QString WholeNumberEdit::emptiedRefusal() const
{
    return blankIsLeast() ? QString() : QStringLiteral("Falta el número: la casilla %1").arg(admitted());
}

void WholeNumberEdit::takeEmpty()
{
    setValue(minimum());
}

int WholeNumberEdit::valueFromText(const QString &text) const
{
    if (blankIsLeast() && text.trimmed().isEmpty())
        return minimum();
    return int(std::lround(db::amountOfText(text)));
}

} // namespace ui
