/*
 * Shows a month calendar in a small tool window that the main window places once and that
 * afterwards reopens where it was left.
 */
#include "reclamos/TFormAlmanaque.h"

#include "reclamos/Apariencia.h"

#include <QCalendarWidget>
#include <QVBoxLayout>

TFormAlmanaque *FormAlmanaque = nullptr;

TFormAlmanaque::TFormAlmanaque(QWidget *parent)
    : ui::FormBase(ColoresReclamos(), parent, Qt::Tool | Qt::WindowStaysOnTopHint), MonthCalendar1(new QCalendarWidget(this))
{
    setWindowTitle(QStringLiteral("Almanaque"));
    MonthCalendar1->setObjectName(QStringLiteral("MonthCalendar1"));
    auto *columna = new QVBoxLayout(this);
    columna->setContentsMargins(0, 0, 0, 0);
    columna->addWidget(MonthCalendar1);
    // At least 184 by 212 pixels, and larger when the calendar's own size hint asks for it.
    resize(std::max(184, sizeHint().width()), std::max(212, sizeHint().height()));
}

void TFormAlmanaque::Mostrar(const QPoint &donde)
{
    if (isVisible())
        return;
    if (!ubicado_)
        move(donde);
    ubicado_ = true;
    show();
}
