/*
 * Drives the dialogs around an expense voucher against the fixture's tables: the list, the detail
 * view and the two charge dialogs. Each test first books its rows, through the fixture's helpers
 * or straight into the tables, then shows the form and compares its widgets with literal text. The
 * tables are shared with the forms through dm, so the records appended or found before show()
 * decide what appears. Tests that expect today's date override the clock first.
 */
#include "platform/sys/Clock.h"
#include "platform/ui/DBGrid.h"
#include "quor/liquidation/gastos/PagosDeComprobantes.h"
#include "quor/liquidation/novedades/TFormAddGasto.h"
#include "quor/liquidation/novedades/TFormAddGasto2.h"
#include "quor/liquidation/novedades/TFormDetallesGastos.h"
#include "quor/liquidation/novedades/TFormNovedadesList.h"
#include "tests/quor/liquidation/novedades/VentanaDeComprobantes.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

// The literals hold accented letters, so they are decoded as UTF-8 explicitly and compare equal to
// what the forms show.
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

using DialogosDeGastos = VentanaDeComprobantes;

// Finds a column by its caption, so the checks do not depend on the column order. With a repeated
// caption the first one wins.
int Columna(const ui::DBGrid *grilla, const char *titulo)
{
    for (int c = 0; c < grilla->model()->columnCount(); ++c)
        if (grilla->model()->headerData(c, Qt::Horizontal).toString() == q(titulo))
            return c;
    // A missing caption gives -1, which is no valid column: check it before using it as an index,
    // as the loop over the expected texts does.
    return -1;
}

} // namespace

TEST_F(DialogosDeGastos, LaListaMuestraCadaComprobanteEnteroYResaltaLoBuscado)
{
    {
        // Both vouchers are entered as of 10 March 2026. That gives the expected date 10/03/2026
        // and the first due date 09/04/2026, thirty days later.
        const sys::Clock::Override hoy(QDate(2026, 3, 10));
        agregar(1234567.5, 1234);
        agregar(80, 77, 102);
    }
    FormNovedadesList = new TFormNovedadesList(ventana);
    TFormNovedadesList *lista = FormNovedadesList;
    lista->show();
    ui::DBGrid *grilla = lista->DBGrid1;
    ASSERT_NE(grilla, nullptr);
    ASSERT_EQ(grilla->rowCountShown(), 2);
    // Row 0 is the first voucher entered. Its 1234567.5 must read "1,234,567.50", and the balance
    // equals the amount because nothing was paid.
    const std::pair<const char *, const char *> esperado[] = {
        {"Ref.#", "1"}, {"Edificio", "Consorcio de prueba"}, {"Cuenta", "Expensas comunes"},
        {"Proveedor", "Proveedor de prueba"}, {"Rubro", "MANTENIMIENTO"}, {"Fecha", "10/03/2026"}, {"T", "F"},
        {"Comprobante", "1234"}, {"Importe", "1,234,567.50"}, {"Saldo", "1,234,567.50"}, {"Columna", "1"},
        {"1er.Vencimiento", "09/04/2026"}, {"Descripción", "Reparación de bomba"}};
    for (const auto &[titulo, texto] : esperado) {
        const int c = Columna(grilla, titulo);
        ASSERT_GE(c, 0) << titulo;
        EXPECT_EQ(grilla->cellText(0, c), q(texto)) << titulo;
        // Nothing the user reads is cut off.
        EXPECT_LE(grilla->fontMetrics().horizontalAdvance(grilla->cellText(0, c)) + 8, grilla->columnWidth(c)) << titulo;
    }
    EXPECT_EQ(grilla->cellText(1, Columna(grilla, "Proveedor")), q("Gasista Pérez"));

    // "Resaltar": the cells that hold the text are painted on yellow, the others are not.
    lista->EditResaltar->setText(q("Gasista"));
    lista->BtnResaltar->click();
    EXPECT_EQ(lista->Resaltado(), q("Gasista"));
    const QImage imagen = grilla->viewport()->grab().toImage();
    // Samples one pixel two points inside the right edge at mid height, away from where the text
    // starts, to read the background and not a letter.
    const auto fondo = [&](int fila, int columna) {
        const QRect celda = grilla->visualRect(grilla->model()->index(fila, columna));
        return imagen.pixelColor(celda.right() - 2, celda.center().y());
    };
    const int proveedor = Columna(grilla, "Proveedor");
    EXPECT_EQ(fondo(1, proveedor), QColor(Qt::yellow));
    EXPECT_NE(fondo(0, proveedor), QColor(Qt::yellow));
    // Same row as the match but another column: the highlight belongs to the cell, not to the
    // whole row.
    EXPECT_NE(fondo(1, Columna(grilla, "Rubro")), QColor(Qt::yellow));
    lista->close();
}

