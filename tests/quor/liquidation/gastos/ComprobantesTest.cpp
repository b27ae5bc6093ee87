/*
 * Exercises the life of a supplier's voucher: numbering, saving, paying, editing, deleting,
 * changing its amount, flagging and searching. The fixture supplies a data module, dm, and the
 * operations under test act on the record where dm.Gastos stands, so a test that worked on another
 * voucher goes back with findKey first. Each operation is judged by what it leaves in three
 * tables: the voucher in Gastos, the supplier's account in CtaProveedores and the payments in
 * Movimientos. Failure cases make a table event throw and then check that all three are as they
 * were.
 */
#include "platform/db/Abort.h"
#include "platform/sys/Clock.h"
#include "quor/liquidation/gastos/ColumnasDeEdificio.h"
#include "quor/liquidation/gastos/ComprobantesDeGastos.h"
#include "quor/liquidation/gastos/PagosDeComprobantes.h"
#include "quor/liquidation/gastos/RubrosOfrecidos.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/liquidation/ComprobanteDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using Comprobantes = ComprobanteDePrueba;

// Keeps the order of the list it is given, so comparing its result also checks the order in which
// the rubros are offered.
QStringList Descripciones(const QList<RubroOfrecido> &rubros)
{
    QStringList d;
    for (const RubroOfrecido &r : rubros)
        d << r.descripcion;
    return d;
}

} // namespace

TEST_F(Comprobantes, ElPrimerComprobanteEsElUnoYUnaFacturaDeHoyQueVenceEnTreintaDias)
{
    // The override fixes today until the end of the test; the due date depends on it, as 10 March
    // plus 30 days is 9 April.
    const sys::Clock::Override hoy(QDate(2026, 3, 10));
    ASSERT_TRUE(dm.Gastos->append());
    EXPECT_EQ(valor(dm.Gastos, "REF").toInt(), 1);
    EXPECT_EQ(valor(dm.Gastos, "COMPROBANT").toString(), q("F"));
    EXPECT_EQ(valor(dm.Gastos, "FECHA").toDate(), QDate(2026, 3, 10));
    EXPECT_EQ(valor(dm.Gastos, "VENCIMIEN1").toDate(), QDate(2026, 4, 9));
    // The appended record is still open here, so saving completes that same voucher and keeps
    // number 1; the next one then takes 2.
    GrabarComprobante(dm, Datos(1000), true);
    EXPECT_EQ(valor(dm.Gastos, "REF").toInt(), 1);
    agregar(50, 77);
    EXPECT_EQ(valor(dm.Gastos, "REF").toInt(), 2);
}

TEST_F(Comprobantes, ElTextoDelComprobanteLlevaLetraPuntoDeVentaYNumero)
{
    struct Caso {
        const char *letra;
        QVariant pv, numero;
        const char *texto;
    };
    // The letter is put in upper case, the point of sale padded to 4 digits and the number to 8:
    // b, 3 and 1234 give "B 0003-00001234". A missing point of sale takes its dash away with it,
    // while a missing number leaves the dash at the end.
    const Caso casos[] = {{"b", 3, 1234.0, "B 0003-00001234"},
                          {"", QVariant(), 55.0, "00000055"},
                          {"a", 12, QVariant(), "A 0012-"},
                          {"", QVariant(), QVariant(), ""}};
    for (const Caso &c : casos) {
        ASSERT_TRUE(dm.Gastos->append());
        dm.Gastos->fieldByName(q("LETRA"))->setValue(q(c.letra));
        dm.Gastos->fieldByName(q("PV"))->setValue(c.pv);
        dm.Gastos->fieldByName(q("NUMERO"))->setValue(c.numero);
        ASSERT_TRUE(dm.Gastos->post());
        EXPECT_EQ(valor(dm.Gastos, "ComprobanteST").toString(), q(c.texto)) << c.texto;
    }
}

