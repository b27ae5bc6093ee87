#pragma once

#include <QString>

#include <functional>

namespace db {

// What became of a new row whose post lost its commit's answer while the server stayed away
// (Table::post): the server tells it later, when nobody is waiting for a post, so the table layer
// says it through whoever the program installs to tell the user. The table layer shows nothing
// itself.
namespace InsertOutcomeNotice {

using Teller = std::function<void(const QString &message)>;

// Installs `teller` (an empty one logs) and returns the previous one.
Teller setTeller(Teller teller);

// Tells `message` ("Lo ingresado sí quedó guardado.") through the installed teller.
void tell(const QString &message);

// The line that tells the user, with the failure, that what was typed stays on screen and is not
// saved again until the server tells whether the lost commit stored it.
QString typedRowWaits();

} // namespace InsertOutcomeNotice
} // namespace db
