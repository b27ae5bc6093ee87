/*
 * Passes messages to the one teller installed for the whole program, or logs them as warnings when
 * there is none.
 */
#include "platform/db/InsertOutcomeNotice.h"

#include <QDebug>

#include <utility>

namespace db::InsertOutcomeNotice {

namespace {

Teller &installed()
{
    // Built on first use, so it is ready even for a call made while other static objects are
    // initialised.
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

QString typedRowWaits()
{
    return QStringLiteral("Lo ingresado sigue en pantalla y no se guarda de nuevo hasta que el servidor responda: "
                          "entonces se sabrá si quedó guardado.");
}

} // namespace db::InsertOutcomeNotice
