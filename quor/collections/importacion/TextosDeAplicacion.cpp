/*
 * Builds the repeated texts of the bookings and keeps one copy of each, keyed by network word, by
 * account number, or by word and date. The maps only grow, and a std::map never moves its nodes,
 * so the references handed out survive later insertions.
 */
#include "quor/collections/importacion/TextosDeAplicacion.h"

#include "quor/foundation/utiles/UtilesFechas.h"

using namespace Qt::Literals::StringLiterals;

ConceptosDeLaRed::ConceptosDeLaRed(const QString &etiqueta)
    : recargo(u"Punitorios 2do.V."_s + etiqueta), pagoDelRecargo(u"Pago punit. 2do.v."_s + etiqueta),
      intereses(u"Pago de intereses "_s + etiqueta), expensas(u"Pago de expensas "_s + etiqueta),
      aCuenta(u"Pago a cta. ("_s + etiqueta + u")"_s), gastos(u"Pago "_s + etiqueta),
      gastosACuenta(u"Pago a cuenta "_s + etiqueta), reintegro(u"RGP. "_s + etiqueta)
{
}

LineasDeLaCuenta::LineasDeLaCuenta(int cuenta)
    : recargo(u"Imputación de 2do. vencimiento en cta. "_s + QString::number(cuenta)),
      pagoDelRecargo(u"Imputación del pago del 2do. vencimiento en cta. "_s + QString::number(cuenta)),
      intereses(u"Imputación del pago de intereses en cta. "_s + QString::number(cuenta)),
      expensas(u"Imputación del pago de expensas en cta. "_s + QString::number(cuenta)),
      gastos(u"Imputación del pago de gastos particulares en cta. "_s + QString::number(cuenta))
{
}

const ConceptosDeLaRed &TextosDeAplicacion::conceptos(const QString &etiqueta)
{
    // The first argument is the key and the second goes to the constructor, which runs only when
    // the key is new.
    return conceptos_.try_emplace(etiqueta, etiqueta).first->second;
}

const LineasDeLaCuenta &TextosDeAplicacion::lineas(int cuenta)
{
    return lineas_.try_emplace(cuenta, cuenta).first->second;
}

const QString &TextosDeAplicacion::comision(const QString &etiqueta, const QDate &fecha)
{
    // Looked up before inserting, so that the text and its formatted date are put together only
    // the first time.
    auto hecha = comisiones_.find({etiqueta, fecha});
    if (hecha == comisiones_.end())
        hecha = comisiones_.emplace(std::pair{etiqueta, fecha}, u"Com."_s + etiqueta + u" "_s + FechaCorta(fecha)).first;
    return hecha->second;
}
