#pragma once

#include "platform/ui/HoldsRefusedText.h"

#include <QDoubleSpinBox>

namespace db { class Field; }

namespace ui {

// The box an amount is typed into. It keeps whatever is typed, letters too, and holds a text it
// refuses as every number box does (HoldsRefusedText): a text that is no amount in the program's
// notation ("2o000", "1.500,50") is told as no numeric value ("'2o000' no es un valor numérico
// válido."), one with a decimal comma ("1500,50") with a message that the decimal separator is
// the point, one with more decimals than the box shows ("12.345") or out of its range as such: the
// amount taken is the amount shown. A box the user empties is refused as well ("Falta el importe:
// la casilla no puede quedar vacía."): an amount left out is not taken as 0 behind the user's back;
// a box told so by setEmptyIsZero takes an empty text as 0 without a word. It takes any amount of
// the books (up to 999,999,999.99 either way) with its cents, right-aligned and without arrows.
class AmountEdit : public HoldsRefusedText<QDoubleSpinBox>
{
    Q_OBJECT
public:
    explicit AmountEdit(QWidget *parent = nullptr);

    // The box takes what is typed for `field` as a data-aware edit would: no value below zero
    // when the field declares it takes none.
    void takeRulesOf(const db::Field &field);
    // The box takes no amount below zero (an amount handed over, a least amount to list).
    void refuseNegative() { nonNegative_ = true; }

    // Whether an emptied box is 0 rather than refused (false as the box comes).
    void setEmptyIsZero(bool emptyIsZero) { emptyIsZero_ = emptyIsZero; }
    // What the user is told of an emptied box, in every box where an amount is typed.
    static QString emptyRefusal();

    double valueFromText(const QString &text) const override;

signals:
    // The text shown changed, whether the box takes it or refuses it (valueChanged and
    // textChanged tell only what it takes), after the box took what it takes.
    void shownTextChanged();

protected:
    QString refusalOf(const QString &text) const override;
    QString emptiedRefusal() const override;
    void takeEmpty() override;

private:
    bool nonNegative_ = false;
    bool emptyIsZero_ = false;
};

} // namespace ui
