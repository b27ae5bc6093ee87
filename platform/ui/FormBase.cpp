#include "platform/ui/FormBase.h"

#include "platform/db/DataSource.h"
#include "platform/db/Table.h"
#include "platform/ui/SaveChangesQuestion.h"

#include <QHideEvent>
#include <QScreen>
#include <QShowEvent>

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
    if (!event->spontaneous())
        FormShow();
    QDialog::showEvent(event);
}

void FormBase::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    if (!event->spontaneous())
        FormHide();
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
    // asked about here, instead of reaching the table after the window has closed.
    if (QWidget *focus = focusWidget())
        focus->clearFocus();
    if (!mayClose())
        return;
    FormClose();
    QDialog::done(result);
}

} // namespace ui
