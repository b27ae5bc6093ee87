/*
 * Checks that money booked with a period number read too early still lands in the building's
 * current period. One test runs a table of booking paths. For each path it builds a new data
 * folder, reads period 1 from Edificios, lets a second session close that period, and then calls
 * the path with the old number or with none. Two counts of Movimientos decide the result: period 2
 * must have gained rows, and period 1 must hold as many as before the closing.
 */
#include "quor/accounting/bancos/OperacionFinanciera.h"
#include "quor/accounting/cartera/DepositoDeCheque.h"
#include "quor/accounting/pagos/AsientosDePago.h"
#include "quor/collections/cobranza/AsientoDeCobranza.h"
#include "quor/collections/cobranza/PlanDeCobranza.h"
#include "quor/collections/importacion/EscrituraDeAplicacion.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/liquidation/gastos/ComprobantesDeGastos.h"
#include "quor/liquidation/gastos/PagosDeComprobantes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "quor/slips/cupon/CobroDeCupon.h"
#include "tests/OtraSesion.h"
#include "tests/quor/registers/reglas/FilasDePrueba.h"
#include "tests/support/CarpetaDePrueba.h"

#include "common/Dinero.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Building 5's period 1 closed by another workstation as the closing does: dated, its movements
// closed, period 2 opened and made current.
void CerrarDesdeOtraEstacion(const QString &carpeta)
{
    // The second session works on the same folder without going through the test's TDM1, so
    // nothing here hands the new period to dm.
    OtraSesion otra(carpeta);
    // Each statement is waited for before the next is sent, so period 2 exists by the time
    // Edificio.PERIODO points to it.
    for (const char *sql : {"UPDATE Periodos SET Cierre = CURRENT_DATE WHERE Edificio = 5 AND Periodo = 1",
                            "INSERT INTO Periodos (Edificio, Periodo, Descripcion) VALUES (5, 2, 'Febrero 2026')",
                            "UPDATE Movimientos SET Cerrada = 1 WHERE Edificio = 5 AND Periodo = 1",
                            "UPDATE Edificio SET PERIODO = 2 WHERE COD = 5"}) {
        otra.enviar(q(sql));
        // A fatal assertion returns from this function only; the calling test would go on with the
        // period half closed, so the failure names the statement that stopped it.
        ASSERT_TRUE(otra.esperar()) << sql;
    }
}

// Owner 5001 paying 100.00 of expenses at the desk into account 0, building 5 in `periodo` as
// the desk read it when the owner was looked up.
CobranzaManual CobranzaEnCaja(int periodo)
{
    CobranzaManual c;
    c.propietario = 5001;
    c.nombre = q("Propietario 1");
    c.unidad = q("1");
    c.edificio = 5;
    // This is where the outdated number enters: the caller passes the period it read before the
    // closing.
    c.periodo = periodo;
    c.descripcion = q("Expensas comunes");
    c.fecha = QDate(2026, 3, 15);
    c.hora = QTime(10, 30);
    c.rubros = {21, 22, 23, 24, 25};
    c.E = 100;
    return c;
}

// Wraps writes that are called here without an operation of their own. If escribir throws,
// confirmar() is not reached and the operation goes out of scope unconfirmed.
void EnUnaOperacion(TDM1 &dm, const std::function<void()> &escribir)
{
    OperacionDePlanilla operacion(dm);
    escribir();
    operacion.confirmar();
}

} // namespace