TEST_F(DialogosDeGastos, ElDetalleMuestraElComprobanteActual)
{
    const sys::Clock::Override hoy(QDate(2026, 3, 10));
    agregar(1000, 1234);
    // Paying the whole 1000 leaves the balance at 0.00 and the paid box ticked. The payment is
    // dated 12 March, yet FECHA_PAG is expected to show 10 March, the overridden today.
    PagarComprobante(dm, 1000, QDate(2026, 3, 12));
    TFormDetallesGastos detalle(ventana);
    detalle.show();
    const std::pair<const char *, const char *> esperado[] = {
        {"REF", "1"}, {"NombreProve", "Proveedor de prueba"}, {"EdificioName", "Consorcio de prueba"},
        {"CuentaName", "Expensas comunes"}, {"RubroName", "MANTENIMIENTO"}, {"PV", "0003"}, {"NUMERO", "1234"},
        {"FECHA", "10/03/2026"}, {"IMPORTE", "1,000.00"}, {"SALDO", "0.00"}, {"FECHA_PAG", "10/03/2026"},
        {"DESC1", "Reparación de bomba"}, {"VENCIMIEN2", ""}};
    // Texto() is asked by field name. VENCIMIEN2 is in the list to check that a date without a
    // value shows as empty text.
    for (const auto &[campo, texto] : esperado)
        EXPECT_EQ(detalle.Texto(q(campo)), q(texto)) << campo;
    EXPECT_TRUE(detalle.CheckPagada->isChecked());
    EXPECT_FALSE(detalle.CheckLiquidada->isChecked());
}

TEST_F(DialogosDeGastos, ElGastoParticularProponeElUltimoRubroYDevuelveElElegido)
{
    // Rubro 40 is the last one added, and the dialog must propose it the first time it is shown.
    ASSERT_TRUE(dm.Rubros->append());
    dm.Rubros->fieldByName(q("CODIGO"))->setValue(40);
    dm.Rubros->fieldByName(q("DESCRIPCION"))->setValue(q("REINTEGROS"));
    ASSERT_TRUE(dm.Rubros->post());
    // The dialog takes building and owner from the current records, so both tables are positioned
    // before it is shown.
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    ASSERT_TRUE(dm.Propietarios->findKey({5002}));

    TFormAddGasto gasto(ventana);
    gasto.show();
    EXPECT_EQ(gasto.LabelEdificio->text(), q("Consorcio de prueba"));
    EXPECT_EQ(gasto.LabelPropietario->text(), q("Propietario 2"));
    EXPECT_EQ(gasto.CBRubro->currentText(), q("REINTEGROS"));
    gasto.EditConcepto->setText(q("Vidrio roto"));
    gasto.EditMonto->setValue(120); // a charge is of some amount
    gasto.CBRubro->setCurrentIndex(gasto.CBRubro->findText(q("LIMPIEZA")));
    gasto.BtnAceptar->click();
    EXPECT_EQ(gasto.result(), QDialog::Accepted);
    // The choice comes back twice: as the code, 30 for LIMPIEZA, and as the caption that the next
    // showing proposes.
    EXPECT_EQ(gasto.RubroElegido, 30);
    EXPECT_EQ(gasto.UltimoRubro, q("LIMPIEZA"));
    // Shown again for a new charge: the last rubro, and the concept empty.
    gasto.show();
    EXPECT_EQ(gasto.CBRubro->currentText(), q("LIMPIEZA"));
    EXPECT_TRUE(gasto.EditConcepto->text().isEmpty());
    gasto.BtnCancelar->click();
    EXPECT_EQ(gasto.result(), QDialog::Rejected);

    // Changing an owner's charge shows the entry's own values.
    ASSERT_TRUE(dm.CtaCte->append());
    for (const auto &[campo, v] : {std::pair<const char *, QVariant>{"FECHA", QDate(2026, 2, 3)}, {"RUBRO", 10},
                                   {"GASTOS_DES", q("Llave")}, {"GASTOS_D", 45.5}})
        dm.CtaCte->fieldByName(q(campo))->setValue(v);
    ASSERT_TRUE(dm.CtaCte->post());
    // Set before show(), which fills the edits: with it they take the current CtaCte entry,
    // whereas the earlier showing for a new charge left the concept empty.
    gasto.Modificar = true;
    gasto.show();
    EXPECT_EQ(gasto.DatePicker1->date(), QDate(2026, 2, 3));
    EXPECT_EQ(gasto.CBRubro->currentText(), q("MANTENIMIENTO"));
    EXPECT_EQ(gasto.EditConcepto->text(), q("Llave"));
    EXPECT_DOUBLE_EQ(gasto.EditMonto->value(), 45.5);
    gasto.close();
}

TEST_F(DialogosDeGastos, ElGastoParticularDeUnMovimientoMuestraSuEdificio)
{
    // Only the movement names building 5 here. Edificios is not positioned by the test, so the
    // label must follow the movement's own field.
    ASSERT_TRUE(dm.Movimientos->append());
    dm.Movimientos->fieldByName(q("Edificio"))->setValue(5);
    ASSERT_TRUE(dm.Movimientos->post());
    TFormAddGasto2 gasto(ventana);
    gasto.CBPropietarios->addItems({q("Propietario 1"), q("Propietario 2")});
    gasto.show();
    EXPECT_EQ(gasto.LabelEdificio->text(), q("Consorcio de prueba"));
    EXPECT_EQ(gasto.windowTitle(), q("Gastos"));
    gasto.EditMonto->setValue(80); // a charge is of some amount
    gasto.BtnAceptar->click();
    EXPECT_EQ(gasto.result(), QDialog::Accepted);
}
