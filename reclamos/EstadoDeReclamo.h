#pragma once

#include <QString>

// The claim's state from its marks: notified "Iniciado", visited "Pendiente", finished
// "Terminado", cancelled "Cancelado", each later mark over the earlier; none of them, "".
// Being invoiced does not count.
QString EstadoDeReclamo(bool avisado, bool visitado, bool terminado, bool cancelado);