TEST_F(Comprobantes, LasColumnasSonLasProrrateadasEnSuOrden)
{
    // The columns are read from the building that is current, so building 5 has to be found first.
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    const QList<ColumnaProrrateada> columnas = ColumnasProrrateadas(*dm.Edificios);
    ASSERT_EQ(columnas.size(), 2);
    EXPECT_EQ(columnas.at(0).numero, 3);
    EXPECT_EQ(columnas.at(0).descripcion, q("Ordinarias"));
    EXPECT_EQ(columnas.at(1).numero, 4);
    // The first value is a place among the prorated columns, counted from 1, and the second the
    // sheet column it stands for: place 1 is column 3 and place 2 is column 4. Places 0 and 3 lie
    // outside the two that exist and give 0.
    for (const auto &[columna, planilla] : {std::pair{1, 3}, std::pair{2, 4}, std::pair{3, 0}, std::pair{0, 0}})
        EXPECT_EQ(ColumnaDeLaPlanilla(*dm.Edificios, columna), planilla) << columna;
}

TEST_F(Comprobantes, LosRubrosReservadosNoSeOfrecen)
{
    // The income rubros and the bank operations' are reserved too: a voucher is an expense.
    for (const char *reservado : {"TRANSPORTE", "Saldo Inicial", "EXPENSAS", "REINTEGROS", "OTROS INGRESOS",
                                  "Operaciones Financieras"}) {
        // These six rows join the three of the fixture, which makes the nine that the unfiltered
        // list must return at the end.
        ASSERT_TRUE(dm.Rubros->append());
        dm.Rubros->fieldByName(q("DESCRIPCION"))->setValue(q(reservado));
        ASSERT_TRUE(dm.Rubros->post());
    }
    // Vouchers compare in upper case; an owner's charge compares as stored and keeps REINTEGROS.
    EXPECT_EQ(Descripciones(RubrosDeComprobantes(*dm.Rubros)), (QStringList{q("MANTENIMIENTO"), q("LIMPIEZA")}));
    // Here TRANSPORTE and EXPENSAS drop out because they are stored exactly as reserved, while
    // "Saldo Inicial" in mixed case stays. The fixture's "Reintegros" is in this list and missing
    // from the vouchers' one, where upper case makes it equal to the reserved name.
    EXPECT_EQ(Descripciones(RubrosDeGastoParticular(*dm.Rubros)),
              (QStringList{q("MANTENIMIENTO"), q("Reintegros"), q("LIMPIEZA"), q("Saldo Inicial"), q("REINTEGROS"),
                           q("OTROS INGRESOS"), q("Operaciones Financieras")}));
    EXPECT_EQ(TodosLosRubros(*dm.Rubros).size(), 9);
}

TEST_F(Comprobantes, UnComprobanteNuevoSeDebitaEnLaCuentaDelProveedor)
{
    agregar(1000);
    EXPECT_DOUBLE_EQ(valor(dm.Gastos, "SALDO").toDouble(), 1000);
    EXPECT_FALSE(valor(dm.Gastos, "PAGADO").toBool());
    // Cod holds the REF of the voucher that caused the row, which is how a debit is traced back to
    // it.
    ASSERT_EQ(filas(dm.CtaProveedores, q("Cod = 1")), 1);
    ASSERT_TRUE(dm.CtaProveedores->findKey({101}));
    EXPECT_DOUBLE_EQ(valor(dm.CtaProveedores, "DEBE").toDouble(), 1000);
    // A debit lowers the supplier's balance, so what is owed to him reads as a negative number: 0
    // - 1000.
    EXPECT_DOUBLE_EQ(valor(dm.CtaProveedores, "SALDO").toDouble(), -1000);
    EXPECT_EQ(valor(dm.CtaProveedores, "CONCEPTO").toString(), q("F1234 (Consorcio de prueba: Expensas comunes)"));
    EXPECT_EQ(valor(dm.CtaProveedores, "EDIFICIO").toInt(), 5);
    // The next voucher of the same supplier counts from that balance.
    agregar(500, 99);
    dm.CtaProveedores->last();
    EXPECT_DOUBLE_EQ(valor(dm.CtaProveedores, "SALDO").toDouble(), -1500);
    // Saving must leave no filter behind, or whoever reads the account next would see only part of
    // its rows.
    EXPECT_TRUE(dm.CtaProveedores->filter().isEmpty());
}

