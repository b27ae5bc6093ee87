/*
 * Lets each slip type but one through and parses that one's agreement, so an empty text fails
 * there.
 */
#include "quor/accounting/bancos/ConvenioPagoFacil.h"

bool ConvenioAceptable(const QString &codigo, const QString &convenio)
{
    if (codigo != QStringLiteral("305"))
        return true;
    bool esNumero = false;
    const int numero = convenio.toInt(&esNumero);
    return esNumero && numero != 0 && convenio.size() <= 4;
}
