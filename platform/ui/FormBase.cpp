#include "platform/ui/FormBase.h"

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

void FormBase::done(int result)
{
    FormClose();
    QDialog::done(result);
}

} // namespace ui
