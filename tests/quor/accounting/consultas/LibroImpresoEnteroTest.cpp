#include "LibroDePrueba.h"

#include "quor/accounting/VentanasContables.h"
#include "quor/accounting/consultas/TFormReportConta1.h"
#include "quor/accounting/consultas/TFormReportConta2.h"
#include "quor/foundation/principal/ComandosMain.h"
#include "quor/foundation/principal/TFormMain.h"
#include "tests/RutasDePrueba.h"
#include "tests/quor/accounting/proveedores/ListadoEntero.h"
#include "tests/support/TextosEnteros.h"

#include <QAction>
#include <QCalendarWidget>
#include <QDir>
#include <QFile>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

// A day of large, long-named movements, as a real office books them: a transfer under
// "OPERACIONES FINANCIERAS", collections of more than a million and a deposit in the bank.
class LibroLargo : public LibroDePrueba
{
protected:
    void SetUp() override
    {
        LibroDePrueba::SetUp();
        agregar(*dm().Rubros, {{"CODIGO", 30}, {"DESCRIPCION", q("OPERACIONES FINANCIERAS")}});
        agregar(*dm().Rubros, {{"CODIGO", 31}, {"DESCRIPCION", q("SUELDOS Y CARGAS SOCIALES")}});
        movimiento(dia, q("Transferencia a banco"), 1234567.89, 0, {{"Subcuenta", 30}});
        movimiento(dia, q("Cobro de expensas de la unidad funcional 12"), 0, 9876543.21);
        movimiento(dia, q("Sueldo del encargado"), 456789.12, 0, {{"Subcuenta", 31}});
        movimiento(dia, q("Deposito en banco"), 0, 1234567.89, {{"Cuenta", 1000}, {"Subcuenta", 30}});
        dm().Movimientos->setFilter(q("(Fecha = '04/03/2026')"));
        dm().Movimientos->setFiltered(true);
    }

    const QDate dia{2026, 3, 4};
};

} // namespace

// Both built-in layouts: every rubro, detail and amount whole (a detail as long as a payment
// order's, on as many lines as it takes), every heading apart from the next.
TEST_F(LibroLargo, TheBuiltInLayoutsPrintEveryRubroAndAmountWhole)
{
    movimiento(dia, q("Proveedor de prueba (OP:12) S/F. Nro.0001-00012345 Ch.777 1001: Banco de la Provincia de Buenos Aires"),
               1000, 0);
    const OpcionesDeInforme opciones{q("EDIFICIO CONSORCIO DE PRUEBA"), false};
    TFormReportConta2 plano{opciones};
    EsperarListadoEntero(plano.Paginas(dm()));
    TFormReportConta1 agrupado;
    agrupado.Opciones = opciones;
    EsperarListadoEntero(agrupado.Paginas(dm()));
}

// The daily cash through the office's sample template, as the calendar's command prints it.
TEST_F(LibroLargo, TheDailyCashTemplatePrintsEveryRubroAndAmountWhole)
{
    dm().Movimientos->setFiltered(false);
    InstalarVentanasContables();
    TFormMain principal;
    FormMain = &principal;
    principal.Calendar1->setSelectedDate(dia);
    const QString reportes = carpeta.carpetaPrograma() + q("Reportes/");
    ASSERT_TRUE(QDir().mkpath(reportes));
    ASSERT_TRUE(QFile::copy(CarpetaDeReportes() + q("/CajaDiaria.QR2"), reportes + q("CajaDiaria.QR2")));
    const std::vector<report::Page> paginas =
        PaginasDeLaVista([&principal] { principal.AccionMenu(ComandoMain::CajaDiaria)->trigger(); });
    FormMain = nullptr;
    ASSERT_FALSE(paginas.empty());
    EsperarListadoEntero(paginas);
}

