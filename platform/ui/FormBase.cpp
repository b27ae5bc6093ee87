#include "platform/ui/FormBase.h"

#include "platform/db/DataSource.h"
#include "platform/db/InsertOutcomeNotice.h"
#include "platform/db/Table.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/NextEntryFocus.h"
#include "platform/ui/PlacementAfterFraming.h"
#include "platform/ui/RowCommands.h"
#include "platform/ui/SaveChangesQuestion.h"
#include "platform/ui/WindowOpening.h"

#include <QApplication>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTimer>
#include <QVariant>
#include <QWindow>

#include <utility>

namespace ui {

namespace {

void paintBackground(QWidget *widget, const QColor &color)
{
    if (!color.isValid())
        return;
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}

// Fits `window`, placed at `placement`, into its screen's available area: no larger than it (as
// far as its minimum size allows), moved inside it with its frame, title bar included, on the screen.
void fitIntoScreen(QWidget *window, const PlacementAfterFraming &placement)
{
    const QScreen *current = window->screen();
    if (!current || window->isMaximized() || window->isFullScreen() || !window->isWindow())
        return;
    const QRect placed = placement.placement();
    // The frame the window manager adds; before it has framed the window it tells nothing, nor
    // does a frame measured against a passing geometry the platform reported while the manager
    // frames it, and the title bar is reckoned at the style's height.
    const bool measuredAgainstPlacement = window->geometry() == placed;
    QMargins frame = window->windowHandle() && measuredAgainstPlacement ? window->windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && !(window->windowFlags() & Qt::FramelessWindowHint))
        frame.setTop(window->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, window));
    const QRect room = current->availableGeometry().marginsRemoved(frame);
    const QSize size = placed.size().boundedTo(room.size()).expandedTo(window->minimumSize());
    const int left = qMax(room.left(), qMin(placed.left(), room.right() + 1 - size.width()));
    const int top = qMax(room.top(), qMin(placed.top(), room.bottom() + 1 - size.height()));
    // A window that fits is left alone, so that its own placement (over its parent) still holds
    // the next time it opens.
    const QRect fitted(left, top, size.width(), size.height());
    if (fitted != placed)
        window->setGeometry(fitted);
}

// What became of a new row whose commit lost its answer is told in a box, whichever window
// added it: the table layer learns it later, once the server answers, with no caller to tell.
void tellInsertOutcomes()
{
    static const bool installed = [] {
        db::InsertOutcomeNotice::setTeller([](const QString &text) {
            MessageBox::ask({MessageKind::Information, QStringLiteral("Información"), text,
                             {{Answer::Ok, QStringLiteral("Aceptar")}}});
        });
        return true;
    }();
    Q_UNUSED(installed);
}

// The window a modal window was opened from.
const char *const kOpener = "ui_opener";

// The last window shown whose activation is still on its way: no window has been activated
// since it was shown. The platform activates a window in its own time, and a window that opens
// a dialog as soon as it is shown (a command that shows a window and starts its work) may be
// activated only after the dialog, or never: the active window is then still the one before.
QPointer<QWidget> awaitingActivation;

// `window`, being shown, is the window whose activation is on its way until any is activated.
void awaitActivation(QWidget *window)
{
    if (window->testAttribute(Qt::WA_ShowWithoutActivating))
        return;
    awaitingActivation = window;
    QObject::connect(
        qApp, &QGuiApplication::focusWindowChanged, window,
        [window] {
            if (awaitingActivation == window)
                awaitingActivation = nullptr;
        },
        Qt::SingleShotConnection);
}

// The window a modal `window` about to show is opened from: the window shown last, while its
// activation is on its way, or else the active window.
QWidget *openerOf(const QWidget *window)
{
    if (awaitingActivation && awaitingActivation != window && awaitingActivation->isVisible())
        return awaitingActivation;
    // A window just hidden may still be reported active until the platform says otherwise.
    QWidget *active = QApplication::activeWindow();
    return active && active->window() != window && active->window()->isVisible() ? active->window() : nullptr;
}

// True when `window` already stands over `other` (`other` is among its transient parents): made
// the other way round too, the two would each stand over the other, and the platform, walking the
// chain, would never reach its end.
bool standsOver(const QWindow *window, const QWindow *other)
{
    for (const QWindow *w = window; w; w = w->transientParent())
        if (w == other)
            return true;
    return false;
}

// A modal `window` about to show stands above the window it is opened from, which it remembers.
void keepOverOpener(QWidget *window)
{
    window->setProperty(kOpener, QVariant());
    QWidget *opener = window->isModal() ? openerOf(window) : nullptr;
    if (!opener)
        return;
    window->setProperty(kOpener, QVariant::fromValue(QPointer<QWidget>(opener)));
    if (window->windowHandle() && opener->windowHandle() && !standsOver(opener->windowHandle(), window->windowHandle()))
        window->windowHandle()->setTransientParent(opener->windowHandle());
}

// The window a modal `window` was opened from comes to the front, active, as `window` hides; a
// window manager would otherwise give the focus to the main window, the dialogs' parent.
void returnToOpener(QWidget *window)
{
    const auto opener = window->property(kOpener).value<QPointer<QWidget>>();
    window->setProperty(kOpener, QVariant());
    if (!opener)
        return;
    // Once the hiding is over: the platform hands the activation on as the window hides (to the
    // dialog's parent), and that must not win.
    QTimer::singleShot(0, opener, [opener] {
        if (!opener->isVisible())
            return;
        opener->raise();
        opener->activateWindow();
    });
}

} // namespace

