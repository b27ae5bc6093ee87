/*
 * Puts one text into each of the named elements, for values a slip repeats in several boxes.
 */
#include "quor/slips/plantillas/TextosDePlantilla.h"

#include "quor/slips/plantillas/ElementosDePlantilla.h"

void PonerEnTodos(const ElementosDePlantilla &elementos, std::initializer_list<const char *> nombres,
                  const QString &texto)
{
    for (const char *nombre : nombres)
        elementos.poner(nombre, texto);
}
