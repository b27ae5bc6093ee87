#include "platform/ui/MessageBox.h"

#include "platform/ui/ScopeCheck.h"

#include <QApplication>
#include <QGridLayout>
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

// A message box is as narrow as its text; a short text would cut its title short in the title
// bar. The box is kept wide enough for the title, its icon and the title bar's buttons.
void keepTitleWhole(QMessageBox &box, const QString &title)
{
    constexpr int titleBarDecorations = 160;
    QFont titleFont = box.font();
    titleFont.setBold(true);
    const int width = QFontMetrics(titleFont).horizontalAdvance(title) + titleBarDecorations;
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
}

Answer showReal(const Message &message)
{
    QMessageBox box(iconOf(message.kind), message.title, displayText(message.text),
                    QMessageBox::NoButton, QApplication::activeWindow());
    keepTitleWhole(box, message.title);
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
    checkNoScopeOpen(message.text);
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
