#pragma once

#include "tests/quor/slips/plantillas/banda/BandaDePrueba.h"

#include "platform/db/sql/Query.h"

#include <initializer_list>

// Breakdown memos over the slips' fixture: a template of the memos a test names and a band on an
// owner's row of sheet 4, as the band filler leaves it before the breakdowns: two due dates ten
// days apart at 3 % a month.
class DesglosesDePrueba : public BandaDePrueba
{
protected:
    void plantilla(std::initializer_list<const char *> memos)
    {
        BandaDePrueba::plantilla(memos, report::ElementKind::Memo);
    }

    // The band on the owner's row; the context is read as the run reads it.
    BandaDeBoleta banda(int unidad = 1)
    {
        filtrar();
        EXPECT_TRUE(dm.Liquidacion->locate(q("PROPIETARI"), {7000 + unidad}));
        dm.Saldos->findKey({7000 + unidad, 0});
        v.Unidad = unidad;
        v.Dias = 10;
        v.Tasa = 3;
        return bandaActual();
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
};
