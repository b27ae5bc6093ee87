#include "platform/ui/DateEdit.h"

#include "platform/db/storage/FieldCodec.h"
#include "platform/ui/InvalidInput.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QTimer>

namespace ui {

namespace {

// A date typed without its slashes has two digits for the day, two for the month and four for
// the year; with them it is read as any date typed into a field ("25/1/27" too).
QString withSlashes(const QString &typed)
{
    static const QRegularExpression digitsOnly(QStringLiteral("^\\d{8}$"));
    if (!digitsOnly.match(typed).hasMatch())
        return typed;
    return typed.left(2) + QLatin1Char('/') + typed.mid(2, 2) + QLatin1Char('/') + typed.mid(4);
}

bool editsTheTypedText(int key)
{
    switch (key) {
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

} // namespace

DateEdit::DateEdit(QWidget *parent) : QDateEdit(parent)
{
}

DateEdit::DateEdit(QDate date, QWidget *parent) : QDateEdit(date, parent)
{
}

// While a date is typed, the box holds whatever was typed, never yet a date of its own: the
// window hears of the date only once it is taken. No key is dropped and nothing is cut (an
// eleventh digit would otherwise leave another date than the one typed).
QValidator::State DateEdit::validate(QString &input, int &pos) const
{
    return typing_ ? QValidator::Intermediate : QDateEdit::validate(input, pos);
}

void DateEdit::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool plain = !(event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier));
    // Any character typed starts a date typed whole and stays, to be told with the rest when the
    // date is taken if it makes no date.
    const bool dateCharacter = plain && text.size() == 1 && text.at(0).isPrint();
    // The text typed goes to the line under the box unheard by the box itself, which would show
    // its date again over a text it cannot read as one.
    QSignalBlocker unheard(lineEdit());
    if (dateCharacter && !isReadOnly()) {
        if (!typing_) {
            typing_ = true;
            lineEdit()->clear();
            qApp->installEventFilter(this);
        }
        lineEdit()->insert(text);
        return event->accept();
    }
    if (typing_ && editsTheTypedText(event->key())) {
        lineEdit()->event(event);
        return event->accept();
    }
    unheard.unblock();
    if (typing_ && event->key() == Qt::Key_Escape) {
        typing_ = false;
        qApp->removeEventFilter(this);
        setDate(date());
    }
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (typing_ && !takeTyped() && enter)
        return event->accept();
    QDateEdit::keyPressEvent(event);
}

// A click on the calendar's arrow or on a section works on the date typed.
void DateEdit::mousePressEvent(QMouseEvent *event)
{
    if (typing_)
        takeTyped();
    QDateEdit::mousePressEvent(event);
}

void DateEdit::focusOutEvent(QFocusEvent *event)
{
    // Another window (the message saying why a date is refused, among them) leaves the typing
    // as it is.
    if (typing_ && event->reason() != Qt::ActiveWindowFocusReason)
        takeTyped();
    QDateEdit::focusOutEvent(event);
}

// A click elsewhere in the window while a date is typed takes it first (the focus leaving the box
// does, or else the click itself); a text that makes no date is told and the click goes nowhere: a
// command clicked ("Aceptar") would act on the date the box had, not on the one typed.
bool DateEdit::eventFilter(QObject *watched, QEvent *event)
{
    const bool press = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseButtonDblClick;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!press || !widget || widget == this || isAncestorOf(widget) || widget->window() != window())
        return QDateEdit::eventFilter(watched, event);
    if (refusedJustNow_ || (typing_ && !takeTyped()))
        return true;
    return QDateEdit::eventFilter(watched, event);
}

// Tab after a date typed whole takes it and goes on to the next control, as from any box; the
// date's sections are for the arrow keys.
bool DateEdit::focusNextPrevChild(bool next)
{
    if (!typing_)
        return QDateEdit::focusNextPrevChild(next);
    return !takeTyped() || QWidget::focusNextPrevChild(next);
}

bool DateEdit::takeTyped()
{
    typing_ = false;
    qApp->removeEventFilter(this);
    const QDate previous = date();
    const QString typed = withSlashes(lineEdit()->text().trimmed());
    if (typed.isEmpty()) {
        setDate(previous);
        return true;
    }
    bool fits = false;
    const QVariant stored = db::FieldCodec::toStorage(db::FieldType::Date, typed, &fits);
    const QDate taken = fits ? db::FieldCodec::fromStorage(db::FieldType::Date, stored).toDate() : QDate();
    if (taken.isValid() && taken >= minimumDate() && taken <= maximumDate()) {
        setDate(taken);
        return true;
    }
    setDate(previous);
    showInvalidInput(*this, QStringLiteral("'%1' no es una fecha válida.").arg(typed));
    setFocus();
    // The click that took the focus away is still on its way to what was clicked.
    refusedJustNow_ = true;
    qApp->installEventFilter(this);
    QTimer::singleShot(0, this, [this] {
        refusedJustNow_ = false;
        if (!typing_)
            qApp->removeEventFilter(this);
    });
    return false;
}

} // namespace ui
