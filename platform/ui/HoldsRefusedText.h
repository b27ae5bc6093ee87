#pragma once

#include <QAbstractSpinBox>
#include <QString>

#include <utility>

class QDoubleSpinBox;
class QSpinBox;

namespace ui {

// A spin box that keeps whatever is typed into it, so that nothing is read as another number than
// the one typed: no key is dropped, no digit cut, no sign lost. A text the box refuses
// (refusalOf) is told once, when the user leaves the box, naming the box by its caption; the box
// then keeps the text and the focus: the first way of leaving it (the keyboard, or a click anywhere
// else in the window) is told and goes nowhere. Told once, the refusal lets the user go to another
// control of the window, the box still showing what was typed; but an act on the number is refused
// and told each time it is tried: Enter, and a click or Space on a push or tool button of the
// window. A command the window declares to leave without acting (ui::Command::LeavesWithoutActing:
// its "Cancelar", "Cerrar") and Esc always go through, without a word.
//
// While its text is refused the box's value is the one it had before the user began typing it
// (the number typed is never taken by its first digits): whatever the window reads or stores of
// the box, whichever way the window is left, is a number the user typed whole, or the one the box
// had. A read-only box refuses nothing: what it shows was put there by the window.
template <class SpinBox> class HoldsRefusedText : public SpinBox
{
public:
    using Value = decltype(std::declval<const SpinBox &>().value());

    explicit HoldsRefusedText(QWidget *parent = nullptr);

    // Why the text shown cannot be taken; empty when it can.
    QString refusal() const;

    QValidator::State validate(QString &input, int &pos) const override;
    // The spin box's own fixup drops what it does not understand; the text stays as typed.
    void fixup(QString &input) const override;

protected:
    // Why `text`, shown in the box and not empty, cannot be its value; empty when it can.
    virtual QString refusalOf(const QString &text) const;
    // Why an emptied box cannot be left so; empty when it is a value (see takeEmpty).
    virtual QString emptiedRefusal() const;
    // Gives the box the value an emptied box stands for (emptiedRefusal is empty), when it is left.
    virtual void takeEmpty() {}

    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Tells the refusal and gives the box back the focus and its text.
    void tell();
    // Whether the refusal of the text shown was told already (or the user chose to leave).
    bool toldAlready() const;
    // The user leaves without the number: nothing is told of it on the way out.
    void leaveUntold();
    // Whether `event` for `widget`, a control of the box's window, acts on the number.
    bool actsOnTheNumber(const QWidget &widget, const QEvent &event) const;
    // A refused text puts back the value the box had before it was typed, the text staying.
    void keepValueBeforeTyping();

    Value beforeTyping_{};
    bool typing_ = false;
    bool restoring_ = false;
    bool telling_ = false;
    bool toldJustNow_ = false; // the event that told is still being handled
    bool told_ = false;
    QString toldText_; // the text whose refusal was told
};

extern template class HoldsRefusedText<QSpinBox>;
extern template class HoldsRefusedText<QDoubleSpinBox>;

} // namespace ui