TEST_F(Comprobantes, PagarUnaParteDejaElSaldoYPagarTodoLoMarcaPagado)
{
    struct Caso {
        double pago, saldo;
        bool pagado;
        const char *detalle, *concepto;
        double saldoProveedor;
    };
    // Paying 600 of 1000 is a part payment and leaves 400. With 999.995 the remaining half cent
    // counts as nothing, so the voucher is paid and both balances are 0. With 1200 the voucher's
    // balance stops at 0 instead of going negative, and the extra 200 shows up in the supplier's
    // favour.
    const Caso casos[] = {
        {600, 400, false, "Proveedor de prueba a cuenta  S/F. Nro.1234", "Pago a cuenta F. Nro.1234", -400},
        {999.995, 0, true, "Proveedor de prueba S/F. Nro.1234", "Pago F. Nro.1234", 0},
        {1200, 0, true, "Proveedor de prueba S/F. Nro.1234", "Pago F. Nro.1234", 200}};
    int ref = 0;
    for (const Caso &c : casos) {
        agregar(1000);
        // Follows the numbering of the vouchers, which grows by one with each agregar, so that the
        // movement's Ref can be compared with it.
        ++ref;
        PagarComprobante(dm, c.pago, QDate(2026, 3, 15));
        EXPECT_DOUBLE_EQ(valor(dm.Gastos, "SALDO").toDouble(), c.saldo) << c.pago;
        EXPECT_EQ(valor(dm.Gastos, "PAGADO").toBool(), c.pagado) << c.pago;
        ASSERT_TRUE(dm.Movimientos->last());
        EXPECT_EQ(valor(dm.Movimientos, "Detalle").toString(), q(c.detalle));
        EXPECT_DOUBLE_EQ(valor(dm.Movimientos, "Debe").toDouble(), c.pago);
        EXPECT_EQ(valor(dm.Movimientos, "Ref").toInt(), ref);
        EXPECT_EQ(valor(dm.Movimientos, "Fecha").toDate(), QDate(2026, 3, 15));
        EXPECT_EQ(valor(dm.Movimientos, "Periodo").toInt(), 1);
        EXPECT_EQ(valor(dm.Movimientos, "Subcuenta").toInt(), 10);
        ASSERT_TRUE(dm.CtaProveedores->last());
        EXPECT_EQ(valor(dm.CtaProveedores, "CONCEPTO").toString(), q(c.concepto));
        EXPECT_DOUBLE_EQ(valor(dm.CtaProveedores, "HABER").toDouble(), c.pago);
        EXPECT_DOUBLE_EQ(valor(dm.CtaProveedores, "SALDO").toDouble(), c.saldoProveedor) << c.pago;
        // The supplier's row carries the operation number of the movement, which ties both records
        // of one payment together.
        EXPECT_EQ(valor(dm.CtaProveedores, "CONTABLE"), valor(dm.Movimientos, "NroOp").toDouble());
        // Each case starts from a supplier who owes nothing.
        ASSERT_TRUE(dm.CtaProveedores->edit());
        // A new row continues from the balance of the supplier's last one. Without this reset the
        // second case would start from -400 instead of 0.
        dm.CtaProveedores->fieldByName(q("SALDO"))->setValue(0.0);
        ASSERT_TRUE(dm.CtaProveedores->post());
    }
}

TEST_F(Comprobantes, UnProveedorQueDebeMilQuinientosYCobraQuinientosQuedaEnMenosMil)
{
    // The account runs 0 - 1000 - 500 + 500, so the payment must count from the balance after both
    // debits and not from that of the voucher it pays.
    agregar(1000);
    agregar(500, 99);
    PagarComprobante(dm, 500, QDate(2026, 3, 15));
    ASSERT_TRUE(dm.CtaProveedores->last());
    EXPECT_DOUBLE_EQ(valor(dm.CtaProveedores, "SALDO").toDouble(), -1000);
}

TEST_F(Comprobantes, UnPagoQueFallaNoDejaNada)
{
    agregar(1000);
    // A payment of zero is refused with the same exception type as a failed write.
    EXPECT_THROW(PagarComprobante(dm, 0, QDate(2026, 3, 15)), FallaDePlanilla);
    // Makes the write of the supplier's row fail in the middle of the payment, so anything already
    // written for it has to be undone.
    dm.CtaProveedores->events.beforePost = [](db::Table &) { throw db::Abort{QStringLiteral("disco lleno")}; };
    EXPECT_THROW(PagarComprobante(dm, 600, QDate(2026, 3, 15)), FallaDePlanilla);
    dm.CtaProveedores->events.beforePost = nullptr;
    // Reads the voucher again, so that the checks below see the stored values and not ones left in
    // the record buffer.
    ASSERT_TRUE(dm.Gastos->refresh());
    EXPECT_DOUBLE_EQ(valor(dm.Gastos, "SALDO").toDouble(), 1000);
    EXPECT_EQ(dm.Movimientos->recordCount(), 0);
    EXPECT_EQ(dm.CtaProveedores->recordCount(), 1);
    // The table must not stay in edit state after the failure, or the next operation would find a
    // half-changed record open.
    EXPECT_EQ(dm.Gastos->state(), db::Table::State::Browse);
}

