#include "quor/collections/VentanasDeCobranzas.h"

#include "quor/collections/ventanas/TFormRecibos.h"
#include "quor/collections/ventanas/TFormSeleccionaRecibos.h"
#include "quor/foundation/principal/Arranque.h"

void InstalarVentanasDeCobranzas()
{
    AgregarCreador(QStringLiteral("TFormRecibos"), VentanaGlobal(FormRecibos, QStringLiteral("TFormRecibos")));
    AgregarCreador(QStringLiteral("TFormSeleccionaRecibos"),
                   VentanaGlobal(FormSeleccionaRecibos, QStringLiteral("TFormSeleccionaRecibos")));
}
