/*
 * Answers with a shared fixed moment while an Override holds one, otherwise with the system clock.
 */
#include "platform/sys/Clock.h"

namespace sys {

namespace {
// An invalid value means the real clock.
QDateTime &fixedMoment()
{
    static QDateTime moment;
    return moment;
}
} // namespace

QDate Clock::today()
{
    return now().date();
}

QDateTime Clock::now()
{
    const QDateTime &fixed = fixedMoment();
    return fixed.isValid() ? fixed : QDateTime::currentDateTime();
}

// Saves the old moment before the body replaces it.
Clock::Override::Override(const QDateTime &moment) : previous_(fixedMoment())
{
    fixedMoment() = moment;
}

Clock::Override::~Override()
{
    fixedMoment() = previous_;
}

} // namespace sys
