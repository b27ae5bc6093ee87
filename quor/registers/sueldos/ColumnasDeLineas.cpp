#include "quor/registers/sueldos/ColumnasDeLineas.h"

QList<GrillaDeTabla::Columna> ColumnasDeLineas()
{
    using Formato = GrillaDeTabla::Formato;
    return {{QStringLiteral("#"), QStringLiteral("CODIGO"), Formato::Entero},
            {QStringLiteral("Concepto"), QStringLiteral("CONCEPTO")},
            {QStringLiteral("Unidades"), QStringLiteral("UNIDADES"), Formato::Importe},
            {QStringLiteral("Rem.Suj.a ret."), QStringLiteral("REM_CON_RET"), Formato::Importe},
            {QStringLiteral("Rem.Exentas"), QStringLiteral("REM_EXENTAS"), Formato::Importe},
            {QStringLiteral("Descuentos"), QStringLiteral("DESCUENTOS"), Formato::Importe}};
}
