// The reads of stored amounts that the import of collection lists makes by statement (the owners'
// entries and balances, the payments already applied, what each owner was liquidated): an amount
// kept beyond money's range by an older file no longer ends the program. Each is told once,
// naming table, column and row, and read as empty, as a field reads it; the others stay.

#include "quor/collections/importacion/CobrosEnLosLibros.h"
#include "quor/collections/importacion/ConsultasDeTablas.h"
#include "quor/collections/schema/CobranzasAplicadas.h"

#include "tests/NoticesTold.h"
#include "tests/quor/collections/CajaDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const QDate Dia(2026, 3, 10);
// Picks the one balance row that the fixture writes, and serves for the three balance columns.
const char *const Saldo = "PROPIETARI = 5001 AND CUENTA = 0";

// Stores one row in each of the four tables for owner 5001, all on the same day, so that every
// read yields exactly one line and a change in one column shows up in one line only.
class NumerosFueraDeRango : public CajaDePrueba
{
protected:
    // The writes go through escribir because a fatal Google Test assertion returns from its
    // function, which a constructor does not allow. A failed write therefore ends only that call,
    // and the following ones still run.
    NumerosFueraDeRango()
    {
        // Removes any balance the owner already has in account 0, so that the read finds just the
        // row inserted next.
        escribir("DELETE FROM \"Saldos\" WHERE PROPIETARI = 5001 AND CUENTA = 0", {});
        escribir("INSERT INTO \"Saldos\" (PROPIETARI, CUENTA, SALDO_E, SALDO_I, SALDO_G) VALUES (5001, 0, 10, 2, 1)", {});
        // The three amounts make up a single collected entry: 100 + 20 + 3 = 123, read as 1230000
        // ten-thousandths.
        escribir("INSERT INTO \"CtaCte\" (NROOP, PROPIETARI, CUENTA, FECHA, EXPENSA_H, INTERES_PA, GASTOS_H) "
                 "VALUES (90, 5001, 0, ?, 100, 20, 3)",
                 {Dia});
        escribir("INSERT INTO \"PagosAplicados\" (\"Red\", \"Pago\", \"Clase\", \"Propietario\", \"Fecha\", \"Importe\") "
                 "VALUES (1, 'abc', 0, 5001, ?, 123)",
                 {Dia});
        escribir("INSERT INTO \"Liquidacion\" (EDIFICIO, NUMERO, TIPOCUENTA, PROPIETARI, VENCE, SUBTOTAL, REDONDEO, "
                 "INTERESES, SALDO_ANTE) VALUES (5, 77, 0, 5001, ?, 100, 0.5, 4, 7)",
                 {Dia});
    }

    void escribir(const char *sql, const QVariantList &valores)
    {
        db::Error error;
        ASSERT_TRUE(dm.Database1->execute(q(sql), valores, &error)) << sql << ": " << error.message.toStdString();
    }

    // Everything the reads give for owner 5001, as "what: amount" lines.
    QStringList leido()
    {
        QStringList lineas;
        // The range starts and ends on Dia, the date of the stored entry. A failed read returns
        // its own text instead of the lines, so the comparison with the expected list fails and
        // names the read.
        const auto cobros = CobrosEnLosLibros(*dm.Database1, {{5001, Dia, Dia}});
        if (!cobros)
            return {q("CobrosEnLosLibros: falló")};
        for (const CobroEnLaCuenta &cobro : cobros->value(5001))
            lineas << q("cobro: %1").arg(cobro.importe);
        const auto aplicados = PagosDeLosPropietarios(*dm.Database1, {{5001, Dia, Dia}}, false);
        if (!aplicados)
            return {q("PagosAplicados: falló")};
        for (const PagoAplicado &pago : *aplicados)
            lineas << q("aplicado: %1").arg(pago.importe);
        ConsultasDeTablas consultas(dm);
        for (const SaldoDeCuenta &s : consultas.saldos(5001))
            if (s.cuenta == 0)
                lineas << q("saldo: %1 %2 %3").arg(s.saldoE).arg(s.saldoI).arg(s.saldoG);
        const LiquidadoDePropietario l = consultas.liquidado(5001, Dia);
        lineas << q("liquidado: %1 %2 %3 %4").arg(l.subtotal).arg(l.redondeo).arg(l.intereses).arg(l.saldoAnterior);
        return lineas;
    }

    // Must stay declared before avisos_, which is built on it: members are constructed in order
    // and destroyed in reverse, so the list exists for as long as the listener does.
    QStringList dichos;

private:
    const StoredValuesTold avisos_{dichos};
};

} // namespace

