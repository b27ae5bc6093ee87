// Each current-account entry keeps what made it, written where it is made: a network's booking
// (with its network), a desk receipt, a mass collection, a charge, an opening or credit passed
// between accounts. What the import counts as already in the books reads it: a mass collection is
// no network's booking.
#include "tests/quor/collections/caja/AplicacionDeLaLista.h"

#include "quor/accounting/contable/OperacionesContables.h"
#include "quor/collections/caja/PanelDeCobranzaEnLote.h"
#include "quor/collections/cobranza/AsientoDeCobranza.h"
#include "quor/collections/cobranza/CobranzaEnLote.h"
#include "quor/collections/cobranza/ComisionesComoGastos.h"
#include "quor/collections/cobranza/ImputacionDeCobranza.h"
#include "quor/collections/morosos/ActualizacionMensual.h"
#include "quor/collections/saldos/CuentaDePropietario.h"
#include "quor/collections/saldos/GastosParticulares.h"
#include "quor/collections/saldos/PasajeDeSaldos.h"
#include "quor/collections/saldos/SaldosIniciales.h"
#include "quor/liquidation/cargos/ComposicionDeGastos.h"
#include "quor/liquidation/cargos/GastosFijos.h"
#include "quor/liquidation/cargos/PeriodosAnteriores.h"
#include "quor/liquidation/liquidacion/AceptacionDeLiquidacion.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/registers/coeficientes/ImportacionDeDeudas.h"
#include "quor/registers/coeficientes/Padron.h"
#include "quor/slips/cupon/CargaDeCupon.h"
#include "quor/slips/cupon/CobroDeCupon.h"
#include "tests/quor/collections/CuentasDePrueba.h"
#include "tests/quor/collections/LineasDeArchivo.h"

#include "common/Dinero.h"
#include "platform/ui/ScriptedAnswers.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Five days after the date that CobranzaDe5001 carries; most writers below book on it.
const QDate Dia(2026, 3, 20);

// The using declarations make protected members public, because the lambdas in the table of
// writers are not members of the fixture and reach it through a reference.
class ClaseDeCadaEntrada : public AplicacionDeLaLista
{
public:
    using AplicacionDeLaLista::aceptar;
    using AplicacionDeLaLista::dm;
    using AplicacionDeLaLista::elegirModo;
    using AplicacionDeLaLista::leer;
    using AplicacionDeLaLista::leerFilas;
    using AplicacionDeLaLista::v;

    // "kind|network" of each kind of the entries `escribir` adds (0: none kept), in order.
    QString clasesQueEscribe(const std::function<void()> &escribir)
    {
        // The highest rowid marks where the new entries begin, so rows put there beforehand don't
        // count. COALESCE gives 0 for an empty table, and then every entry is new.
        const qint64 antes = leer(q("SELECT COALESCE(MAX(rowid), 0) FROM CtaCte")).toLongLong();
        escribir();
        // DISTINCT reduces any number of entries of one kind to a single pair. A writer that mixed
        // kinds would give several pairs and fail the comparison, and so would one that wrote
        // nothing.
        return leerFilas("%d|%d", q("SELECT DISTINCT COALESCE(CLASE, 0), COALESCE(RED, 0) FROM CtaCte WHERE rowid > ? ORDER BY 1, 2"),
                         {antes});
    }
    // Owner 5001's payment as the desk's rules take it.
    static PagoDePropietario De5001()
    {
        // Only the PagoDePropietario part is kept, so that each case can put it into its own kind
        // of collection and add the amounts.
        PagoDePropietario p = CobranzaDe5001();
        p.fecha = Dia;
        return p;
    }
    // The import panel's list of `pagos` read in mode `modo` and booked, its questions answered Yes.
    void imputarArchivo(int modo, const char *nombre, const QList<QByteArray> &pagos)
    {
        // The order counts: the mode is set before the file is read, and accepting books the list
        // which that reading left.
        elegirModo(modo);
        mensajesAlLeer([&] { leer(nombre, Archivo(pagos)); });
        // The accepting step may show other messages besides the final one, so the texts are
        // joined and searched for "Terminado" instead of compared whole.
        const QStringList dicho = aceptar({ui::Answer::Yes});
        EXPECT_TRUE(dicho.join(q(" ")).contains(q("Terminado"))) << dicho.join(q(" / ")).toStdString();
    }
};

