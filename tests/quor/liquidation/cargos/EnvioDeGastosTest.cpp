/*
 * Copies marked vouchers into the lines of the current sheet and checks where each lands, which
 * column takes the amount, which titles and subtotals are added and how the detail reads. The
 * fixture appends vouchers, filters them to the pending ones of building 5 and account 0, runs the
 * copy and collects its notices. Results are read either as a list of lines per rubro or as one
 * column of one line. Item numbers carry the order: 0 for a title, 99999 for a subtotal and the
 * vouchers between them.
 */
#include "quor/liquidation/cargos/EnvioDeGastos.h"
#include "tests/quor/liquidation/PlanillaDePrueba.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Building 5 whose voucher columns are 1 and 4 (column 2 has no description, column 3 is fixed),
// with sheet 1 current.
class EnvioDeGastos : public PlanillaDePrueba
{
protected:
    EnvioDeGastos()
    {
        EXPECT_TRUE(dm.Edificios->edit());
        for (const auto &[campo, valor] : {std::pair{"COL_DESC1", "Ordinarias"}, {"COL_DESC3", "Cochera"}, {"COL_DESC4", "Fondo"}})
            dm.Edificios->fieldByName(q(campo))->setValue(q(valor));
        EXPECT_TRUE(dm.Edificios->post());
        hoja(1);
    }

    // Each voucher is marked and belongs to sub-account 7 and supplier 101 unless `mas` says
    // otherwise, because `mas` is set last. The texts fill DESC1, DESC2 and so on.
    void gasto(int rubro, double importe, int columna, const QStringList &textos = {q("Abono")}, const Valores &mas = {})
    {
        Valores v{{q("EDIFICIO"), 5}, {q("CUENTA"), 0}, {q("RUBRO"), rubro}, {q("SUBCUENTA"), 7}, {q("IMPORTE"), importe},
                  {q("COLUMNA"), columna}, {q("MARCADO"), true}, {q("PROVEEDOR"), 101}};
        for (int i = 0; i < textos.size(); ++i)
            v << std::pair{q("DESC%1").arg(i + 1), QVariant(textos.at(i))};
        Agregar(dm.Gastos, v + mas);
    }

    // The filter is set on every call and stays on dm.Gastos afterwards, so a test that wants to
    // see all vouchers must take it off.
    int enviar(const OpcionesDeEnvio &opciones = {})
    {
        EXPECT_TRUE(dm.Gastos->setFilter(q("(Edificio = 5) and (Cuenta = 0) and not Liquidado")));
        EXPECT_TRUE(dm.Gastos->setFiltered(true));
        return EnviarGastos(dm, opciones, [this](const QString &m) { avisos << m; });
    }

    // (item, detail, ref) of every line of rubro `rubro` of sheet 1, in order.
    QList<std::tuple<double, QString, double>> lineas(int rubro)
    {
        QList<std::tuple<double, QString, double>> r;
        // A table object of its own leaves the filter and current row of dm.Planillas untouched.
        db::Table t;
        t.setDatabase(dm.Database1);
        t.setTableName(q("Planillas.DB"));
        t.setFilter(q("Numero = 1 and Rubro = %1").arg(rubro));
        t.setFiltered(true);
        EXPECT_TRUE(t.open());
        for (; !t.eof() && !t.isEmpty(); t.next())
            r << std::tuple{t.fieldByName(q("ITEM"))->asFloat(), t.fieldByName(q("DETALLE"))->asString(),
                            t.fieldByName(q("REF"))->asFloat()};
        return r;
    }

    // The filter is taken off so that the line can be found whatever was on show, and it stays
    // off. The table remains on that line.
    double columna(int rubro, double item, const char *col)
    {
        EXPECT_TRUE(dm.Planillas->setFiltered(false));
        EXPECT_TRUE(dm.Planillas->locate(q("NUMERO;RUBRO;ITEM"), {1, rubro, item}));
        return dm.Planillas->fieldByName(q(col))->asFloat();
    }

    QStringList avisos;
};

