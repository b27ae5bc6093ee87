#pragma once

#include "platform/ui/FormBase.h"

class QCalendarWidget;

// "Almanaque": a month calendar that stays on top, opened from the main window's date.
class TFormAlmanaque : public ui::FormBase
{
    Q_OBJECT
public:
    explicit TFormAlmanaque(QWidget *parent = nullptr);

    // Shows it at `donde` the first time, later where it was last; nothing while it is shown.
    void Mostrar(const QPoint &donde);

    QCalendarWidget *MonthCalendar1;

private:
    bool ubicado_ = false;
};

extern TFormAlmanaque *FormAlmanaque;