// A writer of entries and the kind it writes, "kind|network" (ClasesDeEntrada.h: 1 a charge, 2 a
// desk receipt, 3 a mass collection, 4 a network's booking, 5 an opening, 6 credit passed).
struct Escritor {
    // Also used as the suffix of the test's name, so it must be unique in the table and made of
    // characters that GoogleTest accepts there.
    const char *nombre;
    std::function<void(ClaseDeCadaEntrada &)> escribe;
    const char *clase;
    // Runs before the rowid is taken, so the entries it inserts are not mistaken for the writer's.
    // Most cases leave it empty.
    std::function<void(ClaseDeCadaEntrada &)> antes = {}; // what the books hold before it writes
};

// Without this, GoogleTest would show a failing parameter as raw bytes.
void PrintTo(const Escritor &e, std::ostream *os)
{
    *os << e.nombre;
}

// WithParamInterface adds the parameter without a second ::testing::Test base, since the fixture
// already has one.
class CadaEscritorDeEntradas : public ClaseDeCadaEntrada, public ::testing::WithParamInterface<Escritor>
{
};

TEST_P(CadaEscritorDeEntradas, EscribeLaClaseDeLoQueAsienta)
{
    const Escritor &e = GetParam();
    // Calling an empty std::function would throw, hence the check.
    if (e.antes)
        e.antes(*this);
    EXPECT_EQ(clasesQueEscribe([&] { e.escribe(*this); }), q(e.clase));
}

