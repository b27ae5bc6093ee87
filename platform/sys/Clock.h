#pragma once

#include <QDate>
#include <QDateTime>

namespace sys {

// The program's idea of "today" and "now". Everything that writes relative-day texts, dates a
// record or picks the current period asks here, so a test can fix the day it runs on.
class Clock
{
public:
    static QDate today();
    static QDateTime now();

    // Fixes the clock at `moment` while it lives; the previous clock (real or fixed) comes back
    // when it goes. Overrides nest.
    class Override
    {
    public:
        explicit Override(const QDateTime &moment);
        explicit Override(QDate day) : Override(QDateTime(day, QTime(12, 0))) {}
        ~Override();
        Override(const Override &) = delete;
        Override &operator=(const Override &) = delete;

    private:
        QDateTime previous_;
    };
};

} // namespace sys
