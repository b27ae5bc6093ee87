#pragma once

#include <QDateEdit>

namespace ui {

// The box a date is typed or picked into. Besides the arrow keys and the calendar, a clerk types
// the date whole, with or without its slashes ("25/01/2027", "25012027"): the first character
// typed replaces what the box showed, and Enter, Tab, a click or leaving the box takes it. Until
// then the box keeps its previous date, and every key typed shows (none dropped, nothing cut). A
// text that is no date ("31/02/2027", "25/01/20271") or a date outside the box's range is told,
// naming the box by its caption ("Fecha: '31/02/2027' no es una fecha válida."), and the box shows
// its previous date again; a click that left the box so goes nowhere (a command clicked would act
// on the previous date). Esc while typing also gives it back. An emptied box keeps its date.
class DateEdit : public QDateEdit
{
    Q_OBJECT
public:
    explicit DateEdit(QWidget *parent = nullptr);
    explicit DateEdit(QDate date, QWidget *parent = nullptr);

    QValidator::State validate(QString &input, int &pos) const override;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Ends typing: the date typed becomes the box's, or is told and the previous date shown
    // again. False when it was told.
    bool takeTyped();

    bool typing_ = false; // the text shown is being typed, not the box's date
    bool refusedJustNow_ = false; // a date typed was refused by the event still being handled
};

} // namespace ui