// The payment window pays on its own date; the voucher entry's payment keeps today.
TEST_F(Comprobantes, ElPagoLlevaSuFechaDePagoYSinEdificioNoSeEscribe)
{
    const sys::Clock::Override hoy(QDate(2026, 3, 20));
    agregar(1000);
    // Without a fourth argument FECHA_PAG takes today, 20 March, although the movement is dated
    // the 15th. The next call passes that argument and it wins.
    PagarComprobante(dm, 100, QDate(2026, 3, 15));
    EXPECT_EQ(valor(dm.Gastos, "FECHA_PAG").toDate(), QDate(2026, 3, 20));
    PagarComprobante(dm, 100, QDate(2026, 3, 15), QDate(2026, 3, 15));
    EXPECT_EQ(valor(dm.Gastos, "FECHA_PAG").toDate(), QDate(2026, 3, 15));

    ASSERT_TRUE(dm.Gastos->edit());
    // Building 9 is not in the table, so the payment has no building to be entered under.
    dm.Gastos->fieldByName(q("EDIFICIO"))->setValue(9);
    ASSERT_TRUE(dm.Gastos->post());
    try {
        PagarComprobante(dm, 100, QDate(2026, 3, 15));
        ADD_FAILURE() << "paid";
    } catch (const FallaDePlanilla &falla) {
        // The exception is caught by hand because its message has to name the building that was
        // looked for.
        EXPECT_EQ(falla.mensaje, q("No se encontró el edificio 9"));
    }
    // Only the two earlier payments of 100 count: 1000 - 200. The refused one wrote neither a
    // balance nor a movement.
    EXPECT_DOUBLE_EQ(valor(dm.Gastos, "SALDO").toDouble(), 800);
    EXPECT_EQ(dm.Movimientos->recordCount(), 2);
}

TEST_F(Comprobantes, EditarReescribeElDebitoDelProveedor)
{
    agregar(1000);
    agregar(300, 55, 102);
    // The second voucher is current after agregar, so the first must be found and opened for
    // editing before GrabarComprobante can rewrite it.
    ASSERT_TRUE(dm.Gastos->findKey({1}));
    ASSERT_TRUE(dm.Gastos->edit());
    DatosDeComprobante d = Datos(1200, 1234, 102);
    d.cuenta = 1;
    GrabarComprobante(dm, d, true);
    EXPECT_DOUBLE_EQ(valor(dm.Gastos, "SALDO").toDouble(), 1200);
    // Still one debit per voucher: editing moves the existing row to the other supplier and adds
    // none.
    EXPECT_EQ(dm.CtaProveedores->recordCount(), 2);
    // The debit moved to supplier 102, after his own row and with his next entry number.
    ASSERT_TRUE(dm.CtaProveedores->findKey({102, 2}));
    EXPECT_EQ(valor(dm.CtaProveedores, "COD").toInt(), 1);
    EXPECT_DOUBLE_EQ(valor(dm.CtaProveedores, "DEBE").toDouble(), 1200);
    EXPECT_DOUBLE_EQ(valor(dm.CtaProveedores, "SALDO").toDouble(), -1200); // -1000 + 1000 - 1200
    // The concept holds 50 characters.
    EXPECT_EQ(valor(dm.CtaProveedores, "CONCEPTO").toString(),
              q("F1234 (Consorcio de prueba: Expensas extraordinarias)").left(50));
}

