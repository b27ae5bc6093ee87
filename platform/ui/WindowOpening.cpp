#include "platform/ui/WindowOpening.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace ui {

namespace {

// The longest an opening lasts when the platform neither draws nor activates the window.
constexpr int kLongestOpeningMs = 1500;

} // namespace

WindowOpening::WindowOpening(QWidget *window, std::function<bool()> activationComing, std::function<void()> whenOver)
    : window_(window), activationComing_(std::move(activationComing)), whenOver_(std::move(whenOver)),
      held_(std::make_unique<MessageBox::HeldGathering>())
{
    window->installEventFilter(this);
    if (QWindow *handle = window->windowHandle())
        handle->installEventFilter(this);
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &WindowOpening::settle);
    longest_.setSingleShot(true);
    connect(&longest_, &QTimer::timeout, this, &WindowOpening::end);
    longest_.start(kLongestOpeningMs);
}

WindowOpening::~WindowOpening()
{
    end();
}

bool WindowOpening::runAsPart(const std::function<void()> &step)
{
    if (!held_)
        return false;
    ++partsRunning_;
    {
        const MessageBox::HeldGathering::Part part(*held_);
        step();
    }
    if (--partsRunning_ == 0 && endAfterPart_)
        end();
    return true;
}

void WindowOpening::end()
{
    if (over_ || !held_)
        return;
    if (partsRunning_ > 0) {
        endAfterPart_ = true;
        return;
    }
    longest_.stop();
    disconnect(qGuiApp, nullptr, this, nullptr);
    if (window_) {
        window_->removeEventFilter(this);
        if (QWindow *handle = window_->windowHandle())
            handle->removeEventFilter(this);
    }
    // Taken first: a box shown here runs a loop, in which the opening gathers no more.
    std::unique_ptr<MessageBox::HeldGathering> held = std::move(held_);
    held.reset();
    over_ = true;
    if (whenOver_)
        whenOver_();
}

bool WindowOpening::eventFilter(QObject *watched, QEvent *event)
{
    if (!held_ || !window_ || partsRunning_ > 0)
        return false;
    const bool exposing = event->type() == QEvent::Expose && !drawn_ && watched == window_->windowHandle();
    const bool activating = event->type() == QEvent::WindowActivate && !activated_ && watched == window_;
    if (!exposing && !activating)
        return false;
    // The event is delivered here, as a part, and not again after the filter.
    runAsPart([watched, event] { QCoreApplication::sendEvent(watched, event); });
    if (!held_)
        return true;
    drawn_ = drawn_ || window_->testAttribute(Qt::WA_Mapped);
    activated_ = activated_ || activating;
    settle();
    return true;
}

void WindowOpening::settle()
{
    if (!held_ || !window_ || settling_ || !drawn_)
        return;
    if (!activated_ && !window_->isActiveWindow() && activationComing_())
        return;
    settling_ = true;
    // Two turns of the loop: what the paint and the activation posted, and what that posted.
    QMetaObject::invokeMethod(
        this, [this] { QMetaObject::invokeMethod(this, &WindowOpening::end, Qt::QueuedConnection); },
        Qt::QueuedConnection);
}

} // namespace ui
