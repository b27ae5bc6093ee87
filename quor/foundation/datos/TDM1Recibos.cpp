#include "quor/foundation/datos/TDM1.h"

// A receipt without a number (an empty list) leaves the lines of the receipt shown last: the
// window covers them with its empty panel.
void TDM1::RecibosAfterScroll()
{
    if (!Ventanas.reciboMostrado)
        return;
    const QString numero = Recibos->fieldByName(QStringLiteral("NUMERO"))->asString();
    if (!numero.isEmpty()) {
        RecibosD->setFilter(QStringLiteral("Numero = ") + numero);
        RecibosD->setFiltered(true);
    }
    Ventanas.reciboMostrado();
}
