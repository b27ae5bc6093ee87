#pragma once

#include <QDateTime>

class TDM1;

// Registers the deferred cheque `dm.Diferidos` stands on as paid at `cuando`: the extraction out
// of its bank account, the expense of each invoice it paid (each in its building's current
// period), and the cheque marked paid; the record of payments notes what it booked under each
// invoice and the cheque's row of the supplier's account. One operation: all of it or nothing, FallaDePlanilla with
// the reason when it fails ("No se encontró el edificio " + code when its building is gone).
void RegistrarComoPagado(TDM1 &dm, const QDateTime &cuando);
