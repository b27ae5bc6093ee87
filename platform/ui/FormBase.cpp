#include "platform/ui/FormBase.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/MessageBox.h"

#include <QApplication>
#include <QHideEvent>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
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

} // namespace

FormBase::FormBase(FormColors colors, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), colors_(std::move(colors))
{
    if (colors_.background)
        paintBackground(this, colors_.background());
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
        keepOverOpener();
        FormShow();
        fitIntoScreen();
    }
    QDialog::showEvent(event);
}

void FormBase::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous()) {
        FormHide();
        returnToOpener();
    }
}

void FormBase::fitIntoScreen()
{
    const QScreen *current = screen();
    if (!current || isMaximized() || isFullScreen() || !isWindow())
        return;
    // The frame the window manager adds; before it has framed the window it tells nothing, and
    // the title bar is reckoned at the style's height.
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull() && !(windowFlags() & Qt::FramelessWindowHint))
        frame.setTop(style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, this));
    const QRect room = current->availableGeometry().marginsRemoved(frame);
    const QSize size = this->size().boundedTo(room.size()).expandedTo(minimumSize());
    const QRect placed = geometry();
    const int left = qMax(room.left(), qMin(placed.left(), room.right() + 1 - size.width()));
    const int top = qMax(room.top(), qMin(placed.top(), room.bottom() + 1 - size.height()));
    setGeometry(left, top, size.width(), size.height());
}

void FormBase::keepOverOpener()
{
    opener_ = nullptr;
    if (!isModal() && windowModality() == Qt::NonModal)
        return;
    QWidget *active = QApplication::activeWindow();
    if (!active || active == this || active->window() == this)
        return;
    opener_ = active->window();
    if (windowHandle() && opener_->windowHandle())
        windowHandle()->setTransientParent(opener_->windowHandle());
}

void FormBase::returnToOpener()
{
    const QPointer<QWidget> opener = std::exchange(opener_, nullptr);
    if (!opener || !opener->isVisible())
        return;
    opener->raise();
    opener->activateWindow();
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

bool FormBase::hasPendingEdits() const
{
    return !pendingEdits().isEmpty();
}

bool FormBase::mayClose()
{
    const QList<GuardedEdit> pending = pendingEdits();
    if (pending.isEmpty())
        return true;
    const Message question{MessageKind::Confirmation,
                           QStringLiteral("Confirmar"),
                           QStringLiteral("¿Desea guardar los cambios?"),
                           {{Answer::Yes, QStringLiteral("&Sí")}, {Answer::No, QStringLiteral("&No")},
                            {Answer::Cancel, QStringLiteral("&Cancelar")}},
                           Answer::Yes,
                           Answer::Cancel};
    switch (MessageBox::ask(question)) {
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
    // asked about here, instead of reaching the table after the window has closed.
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
    if (!mayClose())
        return;
    FormClose();
    QDialog::done(result);
}

} // namespace ui