TEST_F(Comprobantes, UnComprobantePagadoQueSeEditaLlevaSuMovimiento)
{
    agregar(1000);
    PagarComprobante(dm, 1000, QDate(2026, 3, 15));
    ASSERT_TRUE(dm.Gastos->edit());
    // The new amount of 5000 is there to be ignored, since the voucher is already paid; date,
    // account and rubro are accepted and must also reach the payment's movement, where the rubro
    // is the Subcuenta.
    DatosDeComprobante d = Datos(5000);
    d.fecha = QDate(2026, 2, 20);
    d.cuenta = 1;
    d.rubro = 30;
    GrabarComprobante(dm, d, false);
    EXPECT_DOUBLE_EQ(valor(dm.Gastos, "IMPORTE").toDouble(), 1000); // the amount of a paid voucher stays
    EXPECT_DOUBLE_EQ(valor(dm.Gastos, "SALDO").toDouble(), 0);
    ASSERT_TRUE(dm.Movimientos->first());
    EXPECT_EQ(valor(dm.Movimientos, "Fecha").toDate(), QDate(2026, 2, 20));
    EXPECT_EQ(valor(dm.Movimientos, "Cuenta").toInt(), 1);
    EXPECT_EQ(valor(dm.Movimientos, "Subcuenta").toInt(), 30);
}

TEST_F(Comprobantes, BorrarQuitaSusFilasYSusPagosPeroNoUnaCobranzaConLaMismaReferencia)
{
    agregar(1000);
    PagarComprobante(dm, 400, QDate(2026, 3, 15));
    PagarComprobante(dm, 100, QDate(2026, 3, 16));
    // A collection whose reference holds an owner code that happens to be 1.
    ASSERT_TRUE(dm.Movimientos->append());
    // Looking for movements by Ref alone would take this row too, as it has the same 1 as the
    // voucher to be deleted.
    dm.Movimientos->fieldByName(q("Ref"))->setValue(1);
    dm.Movimientos->fieldByName(q("Haber"))->setValue(70.0);
    ASSERT_TRUE(dm.Movimientos->post());
    // A second voucher, whose debit must outlive the deletion of the first.
    agregar(20, 5);
    ASSERT_TRUE(dm.Gastos->findKey({1}));

    BorrarComprobante(dm);
    EXPECT_EQ(dm.Gastos->recordCount(), 1);
    EXPECT_FALSE(dm.Gastos->locate(q("REF"), {1}));
    EXPECT_EQ(dm.CtaProveedores->recordCount(), 1); // the other voucher's debit
    ASSERT_EQ(dm.Movimientos->recordCount(), 1);
    ASSERT_TRUE(dm.Movimientos->first());
    EXPECT_DOUBLE_EQ(valor(dm.Movimientos, "Haber").toDouble(), 70);
}

TEST_F(Comprobantes, UnBorradoQueFallaNoBorraNada)
{
    agregar(1000);
    PagarComprobante(dm, 400, QDate(2026, 3, 15));
    // The failure comes when the voucher itself is deleted, so its account rows and its movement
    // must still be there afterwards, whatever the order of deletion.
    dm.Gastos->events.beforeDelete = [](db::Table &) { throw db::Abort{QStringLiteral("bloqueado")}; };
    EXPECT_THROW(BorrarComprobante(dm), FallaDePlanilla);
    dm.Gastos->events.beforeDelete = nullptr;
    EXPECT_EQ(dm.Gastos->recordCount(), 1);
    // The debit and the part payment.
    EXPECT_EQ(dm.CtaProveedores->recordCount(), 2);
    EXPECT_EQ(dm.Movimientos->recordCount(), 1);
}

TEST_F(Comprobantes, ModificarImporteCambiaDebitoPagoYMovimiento)
{
    agregar(1000);
    PagarComprobante(dm, 1000, QDate(2026, 3, 15));
    // The voucher was paid in full, so the new amount has to replace 1000 in four places: the
    // voucher, the supplier's debit, his payment and the movement.
    ModificarImporteComprobante(dm, 900);
    EXPECT_DOUBLE_EQ(valor(dm.Gastos, "IMPORTE").toDouble(), 900);
    ASSERT_TRUE(dm.CtaProveedores->first());
    EXPECT_DOUBLE_EQ(valor(dm.CtaProveedores, "DEBE").toDouble(), 900);
    EXPECT_DOUBLE_EQ(valor(dm.CtaProveedores, "SALDO").toDouble(), -900);
    ASSERT_TRUE(dm.CtaProveedores->next());
    EXPECT_DOUBLE_EQ(valor(dm.CtaProveedores, "HABER").toDouble(), 900);
    ASSERT_TRUE(dm.Movimientos->first());
    EXPECT_DOUBLE_EQ(valor(dm.Movimientos, "Debe").toDouble(), 900);
}

