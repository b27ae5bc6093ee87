#pragma once

#include "platform/ui/MessageBox.h"

#include <QObject>
#include <QPointer>
#include <QTimer>

#include <functional>
#include <memory>

class QWidget;

namespace ui {

// A window's opening: from its show until it has been drawn (its lists read their rows as they
// are drawn) and activated (some windows read as they become active), and what both started has
// run. The boxes that the opening's own steps raise (its FormShow, its first paint, its
// activation, each run as a part) are shown as one box when it ends. It ends as the window
// hides, and at the latest a while after the show: a platform may draw or activate a window late
// or never, and what was kept must still be told.
class WindowOpening : public QObject
{
public:
    // `activationComing` says whether the platform is still to activate the window; `whenOver`
    // runs once the opening's box has been shown.
    WindowOpening(QWidget *window, std::function<bool()> activationComing, std::function<void()> whenOver);
    ~WindowOpening() override;

    // True once the opening's box has been shown; while it is shown the window still opens.
    bool over() const { return over_; }
    // Runs `step` as a part of the opening: the boxes it raises go into the opening's one box.
    // False, with nothing run, once the opening no longer gathers.
    bool runAsPart(const std::function<void()> &step);
    // Ends the opening: its box is shown now (once the part running, if any, is done).
    void end();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // Ends the opening once the window is drawn and active (or will not be activated), after
    // what that started has run.
    void settle();

    QPointer<QWidget> window_;
    std::function<bool()> activationComing_;
    std::function<void()> whenOver_;
    std::unique_ptr<MessageBox::HeldGathering> held_;
    QTimer longest_;
    int partsRunning_ = 0;
    bool endAfterPart_ = false;
    bool drawn_ = false;
    bool activated_ = false;
    bool settling_ = false;
    bool over_ = false;
};

} // namespace ui
