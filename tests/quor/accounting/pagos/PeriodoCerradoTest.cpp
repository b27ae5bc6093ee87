#include "platform/db/storage/Database.h"
#include "platform/sys/Clock.h"
#include "quor/accounting/contable/OperacionesContables.h"
#include "quor/accounting/pagos/PagosConBanco.h"
#include "quor/accounting/proveedores/CuentaDeProveedor.h"
#include "quor/liquidation/gastos/ComprobantesDeGastos.h"
#include "quor/liquidation/gastos/PagosDeComprobantes.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"
#include "tests/quor/accounting/pagos/PagoDePrueba.h"
#include "tests/support/FilasDeConsulta.h"

#include <functional>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// A voucher of 1,000.00 paid by transfer from account 1001 (its expense and its extraction),
// whose period "Enero 2026" of building 5 was then closed.
class PeriodoCerrado : public PagoDePrueba
{
protected:
    void SetUp() override
    {
        AgregarFila(dm.Rubros, {{"CODIGO", 30}, {"DESCRIPCION", q("LIMPIEZA")}});
        dm.Gastos->setIndexName(QString());
        ASSERT_TRUE(dm.Gastos->append());
        GrabarComprobante(dm, datos(10), true);
        ref = Importe(*dm.Gastos, "REF");
        PagarConDepositoOTransferencia(dm, {1000, QDate(2026, 5, 20), true, q("CBU 123"), {q("1001: Banco Nación"), 1001, 5, {}}});
        ASSERT_TRUE(dm.Database1->execute(q("UPDATE Periodos SET Cierre = ? WHERE Edificio = 5 AND Periodo = 1"),
                                          {QDate(2026, 5, 31)}));
        cerrar(true);
        ASSERT_TRUE(dm.Gastos->findKey({ref}));
    }
    // The period's movements closed, as its closing leaves them, or open again.
    void cerrar(bool cerrados)
    {
        ASSERT_TRUE(dm.Database1->execute(cerrados ? q("UPDATE Movimientos SET Cerrada = 1") : q("UPDATE Movimientos SET Cerrada = 0")));
    }
    // The voucher as the voucher window hands it over, charged to `rubro`.
    DatosDeComprobante datos(int rubro) const
    {
        DatosDeComprobante d;
        d.proveedor = 101;
        d.edificio = 5;
        d.rubro = rubro;
        d.columna = 1;
        d.fecha = QDate(2026, 5, 2);
        d.comprobante = q("F");
        d.numero = 123;
        d.importe = 1000;
        return d;
    }
    // Every row a payment's writers keep, to compare before and after.
    std::string libros()
    {
        db::Database &base = *dm.Database1;
        const QStringList partes{
            FilasDeConsulta(base, "%d %d %d %.2f %.2f %d %d",
                            q("SELECT NroOp, Edificio, Cuenta, Debe, Haber, Subcuenta, Cerrada FROM Movimientos ORDER BY NroOp")),
            FilasDeConsulta(base, "%d %.2f %.2f %.2f", q("SELECT NROOP, DEBE, HABER, SALDO FROM CtaProveedores ORDER BY NROOP")),
            FilasDeConsulta(base, "%.2f %.2f %d %d", q("SELECT IMPORTE, SALDO, PAGADO, RUBRO FROM Gastos")),
            FilasDeConsulta(base, "%d %d", q("SELECT GASTO, MOVIMIENTO FROM RegistroDePagos ORDER BY MOVIMIENTO"))};
        return partes.join(q(" | ")).toStdString();
    }

    const sys::Clock::Override hoy{QDate(2026, 6, 2)};
    double ref = 0;
};

} // namespace

// Every operation that changes or deletes a payment's movements (the voucher window's "Borrar",
// "Modificar Importe" and "Aceptar" of an edit, the supplier account's "Borrar", "Borrar" in
// "Ingresar movimientos") meets the ledger's one rule and writes nothing: the closed
// period is named, and the way to correct it.
TEST_F(PeriodoCerrado, NingunaOperacionCambiaNiBorraLosMovimientosDeUnPeriodoCerrado)
{
    const auto enLaCuentaDelProveedor = [this](double nroOp) {
        FiltrarCuentaDeProveedor(dm, 101);
        EXPECT_TRUE(dm.CtaProveedores->findKey({101, nroOp}));
    };
    const struct {
        const char *operacion;
        std::function<void()> hacer;
        const char *negativa;
    } operaciones[] = {
        {"borrar el comprobante", [this] { BorrarComprobante(dm); }, "no se lo puede borrar"},
        {"modificar su importe", [this] { ModificarImporteComprobante(dm, 1200); }, "no se lo puede modificar"},
        {"cambiarle el rubro",
         [this] {
             ASSERT_TRUE(dm.Gastos->edit());
             GrabarComprobante(dm, datos(30), false);
         },
         "no se lo puede modificar"},
        // Told while the period was open, carried out once another workstation closed it.
        {"borrar el pago en la cuenta del proveedor",
         [&] {
             cerrar(false);
             enLaCuentaDelProveedor(2);
             const PlanDeBorrado plan = PlanearBorrado(dm);
             cerrar(true);
             Borrar(dm, plan);
         },
         "que fue cerrado y no se puede borrar"},
        {"borrar el gasto del pago en el libro",
         [this] {
             ASSERT_TRUE(dm.Movimientos->findKey({1}));
             db::Error error;
             QString aviso;
             if (!BorrarMovimientoYSuPago(dm, error, aviso))
                 throw FallaDePlanilla{error.message};
         },
         "no se lo puede borrar"},
    };
    const std::string antes = libros();
    for (const auto &o : operaciones) {
        SCOPED_TRACE(o.operacion);
        try {
            o.hacer();
            ADD_FAILURE() << "no se rechazó";
        } catch (const FallaDePlanilla &falla) {
            EXPECT_TRUE(falla.mensaje.contains(q(o.negativa))) << falla.mensaje.toStdString();
            if (falla.mensaje.startsWith(q("El movimiento")))
                EXPECT_TRUE(falla.mensaje.contains(q("del período \"Enero 2026\" del edificio \"Consorcio de prueba\", que ya fue "
                                                     "cerrado")))
                    << falla.mensaje.toStdString();
        }
        dm.Gastos->cancel();
        EXPECT_EQ(libros(), antes);
        ASSERT_TRUE(dm.Gastos->findKey({ref}));
    }
}
