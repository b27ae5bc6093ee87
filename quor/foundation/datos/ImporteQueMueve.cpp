#include "quor/foundation/datos/ImporteQueMueve.h"

#include "common/Dinero.h"
#include "platform/db/storage/TableLayout.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/foundation/utiles/UtilesImportes.h"

#include <cmath>

QString ImporteNoPositivo()
{
    return QStringLiteral("El importe debe ser mayor que cero.");
}

QString RechazoDeImporte(double importe)
{
    // Rounded as kept only where rounding decides: a large amount is no question of cents, and
    // one past the books' range has no ten-thousandths to count.
    if (!std::isfinite(importe) || !(importe > 0))
        return ImporteNoPositivo();
    if (importe > db::MoneyLimit)
        return QStringLiteral("El importe no puede pasar de %1.").arg(FormatearImporte(db::MoneyLimit));
    if (importe < 1 && Dinero::ADiezmilesimos(importe) <= 0)
        return ImporteNoPositivo();
    return QString();
}

QString RechazoDeImporte(double importe, const QString &caja)
{
    const QString rechazo = RechazoDeImporte(importe);
    if (rechazo.isEmpty())
        return rechazo;
    QString nombre = caja.trimmed();
    if (nombre.endsWith(QLatin1Char(':')))
        nombre.chop(1);
    // The box is named as its caption says, and what it admits as the whole refusal says it.
    const QString admite = rechazo == ImporteNoPositivo() ? QStringLiteral("debe ser mayor que cero")
                                                          : QStringLiteral("no puede pasar de %1").arg(FormatearImporte(db::MoneyLimit));
    return nombre + QStringLiteral(": ") + admite + QLatin1Char('.');
}

bool EsImporteQueMueve(double importe)
{
    return RechazoDeImporte(importe).isEmpty();
}

void ExigirImporteQueMueve(double importe)
{
    if (const QString rechazo = RechazoDeImporte(importe); !rechazo.isEmpty())
        throw FallaDePlanilla{rechazo};
}
