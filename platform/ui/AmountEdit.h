#pragma once

#include <QDoubleSpinBox>

namespace db { class Field; }

namespace ui {

// The box an amount is typed into. It keeps whatever is typed, letters too, so that nothing is
// read as another amount than the one typed: a text that is no amount in the program's notation
// ("2o000", "1.500,50") is told as no numeric value ("'2o000' no es un valor numérico válido."),
// one with a decimal comma ("1500,50") with a message that the decimal separator is the point,
// one with more decimals than the box shows ("12.345") or out of its range as such: the amount
// taken is the amount shown. The box then keeps the text and the focus: the first way of leaving
// it (the keyboard, or a click anywhere else in the window) is told and goes nowhere. Told once,
// the refusal lets the user go to another control of the window, the box still showing what was
// typed; but an act on the amount is refused and told each time it is tried: Enter, and a click
// or Space on a push or tool button of the window. A command the window declares to leave
// without acting (ui::Command::LeavesWithoutActing: its "Cancelar", "Cerrar") and Esc always go
// through. A box the user empties is refused as
// well ("Falta el importe: la casilla no puede quedar vacía."): an amount left out is not taken as
// 0 behind the user's back; a box told so by
// setEmptyIsZero takes an empty text as 0 without a word. A read-only box refuses nothing: what it
// shows was put there by the window. It takes any amount of the books (up to 999,999,999.99 either
// way) with its cents, right-aligned and without arrows.
class AmountEdit : public QDoubleSpinBox
{
    Q_OBJECT
public:
    explicit AmountEdit(QWidget *parent = nullptr);

    // The box takes what is typed for `field` as a data-aware edit would: no value below zero
    // when the field declares it takes none.
    void takeRulesOf(const db::Field &field);
    // The box takes no amount below zero (an amount handed over, a least amount to list).
    void refuseNegative() { nonNegative_ = true; }

    // Why the text shown cannot be taken; empty when it can.
    QString refusal() const;
    // Whether an emptied box is 0 rather than refused (false as the box comes).
    void setEmptyIsZero(bool emptyIsZero) { emptyIsZero_ = emptyIsZero; }
    // What the user is told of an emptied box, in every box where an amount is typed.
    static QString emptyRefusal();

    QValidator::State validate(QString &input, int &pos) const override;
    double valueFromText(const QString &text) const override;
    void fixup(QString &input) const override;

signals:
    // The text shown changed, whether the box takes it or refuses it (valueChanged and
    // textChanged tell only what it takes), after the box took what it takes.
    void shownTextChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Tells the refusal and gives the box back the focus and its text.
    void tell();
    // Whether the refusal of the text shown was told already (or the user chose to close).
    bool toldAlready() const { return told_ && lineEdit()->text() == toldText_; }
    // Whether `event` for `widget`, a control of the box's window, acts on the amount.
    bool actsOnTheAmount(const QWidget &widget, const QEvent &event) const;

    bool nonNegative_ = false;
    bool emptyIsZero_ = false;
    bool telling_ = false;
    bool toldJustNow_ = false; // the event that told is still being handled
    bool told_ = false;
    QString toldText_; // the text whose refusal was told
};

} // namespace ui
