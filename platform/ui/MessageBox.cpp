#include "platform/ui/MessageBox.h"

#include "platform/ui/ScopeCheck.h"
#include "platform/ui/TitleWidth.h"
#include "platform/ui/WindowInUse.h"

#include "platform/db/storage/Transaction.h"

#include <QApplication>
#include <QGridLayout>
#include <QHash>
#include <QMessageBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QTimer>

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

// A message box is as narrow as its text: it is kept wide enough for its title.
void keepTitleWhole(QMessageBox &box, const QString &title)
{
    if (auto *grid = qobject_cast<QGridLayout *>(box.layout()))
        grid->addItem(new QSpacerItem(widthForTitle(box, title), 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                      grid->rowCount(), 0, 1, grid->columnCount());
}

Answer showReal(const Message &message)
{
    // Over the window the user works in when the box comes, whatever window the work that tells
    // it began in, and the one the keys go to.
    QMessageBox box(iconOf(message.kind), message.title, displayText(message.text), QMessageBox::NoButton,
                    windowInUse());
    QTimer::singleShot(0, &box, [&box] {
        box.raise();
        box.activateWindow();
    });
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

// What decides a box now, innermost last: a gathering or a part of a held one (each keeps into
// its list), or an interruption (it keeps nothing).
struct Frame {
    QList<Message> *kept = nullptr;
};

QList<Frame> &frames()
{
    static QList<Frame> frames;
    return frames;
}

// The lists of the gatherings living, held ones too, oldest first.
QList<QList<Message> *> &living()
{
    static QList<QList<Message> *> living;
    return living;
}

Answer deliver(const Message &message)
{
    const Answerer &answerer = installedAnswerer();
    return answerer ? answerer(message) : showReal(message);
}

int severity(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return 3;
    case MessageKind::Warning: return 2;
    case MessageKind::Information: return 1;
    case MessageKind::Confirmation: break;
    }
    return 0;
}

// "No se pudo leer <what>: <why>", split; an empty what when `text` says otherwise.
struct FailedRead {
    QString what;
    QString why;
};

FailedRead failedRead(const QString &text)
{
    static const QString openings[] = {QStringLiteral("No se pudo leer "), QStringLiteral("No se pudieron leer ")};
    for (const QString &opening : openings) {
        const qsizetype colon = text.indexOf(QLatin1String(": "), opening.size());
        if (text.startsWith(opening) && colon >= 0)
            return {text.mid(opening.size(), colon - opening.size()).trimmed(), text.mid(colon + 2)};
    }
    return {};
}

// The texts of several boxes, as one: the reads that failed for the same reason named in one
// sentence ("No se pudieron leer la lista de rubros ni la lista de edificios: <why>"), the other
// texts each once.
QStringList joinedReads(const QList<Message> &kept)
{
    QStringList texts;
    QList<QStringList> whats; // for each text, the reads it names (none for another text)
    for (const Message &message : kept) {
        const FailedRead read = failedRead(message.text);
        qsizetype at = -1;
        for (qsizetype i = 0; i < texts.size() && !read.what.isEmpty(); ++i)
            if (!whats[i].isEmpty() && failedRead(texts[i]).why == read.why)
                at = i;
        if (at < 0 && texts.contains(message.text))
            continue;
        if (at < 0) {
            texts << message.text;
            whats << (read.what.isEmpty() ? QStringList() : QStringList{read.what});
        } else if (!whats[at].contains(read.what)) {
            whats[at] << read.what;
        }
    }
    for (qsizetype i = 0; i < texts.size(); ++i) {
        if (whats[i].size() < 2)
            continue;
        const QString last = whats[i].takeLast();
        texts[i] = QStringLiteral("No se pudieron leer %1 ni %2: %3")
                       .arg(whats[i].join(QStringLiteral(", ")), last, failedRead(texts[i]).why);
    }
    return texts;
}

// `text` with each line said once, where it is said last: the boxes joined often close alike
// ("No se cambió ningún dato.").
QString eachLineOnce(const QString &text)
{
    static const QRegularExpression lineBreak(QStringLiteral("\\r\\n|\\r|\\n"));
    const QStringList lines = text.split(lineBreak);
    QStringList kept;
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].trimmed().isEmpty() || !lines.mid(i + 1).contains(lines[i]))
            kept << lines[i];
    QString joined = kept.join(QLatin1Char('\r'));
    static const QRegularExpression blankLines(QStringLiteral("\\r{3,}"));
    return joined.replace(blankLines, QStringLiteral("\r\r")).trimmed();
}

// The boxes that came due while a scope was open (a window's opening that ends inside the events
// an operation lets through as it draws): they wait, in order, until no scope is open.
QList<Message> &due()
{
    static QList<Message> due;
    return due;
}