FormBase::FormBase(FormColors colors, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), colors_(std::move(colors)), rowCommands_(new RowCommands(this))
{
    tellInsertOutcomes();
    new NextEntryFocus(this, [this] { return hasPendingEdits(); });
    placement_ = new PlacementAfterFraming(this);
    if (colors_.background)
        paintBackground(this, colors_.background());
}

FormBase::~FormBase() = default;

bool FormBase::isOpening() const
{
    return opening_ && !opening_->over();
}

bool FormBase::runAsPartOfOpening(const std::function<void()> &step)
{
    return opening_ && opening_->runAsPart(step);
}

void FormBase::setTitlePanel(QWidget *panel)
{
    titlePanel_ = panel;
}

void FormBase::centerOnScreen()
{
    if (const QScreen *current = screen())
        move(current->availableGeometry().center() - rect().center());
}

void FormBase::showEvent(QShowEvent *event)
{
    if (titlePanel_ && colors_.title)
        paintBackground(titlePanel_, colors_.title());
    if (!event->spontaneous()) {
        if (!std::exchange(defaultsRead_, true))
            for (QPushButton *button : findChildren<QPushButton *>())
                if (button->isDefault())
                    declaredDefaults_ << button;
        keepOverOpener(this);
        awaitActivation(this);
        // What the window could not read as it opens (each list it fills, as it is filled, drawn
        // or activated) is told in one box.
        opening_ = std::make_unique<WindowOpening>(this, [this] { return awaitingActivation == this; }, [this] { emit opened(); });
        opening_->runAsPart([this] { FormShow(); });
        // Placed over its parent (unless FormShow placed it) before it is fitted into the screen:
        // fitted first, from where it was made, it would count as placed there, and a window
        // manager would show it in the screen's top-left corner, away from the window it was
        // opened from.
        if (!testAttribute(Qt::WA_Moved))
            adjustPosition(parentWidget());
        fitIntoScreen(this, *placement_);
        rowCommands_->attach();
        // A command that deletes is never the button Enter presses: the dialog would otherwise
        // make the first button of its tab order the default, and Enter in a field would delete.
        for (QPushButton *button : findChildren<QPushButton *>())
            if (NextEntryFocus::deletes(button)) {
                button->setAutoDefault(false);
                button->setDefault(false);
            }
    }
    QDialog::showEvent(event);
}

// A window that grows once shown (its lists filled, its layout done again) stays on the screen.
void FormBase::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    if (isVisible())
        fitIntoScreen(this, *placement_);
}

void FormBase::keyPressEvent(QKeyEvent *event)
{
    const bool enter = (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)
        && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    if (!enter || !NextEntryFocus::addsRows(*this)) {
        QDialog::keyPressEvent(event);
        return;
    }
    event->accept();
    for (const QPointer<QPushButton> &button : std::as_const(declaredDefaults_))
        if (button && button->isVisible()) {
            if (button->isEnabled())
                button->click();
            return;
        }
}

int FormBase::exec()
{
    const MessageBox::Interruption ownLoop;
    return QDialog::exec();
}

void FormBase::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous()) {
        if (opening_)
            opening_->end();
        FormHide();
        returnToOpener(this);
    }
}

void FormBase::guardEdits(db::DataSource *source, std::function<void()> accept)
{
    guardedEdits_.removeIf([source](const GuardedEdit &guarded) { return guarded.source == source; });
    guardedEdits_.append({source, std::move(accept)});
}

QList<FormBase::GuardedEdit> FormBase::pendingEdits() const
{
    QList<GuardedEdit> pending;
    for (const GuardedEdit &guarded : guardedEdits_) {
        const db::Table *table = guarded.source ? guarded.source->table() : nullptr;
        if (table && (table->state() == db::Table::State::Edit || table->state() == db::Table::State::Insert))
            pending << guarded;
    }
    return pending;
}

bool FormBase::acceptGuardedEdit(db::DataSource *source)
{
    for (const GuardedEdit &guarded : std::as_const(guardedEdits_))
        if (guarded.source == source) {
            guarded.accept();
            return true;
        }
    return false;
}

bool FormBase::hasPendingEdits() const
{
    return !pendingEdits().isEmpty();
}

bool FormBase::mayClose()
{
    const QList<GuardedEdit> pending = pendingEdits();
    if (pending.isEmpty())
        return true;
    switch (askToSaveChanges()) {
    case Answer::Yes:
        for (const GuardedEdit &guarded : pending)
            guarded.accept();
        return pendingEdits().isEmpty();
    case Answer::No:
        for (const GuardedEdit &guarded : pending)
            guarded.source->table()->cancel();
        return true;
    default:
        return false;
    }
}

void FormBase::done(int result)
{
    // A cell still being typed into hands its text to its table first: the pending row is then
    // asked about here, instead of reaching the table after the window has closed. A box that
    // cannot take what was typed says so and takes the focus back: the window stays with the
    // refusal on screen, rather than ask about a row that cannot hold it or close over it.
    if (QWidget *focus = focusWidget()) {
        focus->clearFocus();
        if (focus->hasFocus())
            return;
    }
    if (result == Accepted && !acceptGate_.pass())
        return;
    if (!mayClose())
        return;
    acceptGate_.dropAction();
    FormClose();
    QDialog::done(result);
}

} // namespace ui