// Every writer of current-account entries, from its rule, as its window calls it, or from its window.
INSTANTIATE_TEST_SUITE_P(
    Escritores, CadaEscritorDeEntradas,
    ::testing::Values(
        Escritor{"AceptacionDeLaLiquidacion",
                 [](ClaseDeCadaEntrada &t) {
                     // The call below names neither building nor sheet, so the current rows have
                     // to be the right ones. As in the other cases, a failed ASSERT leaves only
                     // this lambda: the comparison of kinds still runs afterwards.
                     ASSERT_TRUE(t.dm.Edificios->findKey({5}));
                     ASSERT_TRUE(t.dm.CtaEdificio->locate(q("EDIFICIO;CUENTA;PLANILLA"), {5, 0, 1}));
                     ASSERT_TRUE(EjecutarSinFalla([&] { AceptarLiquidacion(t.dm, {false, q("Marzo 2026")}); }));
                 },
                 "1|0"},
        Escritor{"PeriodosAnteriores",
                 [](ClaseDeCadaEntrada &t) {
                     // The owner isn't an argument of IngresarPeriodos; the current row of
                     // Propietarios supplies it.
                     ASSERT_TRUE(t.dm.Propietarios->locate(q("COD"), {5001}));
                     ASSERT_TRUE(EjecutarSinFalla([&] {
                         IngresarPeriodos(t.dm, PeriodosAnteriores(QDate(2025, 1, 1), QDate(2025, 3, 1), Frecuencia::Mensual,
                                                                   q("100.00")));
                     }));
                 },
                 "1|0"},
        Escritor{"GastosFijos",
                 [](ClaseDeCadaEntrada &t) {
                     ASSERT_TRUE(t.dm.Database1->execute(q("UPDATE Propieta SET GASTO1 = 'Cochera', MONTOFIJO1 = 50 WHERE COD = 5001"), {}));
                     // The update went round the table object, so it is refreshed before the rule
                     // reads the owner through it.
                     t.dm.Propietarios->refresh();
                     ImputacionDeGastosFijos hecho;
                     ASSERT_TRUE(EjecutarSinFalla([&] { hecho = ImputarGastosFijos(t.dm, 0, Dia); }));
                     // Confirms that the one fixed expense set up above was charged.
                     EXPECT_EQ(hecho.gastos, 1);
                 },
                 "1|0"},
        Escritor{"GastoParticularDeLaCuentaCorriente",
                 [](ClaseDeCadaEntrada &t) {
                     t.dm.FiltrarSaldosCuenta(q("5001"), q("5"), q("0"));
                     ASSERT_TRUE(EjecutarSinFalla([&] {
                         IngresarGasto(t.dm, CuentaDePropietario{5001, 5, 0, q("Expensas comunes")}, CargoParticular{Dia, q("Vidrio"), 30, 0});
                     }));
                 },
                 "1|0"},
        Escritor{"GastoParticularDelLibro",
                 [](ClaseDeCadaEntrada &t) {
                     db::Error error;
                     // This rule reports through its result and `error`, so it is compared with
                     // Cargado and needs no EjecutarSinFalla.
                     EXPECT_EQ(CargarGastoParticular(t.dm, GastoParticular{5001, 0, Dia, q("Vidrio"), 30, 0}, error), CargaDeGasto::Cargado)
                         << error.message.toStdString();
                 },
                 "1|0"},
        Escritor{"ActualizacionMensual",
                 [](ClaseDeCadaEntrada &t) {
                     // Limits the balances to account 0 of building 5, the one where 5001 owes;
                     // the call itself receives only a date and a rate.
                     ASSERT_TRUE(t.dm.Saldos->setFilter(q("Edificio = 5 and Cuenta = 0")));
                     ASSERT_TRUE(t.dm.Saldos->setFiltered(true));
                     ASSERT_TRUE(EjecutarSinFalla([&] { ActualizarSaldos(t.dm, QDate(2026, 4, 1), 3); }));
                 },
                 "1|0"},
        Escritor{"ComisionesDeLaLista",
                 [](ClaseDeCadaEntrada &t) {
                     CargoDeComisiones cargo{q("PAGO FACIL"), std::nullopt, {{5001, SaldoDeCuenta{0, 1000, 80, 0}}}, {}};
                     const PlanDeCobranza plan = PlanificarComisiones({ComisionDePago{5001, Dia, Dinero::ADiezmilesimos(15)}}, cargo);
                     ASSERT_TRUE(EjecutarSinFalla([&] {
                         // AsentarSinRecibo is run inside an operation that the caller opens and
                         // confirms, whereas the AsentarCobranza cases call their rule directly.
                         OperacionDePlanilla operacion(t.dm);
                         AsentarSinRecibo(t.dm, plan);
                         operacion.confirmar();
                     }));
                 },
                 "1|0"},
        Escritor{"PasajeDeSaldos",
                 [](ClaseDeCadaEntrada &t) {
                     // Owner 5002 gets a credit of 100.00 in account 0 and a debt of 50.00 in
                     // account 1, so there is something to pass between them. Without both signs
                     // no balance would move and no entry would appear.
                     ASSERT_TRUE(t.dm.Database1->execute(q("UPDATE Saldos SET SALDO_E = CASE CUENTA WHEN 0 THEN -100 ELSE 50 END "
                                                           "WHERE PROPIETARI = 5002"),
                                                         {}));
                     t.dm.Saldos->refresh();
                     int pasados = 0;
                     ASSERT_TRUE(EjecutarSinFalla([&] { pasados = PasarSaldos(t.dm, 5, Dia); }));
                     EXPECT_EQ(pasados, 1);
                 },
                 "6|0"},
        Escritor{"SaldosIniciales",
                 [](ClaseDeCadaEntrada &t) {
                     ASSERT_TRUE(EjecutarSinFalla(
                         [&] { CrearSaldosIniciales(t.dm, CuentaDePropietario{0, 5, 1, q("Expensas extraordinarias")}, Dia); }));
                 },
                 "5|0"},
        Escritor{"PadronDeDeudas",
                 [](ClaseDeCadaEntrada &t) {
                     ASSERT_TRUE(t.dm.Edificios->findKey({5}));
                     // One figure for each of the building's three owners: a debt of 680, nothing,
                     // and a credit of 20. The single expected pair means that the sign must not
                     // change the kind.
                     ASSERT_TRUE(ImportarDeudas(t.dm, LeerPadron({q("680"), q("0"), q("-20")}, 3), 0, [] { return true; }));
                 },
                 "5|0"},
        Escritor{"CobranzaEnCaja",
                 [](ClaseDeCadaEntrada &t) {
                     CobranzaManual c = CobranzaDe5001();
                     // Pays the 80.00 of interest in full and 600.00 of the 1000.00 of expenses,
                     // so the receipt is for a part payment.
                     c.E = 600;
                     c.I = 80;
                     ASSERT_TRUE(EjecutarSinFalla([&] { AsentarCobranza(t.dm, PlanificarCobranza(c)); }));
                 },
                 "2|0"},
        Escritor{"ImputacionEnCaja",
                 [](ClaseDeCadaEntrada &t) {
                     CobranzaImputada c;
                     static_cast<PagoDePropietario &>(c) = ClaseDeCadaEntrada::De5001();
                     c.monto = 500;
                     // The debt is given twice, in `cuentas` and in `saldos`; both must repeat the
                     // 1000 and 80 that the fixture's balance row holds. The 500 to distribute is
                     // less than the 1080 owed.
                     c.cuentas = {TMyCobranza{0, q("Expensas comunes"), 1000, 80, 0, 0, 0}};
                     c.saldos = {SaldoDeCuenta{0, 1000, 80, 0}};
                     c.nombreCuenta0 = q("Expensas comunes");
                     ASSERT_TRUE(EjecutarSinFalla([&] { AsentarCobranza(t.dm, PlanificarImputacion(c)); }));
                 },
                 "2|0"},
        // The desk's composition settles owner 5001's unpaid particular expense "Cochera".
        Escritor{"GastoCompuestoEnCaja",
                 [](ClaseDeCadaEntrada &t) {
                     ASSERT_TRUE(t.dm.Propietarios->locate(q("COD"), {5001}));
                     t.dm.FiltrarSaldosCuenta(q("5001"), q("5"), q("0"));
                     ASSERT_TRUE(t.dm.CtaCte2->open());
                     ASSERT_TRUE(t.dm.CtaCte2->setFilter(q("Propietari = 5001 and Cuenta = 0 and GASTOS_D > 0")));
                     ASSERT_TRUE(t.dm.CtaCte2->setFiltered(true));
                     ASSERT_TRUE(t.dm.CtaCte2->first());
                     // Stops here if the filter finds no expense, since the composition below
                     // works on the current row of CtaCte2.
                     ASSERT_FALSE(t.dm.CtaCte2->isEmpty());
                     ASSERT_TRUE(EjecutarSinFalla([&] {
                         const DatosDeCobranza cobranza{Dia, 30};
                         // The movement has to be added first, because AceptarGasto takes what
                         // adding it returns.
                         AceptarGasto(t.dm, cobranza, AgregarMovimientoDeGasto(t.dm, cobranza));
                     }));
                 },
                 "2|0",
                 [](ClaseDeCadaEntrada &t) {
                     // The balance of 60 matches the unpaid entry of 60 inserted next, so the
                     // books agree before the desk settles it.
                     ASSERT_TRUE(t.dm.Database1->execute(q("UPDATE Saldos SET SALDO_G = 60 WHERE PROPIETARI = 5001 AND CUENTA = 0"), {}));
                     ASSERT_TRUE(t.dm.Database1->execute(q("INSERT INTO CtaCte (NROOP, PROPIETARI, CUENTA, FECHA, GASTOS_DES, GASTOS_D, "
                                                           "PAGADO) VALUES (1, 5001, 0, ?, 'Cochera', 60, ?)"),
                                                         {QDate(2026, 2, 1), false}));
                     // Both rows were written by SQL, so the open balances table has to read them
                     // again.
                     t.dm.Saldos->refresh();
                 }},
        Escritor{"CobroDeCupon",
                 [](ClaseDeCadaEntrada &t) {
                     Cupon cupon;
                     cupon.capital = Dinero::ADiezmilesimos(1000);
                     cupon.interes = Dinero::ADiezmilesimos(80);
                     cupon.total = cupon.capital + cupon.interes;
                     CuponCargado cargado;
                     // The rubros are those of the desk fixture: 3 "EXPENSAS", 20 "PUNITORIOS" and
                     // 30 "REINTEGROS".
                     cargado.rubroExpensas = 3;
                     cargado.rubroPunitorios = 20;
                     cargado.rubroReintegros = 30;
                     // The single item, the coupon and the balances carry the same 1000 and 80, so
                     // the 1080 collected settles the debt exactly.
                     const CobroDeCupon cobro = PlanearCobro({ItemDeCupon{q("EXP. Marzo 2026"), cupon.total, cupon.capital, cupon.interes, true}},
                                                            cupon, SaldosDeCobro{cupon.capital, cupon.interes, 0}, cargado);
                     ASSERT_TRUE(EjecutarSinFalla(
                         [&] { Cobrar(t.dm, cobro, DestinoDeCobro{5001, 0, 5, Dia, q("(RM) Propietario 1 - 1"), 1}); }));
                 },
                 "2|0"},
        Escritor{"CobranzaMasiva",
                 [](ClaseDeCadaEntrada &t) {
                     CobroDeLote c;
                     static_cast<PagoDePropietario &>(c) = ClaseDeCadaEntrada::De5001();
                     // 20.00 more than the 1,080.00 owed in account 0, while account 1 owes
                     // nothing: the part left over must be booked with the same kind.
                     c.monto = Dinero::ADiezmilesimos(1100);
                     c.saldos = {SaldoDeCuenta{0, 1000, 80, 0}, SaldoDeCuenta{1, 0, 0, 0}};
                     ASSERT_TRUE(EjecutarSinFalla([&] {
                         OperacionDePlanilla operacion(t.dm);
                         AsentarSinRecibo(t.dm, PlanificarCobroDeLote(c));
                         operacion.confirmar();
                     }));
                 },
                 "3|0"},
        // Pago Fácil's file: the payments, and the commissions charged with them.
        Escritor{"ArchivoDeUnaRed",
                 [](ClaseDeCadaEntrada &t) {
                     // The fixture unchecks this box; without it the file would book the payment
                     // alone and the count below would be 0.
                     t.v.CBImputarComision->setChecked(true);
                     t.imputarArchivo(2, "PF0315.305", PagoFacil("0000040000"));
                     // Shows that the commission's entry exists. As the only pair expected is
                     // "4|2", a commission charged with a file keeps the network's kind, unlike
                     // the "1|0" of ComisionesDeLaLista.
                     EXPECT_EQ(t.leer(q("SELECT COUNT(*) FROM CtaCte WHERE GASTOS_D > 0")).toInt(), 1);
                 },
                 "4|2"},
        Escritor{"ArchivoPorCuenta",
                 [](ClaseDeCadaEntrada &t) {
                     // The closing line repeats the one payment: a count of 000001 and the same
                     // amount of 40000. The mode 15 is also the network expected in the entry.
                     t.imputarArchivo(15, "0005_RD0310.txt",
                                      {Linea(70, {{1, "5"}, {2, "0005"}, {6, "00"}, {8, "001"}, {11, "20120310"}, {19, "00000040000"},
                                                  {41, "00000040000"}, {52, "PagoLink"}}),
                                       Linea(40, {{1, "9"}, {6, "20120310"}, {14, "000001"}, {20, "00000040000"}})});
                 },
                 "4|15"}),
    [](const ::testing::TestParamInfo<Escritor> &info) { return std::string(info.param.nombre); });

