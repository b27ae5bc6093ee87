#pragma once

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/banda/ElementosDePlantilla.h"
#include "tests/quor/slips/boletas/BoletasDePrueba.h"

#include "platform/db/Query.h"
#include "platform/report/TemplateLoader.h"

#include <initializer_list>

// The slips' building 7 with a template built in code holding the memos a test names (each
// printed "diseño" until filled) and a band on owner 7001's row of sheet 4, as the band filler
// leaves it before the breakdowns: two due dates ten days apart at 3 % a month.
class DesglosesDePrueba : public BoletasDePrueba
{
protected:
    void plantilla(std::initializer_list<const char *> memos)
    {
        report::Band banda;
        banda.name = q("Banda1");
        for (const char *nombre : memos) {
            report::Element e;
            e.kind = report::ElementKind::Memo;
            e.name = q(nombre);
            e.text = kDiseno;
            banda.elements.push_back(e);
        }
        report::Report r;
        r.bands.push_back(banda);
        loader.setReport(r);
        elementos = ElementosDePlantilla(loader);
    }

    // The band on the owner's row; the context is read as the run reads it.
    BandaDeBoleta banda(int unidad = 1)
    {
        filtrar();
        EXPECT_TRUE(dm.Liquidacion->locate(q("PROPIETARI"), {7000 + unidad}));
        dm.Saldos->findKey({7000 + unidad, 0});
        contexto = LeerContextoDeBoletas(dm);
        v.Unidad = unidad;
        v.Dias = 10;
        v.Tasa = 3;
        return BandaDeBoleta{dm, contexto, elementos, {dm.Liquidacion, dm.Saldos, dm.CtaEdificio}, v, codigo};
    }

    // The lines a memo should hold.
    static QStringList L(std::initializer_list<const char *> textos)
    {
        QStringList lista;
        for (const char *t : textos)
            lista << QString::fromUtf8(t);
        return lista;
    }
    QStringList lineas(const char *memo) const { return elementos.lineasDe(memo); }
    QString texto(const char *nombre) const { return elementos.buscar(nombre)->text; }

    // The building rounds its amounts up to whole pesos.
    void redondear() { Cambiar(dm.Edificios, {7}, {{q("REDONDEO"), true}, {q("REDONDEOMINIMO"), 0}, {q("REDONDEOTIPO"), 0}}); }
    void saldo(int unidad, int cuenta, const char *descripcion, double e, double i, double g, bool boleta = true)
    {
        Cambiar(dm.Saldos, {7000 + unidad, cuenta},
                {{q("DESCRIPCIO"), q(descripcion)}, {q("SALDO_E"), e}, {q("SALDO_I"), i}, {q("SALDO_G"), g},
                 {q("BOLETA"), boleta}});
    }
    // A current-account entry of owner 7000 + `unidad`.
    void movimiento(int unidad, int cuenta, const Valores &valores)
    {
        Agregar(dm.CtaCte, Valores{{q("PROPIETARI"), 7000 + unidad}, {q("CUENTA"), cuenta}} + valores);
    }
    // A balance row whose amounts are not cents, which the table's own rule would round.
    void saldoSinRedondear(int unidad, int cuenta, const char *descripcion, double e, double i, double g)
    {
        Agregar(dm.Saldos, {{q("PROPIETARI"), 7000 + unidad}, {q("CUENTA"), cuenta}, {q("EDIFICIO"), 7},
                            {q("DESCRIPCIO"), q(descripcion)}, {q("BOLETA"), true}});
        db::Query sql(dm.Database1);
        sql.setSql(q("UPDATE Saldos SET SALDO_E = ?, SALDO_I = ?, SALDO_G = ? WHERE PROPIETARI = ? AND CUENTA = ?"));
        for (const QVariant &valor : QVariantList{e, i, g, 7000 + unidad, cuenta})
            sql.addBindValue(valor);
        ASSERT_TRUE(sql.exec()) << sql.lastError().message.toStdString();
        dm.Saldos->refresh();
    }

    static inline const QString kDiseno = QString::fromUtf8("diseño");
    report::TemplateLoader loader;
    ElementosDePlantilla elementos;
    ContextoDeBoletas contexto;
    ImportesDeBanda v;
    QString codigo;
};
