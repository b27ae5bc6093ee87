/*
 * Builds a date picker through SelectorDeFecha and starts it on the given day.
 */
#include "quor/accounting/consultas/SelectorDelDia.h"

#include "quor/liquidation/novedades/SelectorDeFecha.h"

#include <QDateEdit>

QDateEdit *SelectorDelDia(const QDate &dia)
{
    QDateEdit *fecha = SelectorDeFecha(nullptr);
    fecha->setDate(dia);
    return fecha;
}
