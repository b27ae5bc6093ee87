#pragma once

#include <QSpinBox>

namespace ui {

// The box a whole number (a day count, a period, a code) is typed into. A key the box cannot take
// does not show, as in any spin box (a digit that would take the number past its range is told);
// but a text pasted or dropped into it that it cannot take
// ("$ 1.234,56" copied from another program) is told, naming it ("'$ 1.234,56' no es un valor
// numérico válido."), once the paste has been handled, and the box keeps what it had: nothing
// pasted is dropped without a word.
class WholeNumberEdit : public QSpinBox
{
    Q_OBJECT
public:
    explicit WholeNumberEdit(QWidget *parent = nullptr);

    // What the user is told of `text` pasted and refused: no whole number ("'12.5' no es un número
    // entero.") or, when it is one, that the box's range does not take it as it would stand.
    QString refusal(const QString &text) const;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    // The line refused what came into it: told unless it was a key typed.
    void inputRejected();

    bool typing_ = false;
    QString toldOf_; // the number typed past the range last told

};

} // namespace ui
