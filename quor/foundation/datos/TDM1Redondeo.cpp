/*
 * Rounds amounts by the rule of the building that Edificios stands on. The rule is read again on
 * every call, so moving that table to another building changes the results of RedondearImporte and
 * RedondearExpensa; RedondearArriba uses no building rule.
 */
#include "quor/foundation/datos/Redondeo.h"
#include "quor/foundation/datos/TDM1.h"

#include "common/Dinero.h"

ReglaDeRedondeo TDM1::ReglaDelEdificio() const
{
    ReglaDeRedondeo regla;
    regla.redondear = Edificios->fieldByName(QStringLiteral("REDONDEO"))->asBoolean();
    regla.minimo = int(Edificios->fieldByName(QStringLiteral("REDONDEOMINIMO"))->asInteger());
    regla.tipo = int(Edificios->fieldByName(QStringLiteral("REDONDEOTIPO"))->asInteger());
    regla.columnaDep = Edificios->fieldByName(QStringLiteral("COLUMNADEP"))->asBoolean();
    return regla;
}

double TDM1::RedondearImporte(double importe) const
{
    return ::RedondearImporte(importe, ReglaDelEdificio());
}

double TDM1::RedondearExpensa(int unidad, double importe) const
{
    return ::RedondearExpensa(unidad, importe, ReglaDelEdificio());
}

double TDM1::RedondearArriba(double importe) const
{
    return Dinero::RedondearArriba(importe);
}
