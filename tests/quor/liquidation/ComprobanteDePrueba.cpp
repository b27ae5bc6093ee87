/*
 * Prepares building 5, three expense categories and a supplier, and then builds or records
 * supplier invoices for the tests. Datos only fills a structure, while agregar also saves it as a
 * new row of Gastos. The values in Datos rely on the constructor, which creates category 10 and
 * describes column 1.
 */
#include "tests/quor/liquidation/ComprobanteDePrueba.h"

#include "platform/sys/Clock.h"

ComprobanteDePrueba::ComprobanteDePrueba()
{
    db::Table *e = dm.Edificios;
    EXPECT_TRUE(e->findKey({5}));
    // The row has to be found before it is edited, because the field writes below go to the
    // current record until post saves them.
    EXPECT_TRUE(e->edit());
    const std::tuple<int, const char *, bool> columnas[] = {{1, "Fijo", true}, {3, "Ordinarias", false},
                                                           {4, "Extraordinarias", false}};
    for (const auto &[n, descripcion, fijo] : columnas) {
        e->fieldByName(QStringLiteral("COL_DESC%1").arg(n))->setValue(QString::fromUtf8(descripcion));
        e->fieldByName(QStringLiteral("COL%1_FIJO").arg(n))->setValue(fijo);
    }
    EXPECT_TRUE(e->post());
    for (const auto &[codigo, descripcion] :
         {std::pair{10, "MANTENIMIENTO"}, std::pair{20, "Reintegros"}, std::pair{30, "LIMPIEZA"}}) {
        EXPECT_TRUE(dm.Rubros->append());
        dm.Rubros->fieldByName(QStringLiteral("CODIGO"))->setValue(codigo);
        dm.Rubros->fieldByName(QStringLiteral("DESCRIPCION"))->setValue(QString::fromUtf8(descripcion));
        EXPECT_TRUE(dm.Rubros->post());
    }
    // The returned code is checked so that tests can refer to this supplier as 102.
    EXPECT_EQ(carpeta.agregarProveedor(QStringLiteral("Gasista Pérez")), 102);
}

DatosDeComprobante ComprobanteDePrueba::Datos(double importe, double numero, double proveedor)
{
    DatosDeComprobante d;
    d.proveedor = proveedor;
    d.edificio = 5;
    d.cuenta = 0;
    d.rubro = 10;
    d.columna = 1;
    d.fecha = sys::Clock::today();
    d.comprobante = QStringLiteral("F");
    d.letra = QStringLiteral("B");
    d.pv = 3;
    d.numero = numero;
    d.importe = importe;
    // Both dates follow the program's clock, so the due date is 30 days ahead whatever today is.
    d.vencimiento1 = sys::Clock::today().addDays(30);
    d.descripcion = {QStringLiteral("Reparación de bomba")};
    return d;
}

void ComprobanteDePrueba::agregar(double importe, double numero, double proveedor)
{
    dm.Gastos->setIndexName(QString());
    // GrabarComprobante works on the row opened here; if append fails, the ASSERT returns before
    // anything is recorded.
    ASSERT_TRUE(dm.Gastos->append());
    GrabarComprobante(dm, Datos(importe, numero, proveedor), true);
}

QVariant ComprobanteDePrueba::valor(db::Table *t, const char *campo) const
{
    return t->fieldByName(QString::fromLatin1(campo))->value();
}

int ComprobanteDePrueba::filas(db::Table *t, const QString &filtro) const
{
    // The filter is on only while counting. Afterwards it is off and empty, so a filter the table
    // had before the call is lost.
    t->setFilter(filtro);
    t->setFiltered(true);
    const int n = t->recordCount();
    t->setFiltered(false);
    t->setFilter(QString());
    return n;
}
