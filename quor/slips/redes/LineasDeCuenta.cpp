/*
 * Keeps the three columns of a debit and credit list in step while adding up the signed amounts
 * apart from their printed text.
 */
#include "quor/slips/redes/LineasDeCuenta.h"

#include "quor/slips/boletas/ReglasDeBoleta.h"

#include "common/Dinero.h"

#include <cmath>

void LineasDeCuenta::agregarPorSigno(const QString &texto, double importe, bool suma)
{
    // An importe of -25.5 prints as 25.5 in the credits but still lowers the total by 255000.
    if (importe >= 0)
        agregar(texto, TextoNumero(importe), QString());
    else
        agregar(texto, QString(), TextoNumero(std::fabs(importe)));
    if (suma)
        sumar(importe);
}

void LineasDeCuenta::agregarDebito(const QString &texto, double importe, bool suma)
{
    agregar(texto, TextoNumero(importe), QString());
    if (suma)
        sumar(importe);
}

void LineasDeCuenta::sumar(double importe)
{
    // Converting each amount before adding avoids binary drift: 0.1 and 0.2 make exactly 3000.
    total_ += Dinero::ADiezmilesimos(importe);
}

double LineasDeCuenta::total() const
{
    return Dinero::DeDiezmilesimos(total_);
}

void LineasDeCuenta::agregar(const QString &texto, const QString &debito, const QString &credito)
{
    textos_ << texto;
    debitos_ << debito;
    creditos_ << credito;
}
