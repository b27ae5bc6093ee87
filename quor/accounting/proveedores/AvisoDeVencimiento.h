#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// The warning the deferred-cheque detail shows for a cheque payable on `fechaCheque`, seen at
// `ahora`: counted in days from now to the start of that day, so a cheque of today is still
// "today" all day long and one of tomorrow reads "Mañana" from this morning on.
QString AvisoDeVencimiento(const QDate &fechaCheque, const QDateTime &ahora);
