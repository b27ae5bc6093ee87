#pragma once

#include <QDate>
#include <QString>

// The payment date of a cheque deferred `dias` days (the text typed; 0 when it is not a whole
// number) from `hoy`: a Saturday moves on to the Monday, and so does a Sunday.
QDate FechaDiferida(const QDate &hoy, const QString &dias);

// A cheque dated after today waits in the deferred cheques; one of today or earlier is paid now.
bool EsDiferido(const QDate &fechaCheque, const QDate &hoy);
