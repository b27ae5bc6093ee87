#include "common/Dinero.h"
#include "quor/accounting/bancos/OperacionFinanciera.h"
#include "quor/accounting/cartera/DepositoDeCheque.h"
#include "quor/accounting/cartera/VentaDeDivisas.h"
#include "quor/accounting/pagos/OrdenesDePago.h"
#include "quor/accounting/pagos/PagosConBanco.h"
#include "quor/accounting/proveedores/ChequesDiferidos.h"
#include "quor/accounting/proveedores/CuentaDeProveedor.h"
#include "quor/foundation/datos/FallaDePlanilla.h"
#include "quor/liquidation/gastos/ComprobantesDeGastos.h"
#include "quor/liquidation/gastos/PagosDeComprobantes.h"
#include "tests/quor/accounting/pagos/PagoDePrueba.h"
#include "tests/support/FilasDeConsulta.h"

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

const QDate Dia(2026, 5, 18);
const QDateTime Momento(Dia, QTime(10, 0));
const CuentaBancaria Banco{q("1001: Banco Nación"), 1001, 5, q("Consorcio de prueba")};

// Every operation of the office that moves money, each over the row it acts on (the invoice, the
// cheque or the notes held, the supplier's row) as its window leaves it.
class ImportesQueMueven : public PagoDePrueba
{
protected:
    void cheque()
    {
        AgregarFila(dm.Caja, {{"EDIFICIO", 5}, {"CUENTA", 0}, {"FECHA", QDate(2026, 5, 2)}, {"COD", 5003}, {"MONTO_IN", 1234567.89},
                              {"CHEQUE", true}, {"NUMERO", q("000123")}, {"BANCO", q("Galicia")}, {"COBRADO", false},
                              {"EXPENSA", 1234567.89}});
    }
    void divisa()
    {
        AgregarFila(dm.Caja, {{"EDIFICIO", 5}, {"CUENTA", 1}, {"FECHA", QDate(2026, 5, 2)}, {"COD", 5001},
                              {"CONCEPTO", q("DOLAR100=$35000 (DOLAR1 = $ 350.00)")}, {"MONTO_IN", 100}, {"CHEQUE", false},
                              {"DIVISA", 2}, {"COBRADO", false}});
    }
    // A deferred cheque of `importe` from account 1001, waiting to be paid.
    void diferido(double importe)
    {
        AgregarFila(dm.Diferidos, {{"Fecha", QDate(2026, 3, 1)}, {"Fecha_Ch", QDate(2026, 4, 1)}, {"Edificio", 5}, {"Cuenta", 1001},
                                   {"Subcuenta", 10}, {"Concepto", q("Cheque 123")}, {"Importe", importe}, {"PAGADO", false}});
    }
    OrdenDePago orden(double ref, double monto)
    {
        OrdenDePago o;
        o.fecha = Dia;
        o.proveedor = 101;
        o.nombreProveedor = q("Proveedor de prueba");
        o.facturas = {{ref, q("Consorcio de prueba"), QDate(2026, 5, 1), q("F 1"), q("Reparación"), Dinero::ADiezmilesimos(300)}};
        o.medios = {{q("EFECTIVO"), Dia, {}, {}, Dinero::ADiezmilesimos(monto), {}, -1}};
        return o;
    }
    // A new voucher of supplier 101 for `importe`, as the voucher window hands it over.
    DatosDeComprobante comprobante(double importe)
    {
        DatosDeComprobante d;
        d.proveedor = 101;
        d.edificio = 5;
        d.rubro = 10;
        d.columna = 1;
        d.fecha = Dia;
        d.comprobante = q("F");
        d.importe = importe;
        return d;
    }
    // Every row an operation that moves money may write or change, to compare before and after.
    QString todo()
    {
        QString filas;
        for (const char *tabla : {"Movimientos", "CtaProveedores", "Diferidos", "OPago", "OPagoD2", "Gastos"})
            filas += QString::number(contar(tabla, q("1 = 1"))) + q("/");
        return filas
               + FilasDeConsulta(*dm.Gastos->database(), "%.2f %d", q("SELECT SALDO, PAGADO FROM Gastos ORDER BY REF"))
               + FilasDeConsulta(*dm.Gastos->database(), "%d", q("SELECT COBRADO FROM Caja ORDER BY REF"))
               + FilasDeConsulta(*dm.Gastos->database(), "%d %.2f", q("SELECT PAGADO, Importe FROM Diferidos ORDER BY NroOp"))
               + FilasDeConsulta(*dm.Gastos->database(), "%.2f %.2f", q("SELECT DEBE, HABER FROM CtaProveedores ORDER BY NROOP"));
    }