// Shows what came due, unless a scope is still open; then it is looked at again in a moment.
void showDue()
{
    static const int pollMs = 50;
    if (due().isEmpty())
        return;
    if (db::Transaction::anyOpen()) {
        QTimer::singleShot(pollMs, qApp, showDue);
        return;
    }
    while (!due().isEmpty())
        deliver(due().takeFirst());
}

// Shows `message` now, or once no scope is open.
void deliverWhenNoScopeOpen(const Message &message)
{
    const bool waiting = !due().isEmpty();
    due() << message;
    if (!waiting)
        showDue();
}

// Shows the boxes `kept` as one, and forgets them.
void showKept(QList<Message> &kept)
{
    if (kept.isEmpty())
        return;
    Message one = kept.first();
    for (const Message &message : std::as_const(kept))
        if (severity(message.kind) > severity(one.kind)) {
            one.kind = message.kind;
            one.title = message.title;
        }
    const QStringList texts = joinedReads(kept);
    kept.clear();
    one.text = texts.size() == 1 ? texts.first() : MessageBox::nothingSavedSaidOnce(eachLineOnce(texts.join(QStringLiteral("\r\r"))));
    deliverWhenNoScopeOpen(one);
}

// Shows whatever came due and the living gatherings kept, oldest first.
void showAllKept()
{
    showDue();
    for (qsizetype i = 0; i < living().size(); ++i)
        showKept(*living()[i]);
}

// How many boxes are up now, one inside another's loop.
int &boxesUp()
{
    static int up = 0;
    return up;
}

// The boxes that only tell that came while another box was up, to show once it is closed.
QList<Message> &afterTheBoxUp()
{
    static QList<Message> waiting;
    return waiting;
}

} // namespace

Answer MessageBox::ask(const Message &message)
{
    checkNoScopeOpen(message.text);
    Message told = message;
    told.text = nothingSavedSaidOnce(message.text);
    if (!frames().isEmpty() && frames().last().kept && told.buttons.size() <= 1) {
        *frames().last().kept << told;
        return told.defaultAnswer;
    }
    // What comes while a box is up (an outcome the server told meanwhile) is shown after it, never
    // on top of it: the user reads one box at a time, in the order they came.
    if (boxesUp() > 0 && told.buttons.size() <= 1) {
        afterTheBoxUp() << told;
        return told.defaultAnswer;
    }
    showAllKept();
    ++boxesUp();
    const Answer answer = deliver(told);
    if (--boxesUp() == 0)
        while (!afterTheBoxUp().isEmpty())
            ask(afterTheBoxUp().takeFirst());
    return answer;
}


MessageBox::Gathering::Gathering()
{
    living().append(&kept_);
    frames().append(Frame{&kept_});
}

MessageBox::Gathering::~Gathering()
{
    frames().removeLast();
    living().removeOne(&kept_);
    showKept(kept_);
}

MessageBox::HeldGathering::HeldGathering()
{
    living().append(&kept_);
}

MessageBox::HeldGathering::~HeldGathering()
{
    living().removeOne(&kept_);
    showKept(kept_);
}

MessageBox::HeldGathering::Part::Part(HeldGathering &held)
{
    frames().append(Frame{&held.kept_});
}

MessageBox::HeldGathering::Part::~Part()
{
    frames().removeLast();
}

MessageBox::Interruption::Interruption()
{
    showAllKept();
    frames().append(Frame{});
}

MessageBox::Interruption::~Interruption()
{
    frames().removeLast();
}

QString MessageBox::nothingSavedSaidOnce(const QString &text)
{
    // A window's first line says it, and the engine's reason after it, or a read's failure told
    // in the same box, may say it again, in either wording.
    static const QRegularExpression clause(QStringLiteral("no se (?:guardó ningún cambio|cambió ningún dato)"),
                                           QRegularExpression::CaseInsensitiveOption);
    // Said again as a line or a sentence of its own, or as a clause joined to another.
    static const QRegularExpression again(QStringLiteral("(?:\\r\\n|\\r|\\n)No se (?:guardó ningún cambio|cambió ningún dato)\\.(?=[\\r\\n]|$)"
                                                         "|(?<=\\.) No se (?:guardó ningún cambio|cambió ningún dato)\\."
                                                         "|(?:[,;:]| y)? no se (?:guardó ningún cambio|cambió ningún dato)"));
    const QRegularExpressionMatch first = clause.match(text);
    if (!first.hasMatch())
        return text;
    QString rest = text.mid(first.capturedEnd());
    rest.replace(again, QString());
    return text.left(first.capturedEnd()) + rest;
}

Answerer MessageBox::setAnswerer(Answerer answerer)
{
    Answerer previous = std::move(installedAnswerer());
    installedAnswerer() = std::move(answerer);
    return previous;
}

} // namespace ui