// A mass collection at the desk books 5001's 1,080.00 on 20/03/2026; a Pago Fácil file then brings
// a genuine payment of 5001's of 1,080.00 of 01/03/2026: it is no network's booking taken again,
// so it is listed checked and booked.
TEST_F(ClaseDeCadaEntrada, UnaCobranzaMasivaNoSeTomaPorUnPagoDeUnaRed)
{
    v.DatePicker->setDate(Dia);
    elegirModo(19);
    PanelDeCobranzaEnLote &lote = *v.PanelCobranzaEnLote;
    ASSERT_GE(lote.LVProp->topLevelItemCount(), 1);
    // The 1,000.00 of expenses plus the 80.00 of interest; it also confirms that the first row is
    // the debtor to check.
    ASSERT_EQ(lote.LVProp->topLevelItem(0)->text(4), q("1,080.00"));
    lote.LVProp->setFocus();
    lote.LVProp->setCurrentItem(lote.LVProp->topLevelItem(0));
    QTest::keyClick(lote.LVProp, Qt::Key_Space);
    {
        // No answers are supplied, as only the closing message is expected. The block ends the
        // script before the reading of the file sets up its own.
        ui::ScriptedAnswers respuestas;
        QTest::mouseClick(lote.btnAceptarLote, Qt::LeftButton);
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q("Terminado."));
    }
    // The mass collection has to leave nothing owed, otherwise the final balance below would not
    // show the second payment on its own.
    ASSERT_EQ(leerFilas("%.2f|%.2f", q("SELECT SALDO_E, SALDO_I FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0")), q("0.00|0.00"));

    elegirModo(2);
    QList<QByteArray> pago = PagoFacil("0000108000");
    // Eight characters replace eight, so the later fields keep their positions. The index counts
    // from 0, while CampoDeLinea counts from 1.
    pago[0].replace(64, 8, "20260301");
    mensajesAlLeer([&] { leer("PF0301.305", Archivo(pago)); });
    // A payment taken for one already booked would be listed unchecked.
    EXPECT_EQ(marcas(), QList<bool>{true});
    // Nothing but the closing message: no question about a possible repetition was asked.
    EXPECT_EQ(aceptar(), QStringList{q("Terminado.")});
    EXPECT_EQ(leer(q("SELECT COUNT(*) FROM PagosAplicados WHERE Clase = 0")).toInt(), 1);
    // The balance was 0.00, so the whole payment stays as a credit: 0 - 1,080.00. Had it been left
    // out, this would still read 0.00.
    EXPECT_EQ(leerFilas("%.2f", q("SELECT SALDO_E FROM Saldos WHERE PROPIETARI = 5001 AND CUENTA = 0")), q("-1080.00"));
}

} // namespace
