#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>

namespace ui {

namespace {

Answerer &installedAnswerer()
{
    static Answerer answerer;
    return answerer;
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Warning: return QMessageBox::Warning;
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Confirmation: return QMessageBox::Question;
    case MessageKind::Information: break;
    }
    return QMessageBox::Information;
}

QMessageBox::ButtonRole roleOf(Answer answer)
{
    switch (answer) {
    case Answer::Yes: return QMessageBox::YesRole;
    case Answer::No: return QMessageBox::NoRole;
    case Answer::Cancel: return QMessageBox::RejectRole;
    default: return QMessageBox::AcceptRole;
    }
}

// The texts were written for a platform where a carriage return alone breaks the line.
QString displayText(QString text)
{
    return text.replace(QLatin1String("\r\n"), QLatin1String("\n"))
        .replace(QLatin1Char('\r'), QLatin1Char('\n'));
}

Answer showReal(const Message &message)
{
    QMessageBox box(iconOf(message.kind), message.title, displayText(message.text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    QHash<QAbstractButton *, Answer> answers;
    for (const MessageButton &button : message.buttons) {
        QPushButton *pushButton = box.addButton(button.text, roleOf(button.answer));
        answers.insert(pushButton, button.answer);
        if (button.answer == message.defaultAnswer)
            box.setDefaultButton(pushButton);
        if (button.answer == message.escapeAnswer)
            box.setEscapeButton(pushButton);
    }
    box.exec();
    return answers.value(box.clickedButton(), message.escapeAnswer);
}

} // namespace

Answer MessageBox::ask(const Message &message)
{
    const Answerer &answerer = installedAnswerer();
    return answerer ? answerer(message) : showReal(message);
}

Answerer MessageBox::setAnswerer(Answerer answerer)
{
    Answerer previous = std::move(installedAnswerer());
    installedAnswerer() = std::move(answerer);
    return previous;
}

} // namespace ui
