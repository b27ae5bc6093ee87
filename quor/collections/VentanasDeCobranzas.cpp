#include "quor/collections/VentanasDeCobranzas.h"

#include "quor/collections/caja/TFormCobranzas.h"
#include "quor/collections/morosos/TFormIntimaciones.h"
#include "quor/collections/morosos/TFormMorosos.h"
#include "quor/collections/ventanas/TFormRecibos.h"
#include "quor/collections/ventanas/TFormSeleccionaRecibos.h"
#include "quor/foundation/principal/Arranque.h"

void InstalarVentanasDeCobranzas()
{
    AgregarCreador(QStringLiteral("TFormCobranzas"), VentanaGlobal(FormCobranzas, QStringLiteral("TFormCobranzas")));
    AgregarCreador(QStringLiteral("TFormRecibos"), VentanaGlobal(FormRecibos, QStringLiteral("TFormRecibos")));
    AgregarCreador(QStringLiteral("TFormSeleccionaRecibos"),
                   VentanaGlobal(FormSeleccionaRecibos, QStringLiteral("TFormSeleccionaRecibos")));
    AgregarCreador(QStringLiteral("TFormMorosos"), VentanaGlobal(FormMorosos, QStringLiteral("TFormMorosos")));
    AgregarCreador(QStringLiteral("TFormIntimaciones"), VentanaGlobal(FormIntimaciones, QStringLiteral("TFormIntimaciones")));
}
