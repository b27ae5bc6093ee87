#include "platform/ui/ScriptedAnswers.h"
#include "platform/db/Table.h"
#include "platform/sys/Clock.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"
#include "tests/support/TextosCortadosEnVentana.h"
#include "tests/support/muestra/CarpetaDeMuestra.h"

#include <gtest/gtest.h>

namespace {

// Six-figure amounts of building `edificio`, each where a window lists it: a cheque in the
// portfolio, a supplier's invoice on account, a ledger movement of the building's open period.
void AmountsOfAYear(TDM1 &dm, int edificio)
{
    const auto fila = [](db::Table *tabla, std::initializer_list<std::pair<const char *, QVariant>> campos) {
        ASSERT_TRUE(tabla->append());
        for (const auto &[campo, valor] : campos)
            ASSERT_TRUE(tabla->fieldByName(QString::fromLatin1(campo))->setValue(valor)) << campo;
        ASSERT_TRUE(tabla->post()) << tabla->lastError().message.toStdString();
    };
    const QDate hoy = sys::Clock::today();
    fila(dm.Caja, {{"EDIFICIO", edificio}, {"CUENTA", 0}, {"FECHA", hoy}, {"COD", 99001}, {"NOMBRE", QStringLiteral("Propietario 1")},
                   {"CONCEPTO", QStringLiteral("Recibo 1 - Propietario 1")}, {"MONTO_IN", 598123.45}, {"CHEQUE", true},
                   {"NUMERO", QStringLiteral("00045999")}, {"BANCO", QStringLiteral("Banco de la Provincia de Buenos Aires")},
                   {"FECHA_CH", hoy}, {"COBRADO", false}, {"EXPENSA", 598123.45}});
    fila(dm.Movimientos, {{"Edificio", edificio}, {"Cuenta", 0}, {"Periodo", 1}, {"Fecha", hoy},
                          {"Detalle", QStringLiteral("Obra de fachada y balcones")}, {"Debe", 598123.45}});
    for (const auto &[subcuenta, total] : {std::pair{1, -598123.45}, {3, -598123.45}})
        fila(dm.Resumen, {{"Edificio", edificio}, {"Periodo", 1}, {"Fecha", hoy}, {"Cuenta", 0}, {"Subcuenta", subcuenta},
                          {"Detalle", QStringLiteral("Total Consorcio Avenida Rivadavia 4850 Torre Norte")}, {"Debe", -total},
                          {"Total", total}});
    // The supplier the account window shows first.
    dm.Proveedores->setIndexName(QStringLiteral("ByNombre"));
    ASSERT_TRUE(dm.Proveedores->first());
    const double proveedor = dm.Proveedores->fieldByName(QStringLiteral("COD"))->asFloat();
    fila(dm.CtaProveedores, {{"PROVEEDOR", proveedor}, {"NROOP", 99}, {"EDIFICIO", edificio}, {"FECHA", hoy},
                             {"CONCEPTO", QStringLiteral("F4712 (Consorcio Avenida Rivadavia 4850 Torre Norte y Sur: Expensas)")},
                             {"DEBE", 598123.45}, {"SALDO", -598123.45}});
}

// Every list of every window opened by its name over the sample folder, with a building whose name
// is as long as the table keeps it (grids, tables, trees), and every combo box shows each text on
// screen whole, and so does every print those windows
// preview: a name is never shortened with "…" or cut at the edge of its column or box.
TEST(TextosALaVista, NingunaListaNiImpresionDeLasVentanasCortaUnTexto)
{
    if (TestEngine::onServer())
        GTEST_SKIP() << "the program opens its own sample folder, the same on either engine";
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor;
    ASSERT_TRUE(quor.arrancar());
    // A building whose name is as long as the buildings' table keeps it.
    AgregarEdificioDeMuestra(*DM1, 99, QStringLiteral("Consorcio Avenida Rivadavia 4850 Torre Norte y Sur"), 1);
    AmountsOfAYear(*DM1, 99);
    QStringList cortados;
    for (const QString &ventana : VentanasPorSuNombre())
        RecorrerPorSuNombre(ventana, quor.antes(), [&cortados](QWidget &w) { cortados << TextosCortadosEnVentana(w); });
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
}

} // namespace
