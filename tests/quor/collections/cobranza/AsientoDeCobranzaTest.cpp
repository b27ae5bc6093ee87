/*
 * Posts planned desk collections to a test database and reads the tables back, to show that a
 * collection is written whole under one receipt number or not at all. The fixture builds one
 * payment by owner 5001, PlanificarCobranza turns it into rows, and AsentarCobranza posts them and
 * returns the receipt's number. A plan keeps the balances it was made from, so a balance that
 * changes between planning and posting has to stop the posting.
 */
#include "quor/collections/cobranza/AsientoDeCobranza.h"
#include "quor/collections/cobranza/PlanDeCobranza.h"
#include "quor/liquidation/cargos/ComposicionDeGastos.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/collections/CajaDePrueba.h"
#include "tests/quor/collections/CuentasDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const char *const Tablas[] = {"Recibos", "RecibosD", "Movimientos", "Caja", "CtaCte"};

class Asiento : public CajaDePrueba
{
protected:
    Asiento() { recibo(5002, QDate(2026, 3, 1), 10); } // the receipts table does not start at 1

    // Owner 5001 paying 600.00 of expenses and 80.00 of interest on account 0 with a cheque.
    CobranzaManual cobranza() const
    {
        CobranzaManual c = CobranzaDe5001();
        c.E = 600;
        c.I = 80;
        TMyCheque cheque;
        cheque.Numero = q("778899");
        cheque.Banco = q("Banco Sur");
        // The cheque covers both parts: 600 + 80 = 680.
        cheque.Importe = 680;
        cheque.FechaRecepcion = QDateTime(QDate(2026, 3, 15), QTime());
        cheque.FechaCobro = cheque.FechaRecepcion;
        c.valor = cheque;
        return c;
    }
    // "SALDO_E|SALDO_I|SALDO_G" of owner 5001's account 0.
    QString saldo5001()
    {
        // QString::number drops trailing zeros, so a balance of 400.00 reads "400" in the expected
        // texts.
        QStringList saldos;
        for (const char *campo : {"SALDO_E", "SALDO_I", "SALDO_G"})
            saldos << QString::number(leer(q("SELECT %1 FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0").arg(q(campo))).toDouble());
        return saldos.join(q("|"));
    }
    // Row counts show added rows only. Saldos is not in the list, so the tests compare its amounts
    // through saldo5001().
    QList<int> cuentas()
    {
        QList<int> n;
        for (const char *tabla : Tablas)
            n << filas(tabla);
        return n;
    }
};

TEST_F(Asiento, CadaFilaLlevaElNumeroDelReciboLeidoDespuesDeGrabarlo)
{
    qint64 numero = 0;
    ASSERT_TRUE(EjecutarSinFalla([&] { numero = AsentarCobranza(dm, PlanificarCobranza(cobranza())); }));
    // The fixture's receipt for owner 5002 is number 1, so this one must be 2.
    EXPECT_EQ(numero, 2);
    EXPECT_EQ(leer(q("SELECT TOTAL FROM Recibos WHERE NUMERO = 2")).toDouble(), 680);
    EXPECT_EQ(leerFilas("%s", q("SELECT CONCEPTO FROM CtaCte WHERE REF = 2 ORDER BY rowid")),
              q("(Cheque) Pago de expensas ; (Cheque) Pago de intereses"));
    for (const auto &[campo, esperado] : {std::pair{"GASTO_COD", 2.0}, {"EXPENSA", 600.0}, {"INTERES", 80.0}, {"MONTO_IN", 680.0}})
        EXPECT_EQ(leer(q("SELECT %1 FROM Caja").arg(q(campo))).toDouble(), esperado) << campo;
    // The three lines are the cheque, the expenses and the interest.
    EXPECT_EQ(leer(q("SELECT COUNT(*) FROM RecibosD WHERE NUMERO = 2")).toInt(), 3);
    // A cheque makes no ledger movement; it is held in Caja.
    EXPECT_EQ(filas("Movimientos"), 0);
    EXPECT_EQ(saldo5001(), q("400|0|0"));
}

TEST_F(Asiento, UnaFallaEnCualquierPasoNoDejaNada)
{
    const QList<int> antes = cuentas();
    // One plan serves every round. That works only because each failed posting leaves the balances
    // the plan started from.
    const PlanDeCobranza plan = PlanificarCobranza(cobranza());
    // The receipt, the cheque, an entry, the balance (the sixth step) and the last line.
    for (int cual : {1, 2, 4, 5, int(plan.filas.size())}) {
        fallarEnPost(cual);
        EXPECT_FALSE(EjecutarSinFalla([&] { AsentarCobranza(dm, plan); })) << cual;
        // The hook is removed before the checks, so that it does not carry over into them.
        dm.Database1->setFailureHook({});
        EXPECT_EQ(cuentas(), antes) << cual;
        EXPECT_EQ(saldo5001(), q("1000|80|0")) << cual;
    }
}

