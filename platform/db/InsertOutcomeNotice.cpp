#include "platform/db/InsertOutcomeNotice.h"

#include <QDebug>

#include <utility>

namespace db::InsertOutcomeNotice {

namespace {

Teller &installed()
{
    static Teller teller;
    return teller;
}

} // namespace

Teller setTeller(Teller teller)
{
    return std::exchange(installed(), std::move(teller));
}

void tell(const QString &message)
{
    if (installed())
        installed()(message);
    else
        qWarning().noquote() << message;
}

} // namespace db::InsertOutcomeNotice
