/*
 * Narrows the second table object to the first one's filter plus a starting date, and undoes that
 * on destruction.
 */
#include "quor/collections/ctacte/VistaDeImpresion.h"

#include "quor/foundation/datos/TDM1.h"

VistaDeImpresion::VistaDeImpresion(TDM1 &dm) : dm_(dm)
{
    const db::Table &cta = *dm.CtaCte;
    db::Table &vista = *dm.CtaCte2;
    QString filtro = cta.filter();
    const QDate desde = cta.fieldByName(QStringLiteral("FECHA"))->asDate();
    if (desde.isValid())
        filtro += QStringLiteral(" and Fecha >= '%1'").arg(desde.toString(QStringLiteral("dd/MM/yyyy")));
    // The chain stops at the first call that fails, which leaves `abierta_` false.
    abierta_ = vista.open() && vista.setFilter(filtro) && vista.setFiltered(true) && vista.first();
}

VistaDeImpresion::~VistaDeImpresion()
{
    dm_.CtaCte2->close();
    dm_.CtaCte2->setFiltered(false);
    dm_.CtaCte2->setFilter(QString());
}