TEST_F(NumerosFueraDeRango, CadaImporteGuardadoFueraDeRangoSeDiceUnaVezYSeLeeVacio)
{
    const QStringList todo{q("cobro: 1230000"), q("aplicado: 1230000"), q("saldo: 10 2 1"), q("liquidado: 100 0.5 4 7")};
    // The untouched rows are checked first, so that a difference in the cases below can only come
    // from the column each one changes.
    ASSERT_EQ(leido(), todo);
    // Here fila is the row as the notice words it, by its key columns, and donde is the SQL
    // condition that finds it. An amount read as empty drops out of its sum and leaves the rest:
    // without EXPENSA_H the entry is 20 + 3 = 23, or 230000; without INTERES_PA it is 103, and
    // without GASTOS_H 120.
    const struct {
        const char *tabla, *columna, *fila;
        QStringList leido;
        const char *donde = nullptr; // the row of the table set up above
    } casos[] = {
        {"CtaCte", "EXPENSA_H", "de PROPIETARI 5001, CUENTA 0, NROOP 90",
         {q("cobro: 230000"), todo[1], todo[2], todo[3]}, "NROOP = 90"},
        {"CtaCte", "INTERES_PA", "de PROPIETARI 5001, CUENTA 0, NROOP 90",
         {q("cobro: 1030000"), todo[1], todo[2], todo[3]}, "NROOP = 90"},
        {"CtaCte", "GASTOS_H", "de PROPIETARI 5001, CUENTA 0, NROOP 90",
         {q("cobro: 1200000"), todo[1], todo[2], todo[3]}, "NROOP = 90"},
        {"PagosAplicados", "Importe", "de Red 1, Pago abc, Clase 0", {todo[0], q("aplicado: 0"), todo[2], todo[3]},
         "\"Pago\" = 'abc'"},
        {"Saldos", "SALDO_E", "de PROPIETARI 5001, CUENTA 0", {todo[0], todo[1], q("saldo: 0 2 1"), todo[3]}, Saldo},
        {"Saldos", "SALDO_I", "de PROPIETARI 5001, CUENTA 0", {todo[0], todo[1], q("saldo: 10 0 1"), todo[3]}, Saldo},
        {"Saldos", "SALDO_G", "de PROPIETARI 5001, CUENTA 0", {todo[0], todo[1], q("saldo: 10 2 0"), todo[3]}, Saldo},
        {"Liquidacion", "SUBTOTAL", "de EDIFICIO 5, NUMERO 77, TIPOCUENTA 0, PROPIETARI 5001",
         {todo[0], todo[1], todo[2], q("liquidado: 0 0.5 4 7")}, "NUMERO = 77"},
        {"Liquidacion", "SALDO_ANTE", "de EDIFICIO 5, NUMERO 77, TIPOCUENTA 0, PROPIETARI 5001",
         {todo[0], todo[1], todo[2], q("liquidado: 100 0.5 4 0")}, "NUMERO = 77"},
    };
    for (const auto &caso : casos) {
        SCOPED_TRACE((QByteArray(caso.tabla) + " " + caso.columna).toStdString());
        // Notices pile up in the list across cases, so each case starts from none.
        dichos.clear();
        const QString cambio = q("UPDATE \"%1\" SET \"%2\" = ? WHERE %3").arg(q(caso.tabla), q(caso.columna), q(caso.donde));
        // The stored value is kept to be put back at the end of the case.
        const QVariant antes =
            dm.Database1->scalar(q("SELECT \"%1\" FROM \"%2\" WHERE %3").arg(q(caso.columna), q(caso.tabla), q(caso.donde)))
                .value_or(QVariant());
        // An older file's amount, beyond what 64 bits hold in ten-thousandths, and read twice.
        escribir(cambio.toUtf8().constData(), {1e15});
        // 1e15 in ten-thousandths is 1e19, above the 64-bit limit of about 9.22e18. The second
        // read must give the same amounts without adding another notice.
        for (int vez = 0; vez < 2; ++vez)
            EXPECT_EQ(leido(), caso.leido);
        // The whole list is compared, so a repeated notice or one about another column fails as
        // well.
        EXPECT_EQ(dichos, QStringList{q("La tabla %1 guarda en %2 un número fuera de rango (1000000000000000), en la fila %3: "
                                        "se lee como vacío.")
                                          .arg(q(caso.tabla), q(caso.columna), q(caso.fila))});
        escribir(cambio.toUtf8().constData(), {antes});
    }
}
