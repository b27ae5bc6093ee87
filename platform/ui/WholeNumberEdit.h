#pragma once

#include "platform/ui/HoldsRefusedText.h"

#include <QSpinBox>

namespace ui {

// The box a whole number (a day count, a period, a code) is typed into. It keeps whatever is typed
// or pasted and holds a text it refuses as every number box does (HoldsRefusedText): a number is
// never cut to its first digits, a comma or a sign is never dropped. What it refuses says from the
// first refusal what the box admits: "'1,5' no es un número entero: la casilla admite de 0 a
// 9999.", "'123456' no cabe en la casilla: admite de 0 a 9999.", and an emptied box "Falta el
// número: la casilla admite de 0 a 9999.". A box that may stay empty (a number a row may lack)
// shows its least value as a blank special text (setSpecialValueText(" ")): an emptied box is
// that value, and the numbers it admits start above it.
class WholeNumberEdit : public HoldsRefusedText<QSpinBox>
{
    Q_OBJECT
public:
    explicit WholeNumberEdit(QWidget *parent = nullptr);

    int valueFromText(const QString &text) const override;

signals:
    // The user changed the text shown (a key, a paste), whether the box takes it or refuses it.
    void textEdited(const QString &text);

protected:
    QString refusalOf(const QString &text) const override;
    QString emptiedRefusal() const override;
    void takeEmpty() override;

private:
    // The box's least value is shown blank: an emptied box stands for it.
    bool blankIsLeast() const;
    // The least number the user may type (above a blank least value).
    int lowestTyped() const;
    QString admitted() const;
};

} // namespace ui
