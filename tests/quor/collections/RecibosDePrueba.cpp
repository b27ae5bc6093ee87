/*
 * Extends the sheet fixture with what receipts need: building and office data, a liquidated sheet,
 * one owner's liquidation row and the report templates on disk. Tests then add receipts and their
 * lines, or alter the prepared rows, which are located by key and edited in place. Printed pages
 * are checked by gathering the text of their elements by name.
 */
#include "tests/quor/collections/RecibosDePrueba.h"

#include "tests/RutasDePrueba.h"
#include <QDir>
#include <QFile>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

RecibosDePrueba::RecibosDePrueba()
{
    // EXPECT is used here because the ASSERT macros return from the function, which a constructor
    // doesn't allow.
    EXPECT_TRUE(dm.Edificios->findKey({5}));
    Cambiar(dm.Edificios, {{q("INTXEXP"), 3}, {q("REDONDEO"), false}});
    EXPECT_TRUE(dm.Admin->first());
    Cambiar(dm.Admin, {{q("LOCALIDAD"), q("Ramos Mejía")}});
    Agregar(dm.Periodos, {{q("Edificio"), 5}, {q("Periodo"), 2}, {q("Descripcion"), q("Marzo 2026")}});
    hoja(1, 0,
         {{q("FECHA"), QDate(2026, 3, 1)}, {q("VENCE"), QDate(2026, 3, 10)}, {q("VENCE2"), QDate(2026, 3, 20)},
          {q("LIQUIDADA"), true}, {q("DESCRIPCIO"), q("Marzo 2026")}});
    // The figures agree with each other: the columns 500 + 300 make 800, and 200 + 800 + 50 + 30
    // make the subtotal of 1080.
    Agregar(dm.Liquidacion, {{q("EDIFICIO"), 5}, {q("NUMERO"), 1}, {q("TIPOCUENTA"), 0}, {q("PROPIETARI"), 5001},
                             {q("SALDO_ANTE"), 200}, {q("TOTAL_EXPE"), 800}, {q("TOTAL_COL1"), 500},
                             {q("TOTAL_COL2"), 300}, {q("INTERESES"), 50}, {q("GASTOS_EXT"), 30}, {q("SUBTOTAL"), 1080}});
    // QFile::copy neither creates the folder nor overwrites a file, so the folder comes first.
    EXPECT_TRUE(QDir().mkpath(carpetaReportes()));
    for (const char *muestra : {"Recibos.QR2", "RecibosCopia.QR2"})
        EXPECT_TRUE(QFile::copy(CarpetaDeReportes() + q("/") + q(muestra), carpetaReportes() + q(muestra)));
}

void RecibosDePrueba::Cambiar(db::Table *t, const Valores &valores)
{
    // Edits whichever row is current, so the caller must have positioned the table.
    ASSERT_TRUE(t->edit());
    for (const auto &[campo, v] : valores)
        ASSERT_TRUE(t->fieldByName(campo)->setValue(v)) << campo.toStdString();
    ASSERT_TRUE(t->post()) << t->lastError().message.toStdString();
}

qint64 RecibosDePrueba::recibo(double propietario, const QDate &fecha, double total, bool cancelado)
{
    Agregar(dm.Recibos, {{q("FECHA"), fecha}, {q("EDIFICIO"), 5}, {q("PROPIETARIO"), propietario}, {q("CUENTA"), 0},
                         {q("TOTAL"), total}, {q("CANCELADO"), cancelado}});
    // Read from the row just added; `linea` needs this number to attach its lines.
    return dm.Recibos->fieldByName(q("NUMERO"))->asInteger();
}

void RecibosDePrueba::linea(qint64 numero, const QString &concepto, double monto)
{
    Agregar(dm.RecibosD, {{q("NUMERO"), numero}, {q("CONCEPTO"), concepto}, {q("MONTO"), monto}});
}

void RecibosDePrueba::cambiarLiquidacion(const Valores &valores)
{
    ASSERT_TRUE(dm.Liquidacion->locate(q("EDIFICIO;NUMERO;TIPOCUENTA;PROPIETARI"), {5, 1, 0, 5001}));
    Cambiar(dm.Liquidacion, valores);
}

void RecibosDePrueba::cambiarHoja(const Valores &valores)
{
    ASSERT_TRUE(dm.CtaEdificio->locate(q("EDIFICIO;PLANILLA;CUENTA"), {5, 1, 0}));
    Cambiar(dm.CtaEdificio, valores);
}

QHash<QString, QStringList> RecibosDePrueba::Textos(const std::vector<report::Page> &paginas)
{
    // A name that appears in several bands or pages gathers one text for each appearance, in page,
    // band and item order.
    QHash<QString, QStringList> textos;
    for (const report::Page &pagina : paginas)
        for (const report::PlacedBand &banda : pagina.bands)
            for (const report::PlacedItem &item : banda.items)
                textos[item.element.name] << item.element.text;
    return textos;
}

QString RecibosDePrueba::carpetaReportes() const
{
    return carpeta.carpetaPrograma() + q("Reportes/");
}
