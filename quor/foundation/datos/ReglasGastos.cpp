#include "quor/foundation/datos/ReglasComunes.h"
#include "quor/foundation/datos/TDM1.h"

#include "platform/sys/Clock.h"

// A new voucher is an unpaid, unliquidated invoice of today, due in thirty days, without
// reminders; its reference number comes from the numbering rule.
void TDM1::instalarReglasDeComprobantes()
{
    Encadenar(Gastos->events.afterInsert, [](db::Table &t) {
        const QDate hoy = sys::Clock::today();
        for (const char *campo : {"LIQUIDADO", "PAGADO", "RECORDAR1", "RECORDAR2"})
            t.fieldByName(QString::fromLatin1(campo))->setValue(false);
        t.fieldByName(QStringLiteral("FECHA"))->setValue(hoy);
        t.fieldByName(QStringLiteral("VENCIMIEN1"))->setValue(hoy.addDays(30));
        t.fieldByName(QStringLiteral("COMPROBANT"))->setValue(QStringLiteral("F"));
    });
}
