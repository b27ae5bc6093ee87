#include "platform/ui/AmountEdit.h"

#include "platform/db/storage/ColumnRule.h"
#include "platform/db/Field.h"
#include "platform/db/storage/AmountText.h"

#include <QLineEdit>

namespace ui {

AmountEdit::AmountEdit(QWidget *parent) : HoldsRefusedText<QDoubleSpinBox>(parent)
{
    setLocale(QLocale::c());
    setDecimals(2);
    setRange(-db::MoneyLimit, db::MoneyLimit);
    setButtonSymbols(QAbstractSpinBox::NoButtons);
    setAlignment(Qt::AlignRight);
    connect(lineEdit(), &QLineEdit::textChanged, this, &AmountEdit::shownTextChanged);
}

void AmountEdit::takeRulesOf(const db::Field &field)
{
    nonNegative_ = field.isNonNegative();
}

// The value is the amount shown, so a text with more decimals than the box shows is refused
// rather than rounded.
QString AmountEdit::refusalOf(const QString &text) const
{
    if (const QString refusal = db::amountTextRefusal(text, decimals()); !refusal.isEmpty())
        return refusal;
    const double amount = db::amountOfText(text);
    if (nonNegative_ && amount < 0)
        return db::negativeValueMessage(text);
    if (amount >= minimum() && amount <= maximum())
        return QString();
    return db::ColumnRule::amountRangeMessage(text, minimum(), maximum());
}

QString AmountEdit::emptiedRefusal() const
{
    return emptyIsZero_ ? QString() : emptyRefusal();
}

QString AmountEdit::emptyRefusal()
{
    return QStringLiteral("Falta el importe: la casilla no puede quedar vacía.");
}

// An emptied box that may be so is 0, as the user meant.
void AmountEdit::takeEmpty()
{
    setValue(0);
}

double AmountEdit::valueFromText(const QString &text) const
{
    return db::amountOfText(text);
}

} // namespace ui
