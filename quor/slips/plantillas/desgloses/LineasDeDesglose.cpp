/*
 * Gathers texts and amounts in two parallel lists and, once the breakdown is complete, writes them
 * to a pair of template memos, both or neither.
 */
#include "quor/slips/plantillas/desgloses/LineasDeDesglose.h"

#include "quor/slips/plantillas/banda/ElementosDePlantilla.h"
#include "quor/slips/plantillas/banda/NumeroDePlantilla.h"

void LineasDeDesglose::agregar(const QString &texto, double importe)
{
    // The memos match only by line number, so both lists must grow together, also when filled
    // through textos() and montos().
    textos_ << texto;
    montos_ << NumeroDePlantilla(importe);
}

bool LineasDeDesglose::hayPar(const ElementosDePlantilla &elementos, const char *memoTextos, const char *memoMontos)
{
    return elementos.existe(memoTextos) && elementos.existe(memoMontos);
}

bool LineasDeDesglose::escribir(const ElementosDePlantilla &elementos, const char *memoTextos,
                                const char *memoMontos) const
{
    if (!hayPar(elementos, memoTextos, memoMontos))
        return false;
    elementos.lineas(memoTextos, textos_);
    elementos.lineas(memoMontos, montos_);
    return true;
}