    double ref = 0; // the invoice an order pays
};

} // namespace

// An amount of nothing, of less than a ten-thousandth, below zero or past the books' range moves no
// money in any operation that moves it: each one refuses it with the same words before it writes
// anything.
TEST_F(ImportesQueMueven, CadaOperacionQueMueveDineroRechazaCeroONegativoSinEscribirNada)
{
    const struct {
        const char *operacion;
        std::function<void(double)> preparar; // leaves the tables on the row the operation acts on
        std::function<void(double)> hacer;
        bool fueraDeRango = true; // false where the amount stands in a row no column lets hold it
    } operaciones[] = {
        {"depósito de un cheque en cartera", [&](double) { cheque(); },
         [&](double m) { DepositarCheque(dm, {1001, 1, q("41"), Dia, q("Depósito"), m}, {q("10"), q("10"), q("10")}, QTime(10, 0)); }},
        {"operación financiera (transferencia entre cuentas)", [](double) {},
         [&](double m) { RegistrarOperacionFinanciera(dm, {5, 1001, 5, 0, q("Transferencia"), m}, Momento); }},
        {"pago de un comprobante en efectivo", [&](double) { factura(300); },
         [&](double m) { PagarComprobante(dm, m, Dia, Dia); }},
        {"pago de un comprobante con cheque", [&](double) { factura(300); },
         [&](double m) { PagarConCheque(dm, {m, Dia, q("777"), Banco}, Dia); }},
        {"pago de un comprobante con cheque diferido", [&](double) { factura(300); },
         [&](double m) { PagarConCheque(dm, {m, Dia.addDays(30), q("778"), Banco}, Dia); }},
        {"pago de un comprobante por transferencia", [&](double) { factura(300); },
         [&](double m) { PagarConDepositoOTransferencia(dm, {m, Dia, true, q("CBU 123"), Banco}); }},
        {"pago de un comprobante por depósito", [&](double) { factura(300); },
         [&](double m) { PagarConDepositoOTransferencia(dm, {m, Dia, false, q("Sucursal 9"), Banco}); }},
        {"orden de pago", [&](double) { ref = factura(300); }, [&](double m) { EmitirOrdenDePago(dm, orden(ref, m)); }},
        {"cheque diferido registrado como pagado", [&](double m) { diferido(m); },
         [&](double) { RegistrarComoPagado(dm, Momento); }, false},
        {"nota de crédito del proveedor", [](double) {},
         [&](double m) { IngresarNota(dm, 101, {5, Dia, q("Nota"), m}, true); }},
        {"nota de débito del proveedor", [](double) {},
         [&](double m) { IngresarNota(dm, 101, {5, Dia, q("Nota"), m}, false); }},
        {"anticipo a proveedor", [](double) {},
         [&](double m) { IngresarAnticipo(dm, 101, q("Proveedor de prueba"), {5, Dia, q("Anticipo"), m}, 0, 10); }},
        {"corrección de un movimiento del proveedor", [&](double) { IngresarNota(dm, 101, {5, Dia, q("Nota"), 200}, true); },
         [&](double m) { ModificarFila(dm, {5, Dia, q("Nota corregida"), m}); }},
        {"venta de divisas", [&](double) { divisa(); },
         [&](double m) { VenderDivisa(dm, m, q("10"), Momento); }},
        {"comprobante de gastos nuevo", [&](double) { ASSERT_TRUE(dm.Gastos->append()); },
         [&](double m) { GrabarComprobante(dm, comprobante(m), true); }},
        {"nuevo importe de un comprobante pagado", [&](double) { ref = factura(300); },
         [&](double m) { ModificarImporteComprobante(dm, m); }},
    };
    // Past the books' range (a pasted 1e15) it is no amount either, told as such.
    const QList<std::pair<double, QString>> montos{{0.0, q("El importe debe ser mayor que cero.")},
                                                   {0.00004, q("El importe debe ser mayor que cero.")},
                                                   {-250.0, q("El importe debe ser mayor que cero.")},
                                                   {1e10, q("El importe no puede pasar de 999,999,999.99.")}};
    for (const auto &o : operaciones)
        for (const auto &[monto, mensaje] : montos) {
            if (monto > 1 && !o.fueraDeRango)
                continue;
            o.preparar(monto);
            const QString antes = todo();
            try {
                o.hacer(monto);
                ADD_FAILURE() << o.operacion << " " << monto << ": hecha";
            } catch (const FallaDePlanilla &falla) {
                EXPECT_EQ(falla.mensaje, mensaje) << o.operacion << " " << monto;
            }
            EXPECT_EQ(todo(), antes) << o.operacion << " " << monto;
            dm.Gastos->cancel();
        }
}