TEST_F(EnvioDeGastos, UnComprobanteVaDespuesDelUltimoItemConSusContinuaciones)
{
    linea(1, 2, 0, 0, {{q("TITULO"), true}, {q("DETALLE"), q("MANTENIMIENTO")}});
    linea(1, 2, 5, 1);
    linea(1, 2, 10, 1);
    linea(1, 2, 99999, 0, {{q("SUBTOTAL"), true}});
    // The last item before the subtotal is 10, so the voucher takes 15 and its three further texts
    // take 16, 17 and 18, which keeps them together and ahead of 99999.
    gasto(2, 300, 1, {q("Reparación"), q("bomba"), q("y tablero"), q("de agua")});

    EXPECT_EQ(enviar({.titulos = true, .subtotales = true}), 1);
    const auto r = lineas(2);
    // Four lines were there and four are new: a title and a subtotal that already exist are not
    // added a second time.
    ASSERT_EQ(r.size(), 8);
    EXPECT_EQ(r.at(3), std::tuple(15.0, q("Reparación"), 1.0));
    EXPECT_EQ(r.at(4), std::tuple(16.0, q("bomba"), 1.0));
    EXPECT_EQ(r.at(5), std::tuple(17.0, q("y tablero"), 1.0));
    EXPECT_EQ(r.at(6), std::tuple(18.0, q("de agua"), 1.0));
    EXPECT_EQ(std::get<0>(r.at(7)), 99999);
    EXPECT_EQ(columna(2, 15, "COL1"), 300);
    // Only the first line carries the amount; repeating it on the continuations would multiply it
    // in the sums.
    EXPECT_EQ(columna(2, 16, "COL1"), 0);
    EXPECT_EQ(columna(2, 15, "CUENTA"), 7);
    EXPECT_TRUE(avisos.isEmpty());
}

TEST_F(EnvioDeGastos, ElSegundoComprobanteSigueALaUltimaLineaEscrita)
{
    struct Caso {
        QStringList textosDelPrimero;
        double itemDelSegundo;
    };
    // With one text the first voucher ends at 15 and the second takes 20. With four texts it ends
    // at 18, so the second takes 23: the step of 5 counts from the last line written,
    // continuations included.
    for (const Caso &c : {Caso{{q("Primero")}, 20}, Caso{{q("Primero"), q("a"), q("b"), q("c")}, 23}}) {
        // Emptying both tables makes voucher numbers start at 1 again, so the second voucher is
        // REF 2 in both cases.
        ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM Planillas")));
        ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM Gastos")));
        linea(1, 2, 5, 1);
        linea(1, 2, 10, 1);
        linea(1, 2, 99999, 0, {{q("SUBTOTAL"), true}});
        gasto(2, 10, 1, c.textosDelPrimero);
        gasto(2, 20, 1, {q("Segundo")});
        EXPECT_EQ(enviar(), 2);
        const auto r = lineas(2);
        ASSERT_GE(r.size(), 3);
        // The subtotal is last, so the second voucher is the line just before it.
        EXPECT_EQ(r.at(r.size() - 2), std::tuple(c.itemDelSegundo, q("Segundo"), 2.0));
        EXPECT_EQ(std::get<0>(r.at(2)), 15);
    }
}

TEST_F(EnvioDeGastos, LaColumnaDelComprobanteCuentaEntreLasProrrateadas)
{
    struct Caso {
        int columna;
        const char *llena; // null: no column gets the amount
    };
    // Column 2 has no description and column 3 is fixed, so the first usable column is COL1 and
    // the second COL4. Positions 0 and 3 match none: the line is still written, with no amount in
    // these columns.
    for (const Caso &c : {Caso{1, "COL1"}, Caso{2, "COL4"}, Caso{0, nullptr}, Caso{3, nullptr}}) {
        ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM Planillas")));
        ASSERT_TRUE(dm.Database1->execute(q("DELETE FROM Gastos")));
        gasto(1, 55.5, c.columna);
        ASSERT_EQ(enviar(), 1);
        for (const char *col : {"COL1", "COL2", "COL3", "COL4"})
            EXPECT_EQ(columna(1, 5, col), c.llena && q(col) == q(c.llena) ? 55.5 : 0) << c.columna << col;
    }
}

