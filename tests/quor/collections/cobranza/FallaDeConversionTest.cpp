#include "quor/collections/cobranza/AsientoDeCobranza.h"
#include "quor/collections/cobranza/CobranzaEnLote.h"
#include "quor/collections/cobranza/ComisionesComoGastos.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/collections/CajaDePrueba.h"
#include "tests/quor/collections/CuentasDePrueba.h"

#include "common/Dinero.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Tabla = FilaDeCobranza::Tabla;

// A value a field refuses halfway through a collection (a date the list could not be read in)
// must leave nothing: neither rows nor a row still being filled, which the window's refresh after
// the message would post on its own, outside the rolled back operation.
class FallaDeConversion : public CajaDePrueba
{
protected:
    // Every row of the tables a collection writes, as text, so that any change shows.
    QString tablas()
    {
        QStringList todo;
        for (const char *tabla : {"Recibos", "RecibosD", "Movimientos", "Caja", "CtaCte", "Saldos"})
            todo << q("%1: %2 filas").arg(q(tabla)).arg(filas(tabla));
        todo << leer(q("SELECT GROUP_CONCAT(x, ' ; ') FROM (SELECT printf('%d:%.2f|%.2f|%.2f', CUENTA, SALDO_E, "
                       "SALDO_I, SALDO_G) AS x FROM Saldos ORDER BY PROPIETARI, CUENTA)"))
                    .toString();
        return todo.join(q("\n"));
    }
    // Refreshes the tables as the desk, the batch panel and the commission command do after
    // the failure's message.
    void refrescarComoLaVentana()
    {
        for (db::Table *t : {dm.Movimientos, dm.CtaCte, dm.Saldos, dm.Recibos, dm.RecibosD, dm.Caja})
            EXPECT_TRUE(t->refresh()) << t->tableName().toStdString();
    }
    // The last row of `tabla` in `plan` gets an invalid date in FECHA.
    static PlanDeCobranza conFechaInvalida(PlanDeCobranza plan, Tabla tabla)
    {
        for (qsizetype i = plan.filas.size() - 1; i >= 0; --i) {
            FilaDeCobranza &fila = plan.filas[i];
            const qsizetype k = fila.nombres->indexOf(q("FECHA"));
            if (fila.tabla == tabla && k >= 0) {
                fila.valores[k] = QDate();
                return plan;
            }
        }
        ADD_FAILURE() << "no row with FECHA";
        return plan;
    }
    void sinRecibo(const PlanDeCobranza &plan)
    {
        OperacionDePlanilla operacion(dm);
        AsentarSinRecibo(dm, plan);
        operacion.confirmar();
    }
};

TEST_F(FallaDeConversion, NingunEscritorDejaUnaFilaAMediasQueElRefrescoGrabe)
{
    CobranzaManual desk = CobranzaDe5001();
    desk.E = 600;
    desk.I = 80;
    CobroDeLote lote;
    static_cast<PagoDePropietario &>(lote) = CobranzaDe5001();
    lote.monto = Dinero::ADiezmilesimos(500);
    lote.saldos = {{0, 1000, 80, 0}};
    // The second commission's date could not be read from the list.
    const QList<ComisionDePago> comisiones = {{5001, QDate(2026, 3, 20), Dinero::ADiezmilesimos(12)},
                                              {5001, QDate(), Dinero::ADiezmilesimos(15)}};
    CargoDeComisiones cargo;
    cargo.red = q("BBVA");
    cargo.saldos.insert(5001, SaldoDeCuenta{0, 1000, 80, 0});

    const struct {
        const char *escritor;
        std::function<void()> escribir;
    } casos[] = {
        {"desk", [&] { AsentarCobranza(dm, conFechaInvalida(PlanificarCobranza(desk), Tabla::CtaCte)); }},
        {"batch", [&] { sinRecibo(conFechaInvalida(PlanificarCobroDeLote(lote), Tabla::CtaCte)); }},
        {"commissions", [&] { sinRecibo(PlanificarComisiones(comisiones, cargo)); }},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE(caso.escritor);
        const QString antes = tablas();
        EXPECT_FALSE(EjecutarSinFalla(caso.escribir));
        for (db::Table *t : {dm.Movimientos, dm.CtaCte, dm.Saldos, dm.Recibos, dm.RecibosD, dm.Caja})
            EXPECT_EQ(t->state(), db::Table::State::Browse) << t->tableName().toStdString();
        EXPECT_EQ(tablas(), antes);
        refrescarComoLaVentana();
        EXPECT_EQ(tablas(), antes);
    }
}

} // namespace
