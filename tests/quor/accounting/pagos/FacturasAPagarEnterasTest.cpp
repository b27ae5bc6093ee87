#include "quor/accounting/pagos/ReporteFacturasAPagar.h"

#include "tests/quor/accounting/pagos/PagoDePrueba.h"
#include "tests/quor/accounting/proveedores/ListadoEntero.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using FacturasAPagarEnteras = PagoDePrueba;

} // namespace

// Invoices of a building, a supplier and a rubro with long names and amounts of millions: every
// name and amount whole, the headings "CUENTA" and "COMPROBANTE" apart.
TEST_F(FacturasAPagarEnteras, EveryNameAndAmountPrintsWholeAndTheHeadingsApart)
{
    carpeta.agregarEdificio(8, q("Consorcio Corrientes 1371 - Torre Norte"), 0);
    AgregarFila(dm.Rubros, {{"CODIGO", 31}, {"DESCRIPCION", q("SUELDOS Y CARGAS SOCIALES")}});
    CambiarFila(dm.Proveedores, {101}, "NOMBRE", q("Compañía de Seguros del Litoral Sociedad Anónima"));
    for (const double saldo : {1234567.89, 98765.43}) {
        factura(saldo, 12345678, QDate(2026, 6, 30), 8);
        CambiarFila(dm.Gastos, {dm.Gastos->fieldByName(q("REF"))->value()}, "RUBRO", 31);
        CambiarFila(dm.Gastos, {dm.Gastos->fieldByName(q("REF"))->value()}, "PV", 1234);
    }
    dm.Gastos->first();
    const std::vector<report::Page> paginas = PaginasFacturasAPagar(*dm.Gastos, q("Administración de Consorcios del Centro"));
    const QStringList textos = TextosDelListado(paginas);
    EXPECT_TRUE(textos.contains(q("SUELDOS Y CARGAS SOCIALES"))) << textos.join(u'|').toStdString();
    EXPECT_TRUE(textos.contains(q("1234567.89"))) << textos.join(u'|').toStdString();
    EsperarListadoEntero(paginas);
}