TEST_F(Asiento, UnSaldoQueOtroProgramaCambioNoSePisa)
{
    // The plan is made while SALDO_E is still 1000; the update below then leaves 900 in the table.
    const PlanDeCobranza plan = PlanificarCobranza(cobranza());
    ASSERT_TRUE(dm.Database1->execute(q("UPDATE Saldos SET SALDO_E = 900 WHERE PROPIETARI = 5001 AND CUENTA = 0"), {}));
    dm.Saldos->refresh();
    QString mensaje;
    try {
        AsentarCobranza(dm, plan);
    } catch (const FallaDePlanilla &falla) {
        mensaje = falla.mensaje;
    }
    EXPECT_EQ(mensaje, q("El registro fue modificado por otro usuario"));
    // The one receipt left is the fixture's own, and the 900 stays as the other program wrote it.
    EXPECT_EQ(filas("Recibos"), 1);
    EXPECT_EQ(saldo5001(), q("900|80|0"));
}

// A charge composed at the desk and then paid with a cheque: the composition settled it, the
// collection gives its movement and entry the receipt's number and does not settle it again.
TEST_F(Asiento, LosGastosCompuestosYUnChequeBajanElSaldoDeGastosUnaVez)
{
    cambiarSaldo({{q("SALDO_G"), 40}});
    Agregar(dm.CtaCte, {{q("PROPIETARI"), 5001}, {q("CUENTA"), 0}, {q("FECHA"), QDate(2026, 3, 2)},
                        {q("GASTOS_DES"), q("Vidrio roto")}, {q("GASTOS_D"), 40}, {q("GASTOS_S"), 40}, {q("EXPENSA_S"), 1000},
                        {q("INTERES_AC"), 80}});
    // The two composition calls receive no owner, account or charge, so these tables must already
    // stand on the right rows.
    ASSERT_TRUE(dm.Propietarios->locate(q("COD"), {5001}));
    ASSERT_TRUE(dm.Saldos->locate(q("PROPIETARI;CUENTA"), {5001, 0}));
    ASSERT_TRUE(dm.CtaCte2->open());
    ASSERT_TRUE(dm.CtaCte2->setFilter(q("Propietari = 5001 and GASTOS_D > 0")));
    ASSERT_TRUE(dm.CtaCte2->setFiltered(true));
    ASSERT_TRUE(dm.CtaCte2->first()) << dm.CtaCte2->lastError().message.toStdString();
    ASSERT_FALSE(dm.CtaCte2->isEmpty()) << filas("CtaCte");
    const DatosDeCobranza datos{QDate(2026, 3, 15), 30};
    GastoCompuesto gasto;
    ASSERT_TRUE(EjecutarSinFalla([&] {
        const QString descripcion = AgregarMovimientoDeGasto(dm, datos);
        gasto = AceptarGasto(dm, datos, descripcion);
    }));
    dm.CtaCte2->close();
    // Another collection takes the receipt number the composition expected (2).
    recibo(5003, QDate(2026, 3, 15), 5);

    CobranzaManual c = cobranza();
    c.saldoE = 1000;
    // The composition has already brought the charges balance from 40 to 0, so the plan must start
    // from 0 while still listing the 40 as paid.
    c.saldoG = 0;
    c.G = 40;
    c.gastosCompuestos = 40;
    // These two keys let the posting find the composed movement and entry and put its own receipt
    // number on them.
    c.movimientosCompuestos = {gasto.movimiento};
    c.asientosCompuestos = {gasto.asiento};
    // 600 + 80 + 40 = 720: the cheque also pays the composed charge.
    c.valor->Importe = 720;
    qint64 numero = 0;
    ASSERT_TRUE(EjecutarSinFalla([&] { numero = AsentarCobranza(dm, PlanificarCobranza(c)); }));
    EXPECT_EQ(numero, 3);
    // Settling the charge a second time would leave -40 in the last figure.
    EXPECT_EQ(saldo5001(), q("400|0|0"));
    EXPECT_EQ(leer(q("SELECT Moneda FROM Movimientos WHERE NroOp = ?"), {gasto.movimiento}).toInt(), 3);
    EXPECT_EQ(leer(q("SELECT REF FROM CtaCte WHERE rowid = ?"), {gasto.asiento}).toInt(), 3);
    EXPECT_EQ(leer(q("SELECT COUNT(*) FROM CtaCte WHERE GASTOS_H <> 0")).toInt(), 1);
    // Of the 40 in charges, 40 were composed, so the cheque's row has 0 left to book.
    EXPECT_EQ(leer(q("SELECT GASTO FROM Caja")).toDouble(), 0);
}

} // namespace
