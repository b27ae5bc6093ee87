#pragma once

#include <QApplication>

namespace ui {

// The application object of each program. An exception that a handler lets through to the
// event loop (a rule that throws where nobody catches it) does not end the program: the user is
// told, in one box shown once the event is over, what went wrong and that the operation it
// interrupted was left, and the program goes on. The scopes the exception left have undone
// their writes on the way.
class Application : public QApplication
{
    Q_OBJECT
public:
    Application(int &argc, char **argv);

    bool notify(QObject *receiver, QEvent *event) override;

    // What the user is told of an exception whose own words are `what`.
    static QString interruptedMessage(const QString &what);
};

} // namespace ui
