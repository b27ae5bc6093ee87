#include "platform/ui/ScriptedAnswers.h"
#include "platform/db/Table.h"
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "quor/foundation/datos/TDM1.h"
#include "tests/TestEngine.h"
#include "tests/quor/AperturaPorNombre.h"
#include "tests/support/TextosCortadosEnVentana.h"
#include "tests/support/muestra/CarpetaDeMuestra.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTest>

#include <functional>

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

// The account of the supplier the account window shows first: more invoices of building
// `edificio` than the grid shows, each of a concept as long as the account keeps it and over a
// million, the balance running to tens of millions.
void CuentaDeUnProveedorConImportesGrandes(TDM1 &dm, int edificio)
{
    dm.Proveedores->setIndexName(QStringLiteral("ByNombre"));
    ASSERT_TRUE(dm.Proveedores->first());
    const double proveedor = dm.Proveedores->fieldByName(QStringLiteral("COD"))->asFloat();
    double saldo = 0;
    for (int i = 1; i <= 40; ++i) {
        saldo -= 1187654.32;
        ASSERT_TRUE(dm.CtaProveedores->append());
        for (const auto &[campo, valor] : std::initializer_list<std::pair<const char *, QVariant>>{
                 {"PROVEEDOR", proveedor}, {"NROOP", 1000 + i}, {"EDIFICIO", edificio}, {"FECHA", sys::Clock::today()},
                 {"CONCEPTO", QStringLiteral("F%1 Reparación integral de ascensores y bombas").arg(47120 + i)},
                 {"DEBE", 1187654.32}, {"SALDO", saldo}})
            ASSERT_TRUE(dm.CtaProveedores->fieldByName(QString::fromLatin1(campo))->setValue(valor)) << campo;
        ASSERT_TRUE(dm.CtaProveedores->post());
    }
}

// What `mirar` finds in every window opened by its name, one after another, with Quor over the
// sample folder holding building 99, whose name is as long as the buildings' table keeps it, and the
// rows `filas` adds.
QStringList LoQueSeVeEnCadaVentana(const std::function<void()> &filas, const std::function<QStringList(QWidget &)> &mirar)
{
    const ui::ScriptedAnswers respuestas;
    QuorSobreLaMuestra quor;
    if (!quor.arrancar()) {
        ADD_FAILURE() << "Quor no arrancó sobre la carpeta de muestra.";
        return {};
    }
    AgregarEdificioDeMuestra(*DM1, 99, QStringLiteral("Consorcio Avenida Rivadavia 4850 Torre Norte y Sur"), 1);
    filas();
    QStringList visto;
    for (const QString &ventana : VentanasPorSuNombre())
        RecorrerPorSuNombre(ventana, quor.antes(), [&](QWidget &w) { visto << mirar(w); });
    return visto;
}

// Every list of every window opened by its name over the sample folder, with a building whose name
// is as long as the table keeps it (grids, tables, trees), and every combo box shows each text on
// screen whole, and so does every print those windows
// preview: a name is never shortened with "…" or cut at the edge of its column or box.
TEST(TextosALaVista, NingunaListaNiImpresionDeLasVentanasCortaUnTexto)
{
    if (TestEngine::onServer())
        GTEST_SKIP() << "the program opens its own sample folder, the same on either engine";
    const QStringList cortados = LoQueSeVeEnCadaVentana([] { AmountsOfAYear(*DM1, 99); }, TextosCortadosEnVentana);
    EXPECT_TRUE(cortados.isEmpty()) << cortados.join(u'\n').toStdString();
}

// The amount columns of the grids of `w` that lie, whole or in part, beyond their grid's viewport:
// a balance the user would have to scroll sideways to read, as "TFormX DBGrid1 Saldo".
QStringList ImportesFueraDeLaVista(const QWidget &w)
{
    QStringList fuera;
    for (const ui::DBGrid *grilla : w.findChildren<ui::DBGrid *>()) {
        if (!grilla->isVisible() || grilla->rowCountShown() == 0)
            continue;
        const QAbstractItemModel &modelo = *grilla->model();
        for (int c = 0; c < modelo.columnCount(); ++c) {
            static const QRegularExpression kImporte(QStringLiteral("^-?[0-9,]+\\.[0-9]{2}$"));
            const bool importe = kImporte.match(grilla->cellText(0, c)).hasMatch();
            const int desde = grilla->columnViewportPosition(c);
            if (importe && !grilla->isColumnHidden(c)
                && (desde < 0 || desde + grilla->columnWidth(c) > grilla->viewport()->width()))
                fuera << QStringLiteral("%1 %2 %3").arg(QString::fromLatin1(w.metaObject()->className()), grilla->objectName(),
                                                         modelo.headerData(c, Qt::Horizontal).toString());
        }
    }
    return fuera;
}

// As ImportesFueraDeLaVista, once the grids have fitted their columns to the window's size.
QStringList ImportesFueraDeLaVistaAlAbrirse(QWidget &w)
{
    QTest::qWaitFor([&w] { return ImportesFueraDeLaVista(w).isEmpty(); }, 10000);
    return ImportesFueraDeLaVista(w);
}

// Every window opened by its name over the sample folder shows each amount column of its grids in
// view as it opens at 1366x768, with names of buildings and concepts as long as the tables keep
// them, amounts over a million and more rows than the grid shows: a supplier's "Saldo" is never
// left beyond the window's edge.
TEST(TextosALaVista, NingunaGrillaDejaUnImporteFueraDeLaVista)
{
    if (TestEngine::onServer())
        GTEST_SKIP() << "the program opens its own sample folder, the same on either engine";
    const QStringList fuera = LoQueSeVeEnCadaVentana([] { CuentaDeUnProveedorConImportesGrandes(*DM1, 99); },
                                                       ImportesFueraDeLaVistaAlAbrirse);
    EXPECT_TRUE(fuera.isEmpty()) << fuera.join(u'\n').toStdString();
}

} // namespace