TEST_F(Comprobantes, LosEstadosCambianSoloElComprobante)
{
    agregar(1000);
    PagarComprobante(dm, 600, QDate(2026, 3, 15));
    MarcarPagado(dm, true);
    EXPECT_DOUBLE_EQ(valor(dm.Gastos, "SALDO").toDouble(), 0);
    EXPECT_TRUE(valor(dm.Gastos, "PAGADO").toBool());
    // Clearing the flag restores the whole amount, 1000, and not the 400 that were outstanding
    // before it was set. The payment of 600 keeps its movement and its supplier row, as the counts
    // at the end show.
    MarcarPagado(dm, false);
    EXPECT_DOUBLE_EQ(valor(dm.Gastos, "SALDO").toDouble(), 1000);
    EXPECT_FALSE(valor(dm.Gastos, "PAGADO").toBool());
    MarcarLiquidado(dm, true);
    EXPECT_TRUE(valor(dm.Gastos, "LIQUIDADO").toBool());
    MarcarLiquidado(dm, false);
    EXPECT_FALSE(valor(dm.Gastos, "LIQUIDADO").toBool());
    EXPECT_EQ(dm.Movimientos->recordCount(), 1);
    EXPECT_EQ(dm.CtaProveedores->recordCount(), 2);
}

TEST_F(Comprobantes, UnNumeroYaUsadoPorElProveedorSeDescribe)
{
    const sys::Clock::Override hoy(QDate(2026, 3, 10));
    agregar(1234.5);
    // The last argument is the REF of the voucher being entered, which the search leaves out.
    // Asking as voucher 2 finds voucher 1, while asking as voucher 1 finds nothing.
    const QString otro = ComprobanteRepetido(dm, 101, 1234.0, 2);
    EXPECT_EQ(otro, q("Nro. : B 3 1234\rFecha: 10/03/2026\rDescr: Reparación de bomba\rMonto: 1,234.50"));
    EXPECT_TRUE(ComprobanteRepetido(dm, 101, 1234.0, 1).isEmpty()); // the voucher itself
    EXPECT_TRUE(ComprobanteRepetido(dm, 102, 1234.0, 2).isEmpty());
    EXPECT_TRUE(ComprobanteRepetido(dm, 101, 999.0, 2).isEmpty());
}

TEST_F(Comprobantes, LaBusquedaOrdenaYVaAlMasCercano)
{
    {
        const sys::Clock::Override dia(QDate(2026, 3, 20));
        agregar(10, 500);
    }
    {
        const sys::Clock::Override dia(QDate(2026, 3, 1));
        agregar(20, 100);
    }
    // Number 300 does not exist, so the search stops at the next one up, 500, which is voucher 1.
    BuscarComprobante(dm, BuscarPor::Numero, 300.0);
    EXPECT_EQ(valor(dm.Gastos, "REF").toInt(), 1);
    EXPECT_EQ(dm.Gastos->indexName(), q("ByNumero"));
    // Again the next one up: from 2 March it goes on to the 20th, although the voucher of 1 March
    // is closer in days.
    BuscarComprobante(dm, BuscarPor::Fecha, QDate(2026, 3, 2));
    EXPECT_EQ(valor(dm.Gastos, "REF").toInt(), 1);
    BuscarComprobante(dm, BuscarPor::Referencia, 2.0);
    EXPECT_EQ(valor(dm.Gastos, "REF").toInt(), 2);
    // Searching by reference uses the table's primary order, so the index set by the earlier
    // searches has to be released.
    EXPECT_TRUE(dm.Gastos->indexName().isEmpty());
}

TEST_F(Comprobantes, UnProveedorNuevoTomaSuNumeroYLaListaSigueEnOrdenDeNombre)
{
    // The fixture's suppliers end at 102, so the new one takes 103, and adding him must not change
    // the order in use.
    EXPECT_EQ(AgregarProveedor(dm, q("Ascensores Sur")), 103);
    EXPECT_EQ(dm.Proveedores->indexName(), q("ByNombre"));
}

