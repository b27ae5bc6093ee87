#pragma once

#include "quor/slips/plantillas/banda/ElementosDePlantilla.h"

#include <QHash>
#include <QString>

namespace db {
class Table;
} // namespace db

namespace report {
struct Element;
class TemplateLoader;
} // namespace report

// The filling of a receipt template, run before each band for the receipt on the template's
// `Recibos` row, whoever prints it: its total in words, and, when the template has `Liquidacion`
// and `CtaEdificio`, its number, place and date, the detail of the owner's liquidation of
// the sheet the receipt falls in (the building and account's last sheet dated on or before the
// receipt, else their last liquidated sheet), the totals to pay by each due date, and, under the
// detail, the receipt's own lines when it paid less than the liquidation asked. Every element it
// fills starts each band as the template drew it, so a receipt without a liquidation never shows
// the previous receipt's figures. Elements the template lacks are skipped without a message.
class LlenadoDeRecibo
{
public:
    // `localidad`: the office's town, which heads the receipt's date.
    LlenadoDeRecibo(report::TemplateLoader &loader, QString localidad);

    // Whether the template has the two tables the detail is read from (`Liquidacion`,
    // `CtaEdificio`); without them only the total in words is filled.
    bool posible() const;
    void llenar();

private:
    struct Recibo;
    struct Hoja;
    void llenarRecibo();
    bool buscarHoja(const Recibo &r, Hoja &hoja);
    bool buscarLiquidacion(const Recibo &r, const Hoja &hoja);
    bool filtrar(const QString &nombre, db::Table &tabla, const QString &filtro, bool ultima, const Recibo &r);
    void llenarNumeroYLugar(const Recibo &r);
    qint64 llenarDetalle(const Recibo &r, const Hoja &hoja, qint64 &total2);
    void agregarLineasDelRecibo(const Recibo &r);

    report::TemplateLoader &loader_;
    ElementosDePlantilla elementos_;
    QString localidad_;
    db::Table *recibos_, *recibosD_, *edificio_, *liquidacion_, *ctaEdificio_;
    QHash<report::Element *, QString> disenados_; // the filled elements as the template drew them
};
