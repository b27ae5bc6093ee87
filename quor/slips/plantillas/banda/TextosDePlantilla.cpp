/*
 * Writes one text into several named elements, and on top of that the totals and second due date
 * of a slip.
 */
#include "quor/slips/plantillas/banda/TextosDePlantilla.h"

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/banda/ElementosDePlantilla.h"

#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"

void PonerEnTodos(const ElementosDePlantilla &elementos, std::initializer_list<const char *> nombres,
                  const QString &texto)
{
    for (const char *nombre : nombres)
        elementos.poner(nombre, texto);
}

void PonerTotalesDeVencimientos(const BandaDeBoleta &banda, std::initializer_list<const char *> primeros,
                                std::initializer_list<const char *> segundos)
{
    PonerEnTodos(banda.elementos, primeros, TextoMoneda(banda.v.Total1));
    // The dates decide, not the amounts: two different dates print Total2 even when it equals
    // Total1, while equal dates hide it.
    const bool dosFechas = banda.vence1() != banda.vence2();
    const QString asteriscos = QString::fromLatin1(kCincoAsteriscos);
    PonerEnTodos(banda.elementos, segundos, dosFechas ? TextoMoneda(banda.v.Total2) : asteriscos);
    // These three names are filled whatever lists the caller passes.
    PonerEnTodos(banda.elementos, {"ReportVence2", "ReportVence3", "ReportVence4"},
                 dosFechas ? FechaCorta(banda.vence2()) : asteriscos);
}