// Rubro 1 exists and gets a title and a subtotal around its voucher, both with REF 0 because they
// come from no voucher. Rubro 9 does not exist, yet its voucher counts among the two copied.
TEST_F(EnvioDeGastos, TitulosYSubtotalesSeCreanSoloSiSePidenYSiElRubroExiste)
{
    gasto(1, 10, 1);
    gasto(9, 20, 1, {q("Sin rubro")});
    EXPECT_EQ(enviar({.titulos = true, .subtotales = true}), 2);
    const auto r = lineas(1);
    ASSERT_EQ(r.size(), 3);
    EXPECT_EQ(r.at(0), std::tuple(0.0, q("ADMINISTRACION"), 0.0));
    EXPECT_EQ(r.at(1), std::tuple(5.0, q("Abono"), 1.0));
    EXPECT_EQ(r.at(2), std::tuple(99999.0, q("Subtotal:"), 0.0));
    // The voucher of a rubro that does not exist is written alone, and the user is told.
    EXPECT_EQ(lineas(9), (QList{std::tuple(5.0, q("Sin rubro"), 2.0)}));
    EXPECT_EQ(avisos, QStringList{q("Falta el rubro con el código 9.\rIngréselo desde Archivos > Rubros.")});

    // Without the options an empty rubro gets only the voucher's line.
    gasto(2, 30, 1, {q("Solo")});
    // The filter left by the copy is removed so the loop reaches every voucher. Those of other
    // rubros are unmarked, leaving only the new one to be sent.
    dm.Gastos->setFiltered(false);
    for (dm.Gastos->first(); !dm.Gastos->eof(); dm.Gastos->next())
        if (dm.Gastos->fieldByName(q("RUBRO"))->asInteger() != 2) {
            dm.Gastos->edit();
            dm.Gastos->fieldByName(q("MARCADO"))->setValue(false);
            dm.Gastos->post();
        }
    EXPECT_EQ(enviar(), 1);
    // The third voucher starts at item 5 in an empty rubro, with no title or subtotal since
    // neither was asked for.
    EXPECT_EQ(lineas(2), (QList{std::tuple(5.0, q("Solo"), 3.0)}));
}

TEST_F(EnvioDeGastos, SinComprobantesMarcadosNoSeCopiaNada)
{
    // The first voucher is pending but not marked; the second is marked but already liquidated, so
    // the filter hides it. Either condition alone must keep a voucher out.
    gasto(1, 10, 1, {q("Abono")}, {{q("MARCADO"), false}});
    gasto(1, 10, 1, {q("Liquidado")}, {{q("LIQUIDADO"), true}});
    EXPECT_EQ(enviar(), 0);
    EXPECT_TRUE(lineas(1).isEmpty());
    EXPECT_EQ(MensajeDeEnvio(0), q("No se copió ningún gasto en la planilla de gastos."));
    EXPECT_EQ(MensajeDeEnvio(1), q("Se copió un gasto nuevo en la planilla de gastos."));
    EXPECT_EQ(MensajeDeEnvio(3), q("Se copiaron 3 gastos nuevos en la planilla de gastos."));
}

TEST_F(EnvioDeGastos, ConNormaIRAMElDetalleNombraFechaProveedorYComprobante)
{
    ASSERT_TRUE(dm.Proveedores->locate(q("COD"), {101}));
    ASSERT_TRUE(dm.Proveedores->edit());
    dm.Proveedores->fieldByName(q("CUIT"))->setValue(q("30-1234-5"));
    dm.Proveedores->fieldByName(q("DIRECCION"))->setValue(q("Mitre 10"));
    ASSERT_TRUE(dm.Proveedores->post());
    gasto(1, 10, 1, {q("Limpieza")},
          {{q("FECHA"), QDate(2010, 3, 5)}, {q("COMPROBANT"), q("F")}, {q("LETRA"), q("A")}, {q("PV"), 1}, {q("NUMERO"), 1234}});
    // The detail is built from the current rows of the two tables it receives, so the voucher and,
    // above, its supplier are located first.
    ASSERT_TRUE(dm.Gastos->locate(q("REF"), {1}));
    struct Caso {
        OpcionesDeEnvio opciones;
        const char *detalle;
    };
    // The date 2010-03-05 reads 05.03.10, point of sale 1 is padded to 0001 and number 1234 to
    // 00001234. CUIT and address share one pair of parentheses, separated by a comma when both are
    // asked for, and the parentheses vanish when neither is.
    for (const Caso &c : {
             Caso{{}, "Limpieza"},
             Caso{{.iram = true}, "05.03.10 Proveedor de prueba S/F. A 0001-00001234 - Limpieza"},
             Caso{{.iram = true, .cuit = true}, "05.03.10 Proveedor de prueba (CUIT:30-1234-5) S/F. A 0001-00001234 - Limpieza"},
             Caso{{.iram = true, .direccion = true}, "05.03.10 Proveedor de prueba (Mitre 10) S/F. A 0001-00001234 - Limpieza"},
             Caso{{.iram = true, .cuit = true, .direccion = true},
                  "05.03.10 Proveedor de prueba (CUIT:30-1234-5, Mitre 10) S/F. A 0001-00001234 - Limpieza"},
         })
        EXPECT_EQ(DetalleDeGasto(*dm.Gastos, *dm.Proveedores, c.opciones), q(c.detalle));
}

} // namespace
