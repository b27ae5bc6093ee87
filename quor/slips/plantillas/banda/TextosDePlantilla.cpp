#include "quor/slips/plantillas/banda/TextosDePlantilla.h"

#include "quor/slips/plantillas/banda/ElementosDePlantilla.h"

void PonerEnTodos(const ElementosDePlantilla &elementos, std::initializer_list<const char *> nombres,
                  const QString &texto)
{
    for (const char *nombre : nombres)
        elementos.poner(nombre, texto);
}