// Every path that books money reads the building's period as its window found it; another
// workstation closes that period before the path writes. Each movement goes into the period
// current when it is written, never into the closed one, where the closed period's balance,
// already carried into the next, would no longer add up.
TEST(PeriodoEnCurso, NothingIsBookedIntoAPeriodClosedAfterTheLookUp)
{
    // asentar receives the period read before the closing. Paths whose call takes no period leave
    // that parameter unnamed and have to find the period through dm.
    const struct {
        const char *camino;
        std::function<void(TDM1 &, int periodoLeido)> asentar;
    } casos[] = {
        {"collections desk", [](TDM1 &dm, int leido) { AsentarCobranza(dm, PlanificarCobranza(CobranzaEnCaja(leido))); }},
        {"payment coupon",
         [](TDM1 &dm, int leido) {
             // The single line and the single movement each carry the whole total, so the parts
             // add up to it.
             CobroDeCupon cobro;
             cobro.total = Dinero::ADiezmilesimos(100);
             cobro.lineas = {{q("Expensas"), cobro.total}};
             cobro.movimientos = {{21, cobro.total}};
             Cobrar(dm, cobro, {5001, 0, 5, QDate(2026, 3, 25), q("(RM) Propietario 1 - 1"), leido});
         }},
        {"import application",
         [](TDM1 &dm, int leido) {
             FilasDeAplicacion filas;
             // The old period sits inside the row as its first value, and escribir() is given no
             // other one.
             filas.movimientos = {{leido, 5, QDate(2026, 3, 20), 0, q("21"), q("Pago Banelco"), Dinero::ADiezmilesimos(100), 5001, 2}};
             EnUnaOperacion(dm, [&] { EscrituraDeAplicacion(*dm.Database1).escribir(filas); });
         }},
        {"cheque deposit",
         [](TDM1 &dm, int leido) {
             // Puts Caja on the cheque added below before the deposit is made.
             ASSERT_TRUE(dm.Caja->locate(q("NUMERO"), {q("000123")}));
             DepositarCheque(dm, {1001, leido, q("24"), QDate(2026, 5, 21), q("ch.000123"), 1000}, {q("21"), q("22"), q("23")},
                             QTime(10, 30));
         }},
        {"financial operation",
         [](TDM1 &dm, int) {
             RegistrarOperacionFinanciera(dm, {5, 0, 5, 1001, q("Transferencia"), 750}, QDateTime(QDate(2026, 5, 21), QTime(10, 0)));
         }},
        {"voucher and its payment",
         [](TDM1 &dm, int) {
             // Gastos is already on a new row when GrabarComprobante is called.
             ASSERT_TRUE(dm.Gastos->append());
             DatosDeComprobante datos;
             datos.proveedor = 101;
             datos.edificio = 5;
             datos.rubro = 21;
             datos.columna = 1;
             datos.fecha = QDate(2026, 3, 10);
             datos.comprobante = q("F");
             datos.importe = 1000;
             datos.descripcion = {q("Reparación de bomba")};
             GrabarComprobante(dm, datos, true);
             // The payment names no voucher, so it has to follow the recording directly. Paying
             // 300 of 1000 makes it a part payment.
             PagarComprobante(dm, 300, QDate(2026, 3, 15));
         }},
        {"supplier payment and payment order",
         [](TDM1 &dm, int leido) {
             EnUnaOperacion(dm, [&] {
                 AsentarMovimiento(dm, {QDate(2026, 3, 15), leido, 5, 1001, 24, {}, 0, 300, q("Orden de pago 1")});
             });
         }},
        {"ledger entry",
         [](TDM1 &dm, int leido) {
             // The row is added with the old period spelled out and no accounting function called,
             // yet it must also end in period 2.
             AgregarFila(dm.Movimientos, {{"Edificio", 5}, {"Periodo", leido}, {"Cuenta", 0}, {"Subcuenta", 24}, {"Debe", 50.0}});
         }},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.camino);
        // A new folder for each path keeps the closing and the rows of one case out of the counts
        // of the next.
        CarpetaDePrueba carpeta(CarpetaDePrueba::Inicio::ConEdificio);
        TDM1 &dm = carpeta.dm();
        // The first pair alone names its type; the others in the list take theirs from it.
        for (const auto &[codigo, descripcion] : {std::pair{21, "EXPENSAS"}, {22, "PUNITORIOS"}, {23, "REINTEGROS"},
                                                  {24, "DEPOSITOS"}, {30, "OPERACIONES FINANCIERAS"}})
            AgregarFila(dm.Rubros, {{"CODIGO", codigo}, {"DESCRIPCION", q(descripcion)}});
        AgregarFila(dm.Accounts, {{"EDIFICIO", 5}, {"NUMERO", 1001}, {"CODIGO", q("B1")}, {"NOMBRE", q("Banco Nación")},
                                  {"CTACTE", true}});
        // An uncollected cheque, found again by its number 000123 in the deposit case.
        AgregarFila(dm.Caja, {{"EDIFICIO", 5}, {"CUENTA", 0}, {"FECHA", QDate(2026, 5, 2)}, {"COD", 5003},
                              {"NOMBRE", q("Propietario 3")}, {"MONTO_IN", 1000}, {"CHEQUE", true}, {"NUMERO", q("000123")},
                              {"BANCO", q("Galicia")}, {"FECHA_CH", QDate(2026, 5, 20)}, {"COBRADO", false}, {"EXPENSA", 1000}});
        // The window looked the building up, then the other workstation closed its period.
        ASSERT_TRUE(dm.Edificios->findKey({5}));
        const int leido = int(dm.Edificios->fieldByName(q("PERIODO"))->asInteger());
        ASSERT_EQ(leido, 1);
        // The closing marks period 1's movements as closed but neither adds nor moves any, so a
        // later difference in this count comes from the path.
        const int enElCerrado = Contar(dm.Movimientos, q("Movimientos"), q("Periodo = 1"));
        CerrarDesdeOtraEstacion(carpeta.carpetaDatos());

        // Caught so that the failure shows the exception's own message. FAIL also ends the test,
        // so the remaining paths are not run.
        try {
            c.asentar(dm, leido);
        } catch (const FallaDePlanilla &falla) {
            FAIL() << falla.mensaje.toStdString();
        }
        // The closing creates period 2 without movements. The check asks for more than zero
        // because paths may write different numbers of rows.
        EXPECT_GT(Contar(dm.Movimientos, q("Movimientos"), q("Periodo = 2")), 0);
        EXPECT_EQ(Contar(dm.Movimientos, q("Movimientos"), q("Periodo = 1")), enElCerrado);
    }
}
