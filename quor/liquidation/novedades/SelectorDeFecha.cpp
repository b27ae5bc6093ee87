/*
 * Creates date pickers with one format and a popup; the optional one adds a minimum that stands
 * for no date.
 */
#include "quor/liquidation/novedades/SelectorDeFecha.h"

#include "platform/ui/DateEdit.h"

#include <QDateEdit>

QDateEdit *SelectorDeFecha(QWidget *padre)
{
    auto *fecha = new ui::DateEdit(padre);
    fecha->setDisplayFormat(QStringLiteral("dd/MM/yyyy"));
    fecha->setCalendarPopup(true);
    return fecha;
}

QDateEdit *SelectorDeFechaOpcional(QWidget *padre)
{
    QDateEdit *fecha = SelectorDeFecha(padre);
    fecha->setMinimumDate(QDate(1900, 1, 1));
    // Qt shows this text in place of the lowest date and takes an empty text as no special value,
    // so the space is needed. The date itself is not moved to the minimum here.
    fecha->setSpecialValueText(QStringLiteral(" "));
    return fecha;
}
