/*
 * Lists the fields of a pay slip line that a grid shows, with their headings; units and amounts
 * share one format with two decimals, while the concept number is shown plain.
 */
#include "quor/registers/sueldos/ColumnasDeLineas.h"

QList<ui::DBGrid::Column> ColumnasDeLineas()
{
    const QString importe = QStringLiteral("#,##0.00");
    return {{QStringLiteral("CODIGO"), QStringLiteral("#"), 0, QStringLiteral("#0")},
            {QStringLiteral("CONCEPTO"), QStringLiteral("Concepto")},
            {QStringLiteral("UNIDADES"), QStringLiteral("Unidades"), 0, importe},
            {QStringLiteral("REM_CON_RET"), QStringLiteral("Rem.Suj.a ret."), 0, importe},
            {QStringLiteral("REM_EXENTAS"), QStringLiteral("Rem.Exentas"), 0, importe},
            {QStringLiteral("DESCUENTOS"), QStringLiteral("Descuentos"), 0, importe}};
}
