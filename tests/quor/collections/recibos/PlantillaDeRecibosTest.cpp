/*
 * Prints receipts through PlantillaDeRecibos and checks what each element of the page shows. A
 * test creates receipts and lines in the fixture's tables, loads a template, either a sample or
 * one written by completa(), binds it with one of the enlazar methods and runs it into a
 * PageCollector. Loading comes before binding and binding before running. The remaining tests
 * cover the order of the bands, failed reads, missing tables, the preview of the copy and texts
 * that must fit.
 */
#include "quor/collections/recibos/PlantillaDeRecibos.h"
#include "tests/quor/collections/RecibosDePrueba.h"

#include "platform/report/render/PageCollector.h"
#include "platform/ui/ScriptedAnswers.h"
#include "tests/support/TablaQueNoSeLee.h"
#include "tests/support/TextoDeVistaPrevia.h"
#include "tests/support/TextosEnteros.h"

#include <QFile>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Every element the receipts list and the desk fill.
const QStringList kContrato = {
    q("ReciboNro"),     q("ReciboNro2"),    q("ReciboNro3"),    q("LabelLugar1"),   q("LabelLugar2"),
    q("MemoDetalleME"), q("MemoMontosME"),  q("MemoDetalleME2"), q("MemoMontosME2"), q("ReportSaldo1"),
    q("ReportSaldo2"),  q("ReportSaldo3"),  q("ReportSaldo4"),  q("ReportSaldo5"),  q("ReportSaldo6"),
    q("ReportSaldo7"),  q("ReportSaldo8"),  q("ReportVence2"),  q("ReportVence3"),  q("ReportVence4"),
    q("LetrasLabel")};

// The tests share the tables of `dm`, so a filter or an edited row set by one helper is what the
// next print sees.
class PlantillaDeRecibosTest : public RecibosDePrueba
{
protected:
    // A template with every element of the contract over the tables named; its `RecibosD` is
    // not linked to the receipt, so it holds every receipt's lines.
    QString completa(const QStringList &tablas)
    {
        // The template is written as text: a header, one table entry for each name, and a single
        // Detail band that holds the whole contract. Propietarios is the one table whose file has
        // another name, Propieta.DB.
        QString texto = q("QR2 1\nunit mm\n");
        for (const QString &tabla : tablas)
            texto += q("table %1\n  file = \"%2.DB\"\n").arg(tabla, tabla == q("Propietarios") ? q("Propieta") : tabla);
        texto += q("band Detail Recibo\n");
        // Without the Recibos table the band gets no dataSet, which lets the template still load
        // when a test leaves that table out.
        if (tablas.contains(q("Recibos")))
            texto += q("  dataSet = \"Recibos\"\n");
        // Names that start with Memo become Memo elements, since they receive several lines; the
        // others are labels.
        for (const QString &nombre : kContrato)
            texto += q("  element %1 %2\n").arg(nombre.startsWith(q("Memo")) ? q("Memo") : q("Label"), nombre);
        // A second call overwrites the same file. The file is closed when `salida` goes out of
        // scope, so its text is on disk before the caller loads it.
        const QString archivo = carpetaReportes() + q("Completa.QR2");
        QFile salida(archivo);
        EXPECT_TRUE(salida.open(QIODevice::WriteOnly | QIODevice::Truncate));
        salida.write(texto.toUtf8());
        return archivo;
    }
    QString completa()
    {
        return completa({q("Recibos"), q("Edificio"), q("Propietarios"), q("RecibosD"), q("Liquidacion"), q("CtaEdificio")});
    }
    QString muestra(const char *nombre) const { return carpetaReportes() + q(nombre); }

    // The receipts list narrowed to one receipt, as the window leaves it to print that one.
    void soloElRecibo(qint64 numero)
    {
        // A failed ASSERT leaves this helper but not the test that called it.
        ASSERT_TRUE(dm.Recibos->setFilter(q("Numero = %1").arg(numero)) && dm.Recibos->setFiltered(true));
    }

    // What each element shows once `archivo` is bound by `enlazar` and laid out.
    QHash<QString, QStringList> Impreso(const QString &archivo,
                                        const std::function<bool(PlantillaDeRecibos &)> &enlazar)
    {
        // The pages are kept by the collector, so their texts can be read after the run. Textos
        // gives a list for each element name, with one entry for each time the element was
        // printed.
        PlantillaDeRecibos plantilla(dm);
        report::PageCollector paginas;
        EXPECT_TRUE(plantilla.cargar(archivo) && enlazar(plantilla));
        plantilla.correr(paginas);
        return Textos(paginas.pages);
    }
    QHash<QString, QStringList> Lista(const QString &archivo)
    {
        return Impreso(archivo, [](PlantillaDeRecibos &p) { return p.enlazarLista(); });
    }

    // The detail and the amounts are two separate texts that match line by line. The five amounts
    // add up to 1080, the total at the first due date.
    const QString detalle = q("Deuda\nIntereses\nA\nB\nGastos particulares");
    const QString montos = q("200.00\n50.00\n500.00\n300.00\n30.00");
};

TEST_F(PlantillaDeRecibosTest, LasMuestrasCarganConLasTablasYElementosQueSeLlenan)
{
    for (const char *nombre : {"Recibos.QR2", "RecibosCopia.QR2"}) {
        SCOPED_TRACE(nombre);
        // The loader is used directly, with no binding, so a failure here points to the sample
        // file itself and not to the code that fills it.
        report::TemplateLoader loader(carpeta.carpetaDatos());
        report::TemplateError error;
        ASSERT_TRUE(loader.load(muestra(nombre), &error)) << error.text().toStdString();
        for (const char *tabla : {"Edificio", "Propietarios", "Recibos", "RecibosD", "Liquidacion", "CtaEdificio"})
            EXPECT_NE(loader.tableObject(q(tabla)), nullptr) << tabla;
        for (const char *elemento : {"ReciboNro", "LabelLugar1", "LabelLugar2", "MemoDetalleME", "MemoMontosME",
                                     "MemoDetalleME2", "MemoMontosME2", "ReportSaldo1", "ReportSaldo2",
                                     "ReportVence2", "LetrasLabel"})
            EXPECT_NE(loader.element(q(elemento)), nullptr) << elemento;
    }
}

TEST_F(PlantillaDeRecibosTest, LaListaLlenaElReciboConLaLiquidacionDeSuHoja)
{
    // The first receipt of the fixture gets number 1, which prints padded to eight digits.
    const qint64 numero = recibo(5001, QDate(2026, 3, 5), 1080);
    soloElRecibo(numero);
    const QHash<QString, QStringList> t = Lista(muestra("Recibos.QR2"));
    // Numero and ReciboNro are different elements: the second is written with a colon after Nº.
    EXPECT_EQ(t[q("Numero")], QStringList{q("Nº 00000001")});
    EXPECT_EQ(t[q("ReciboNro")], QStringList{q("Nº: 00000001")});
    EXPECT_EQ(t[q("LabelLugar1")], QStringList{q("Ramos Mejía, 05/03/2026")});
    EXPECT_EQ(t[q("LabelLugar2")], t[q("LabelLugar1")]);
    EXPECT_EQ(t[q("Propietario")], QStringList{q("Propietario 1")});
    EXPECT_EQ(t[q("MemoDetalleME")], QStringList{detalle});
    EXPECT_EQ(t[q("MemoMontosME")], QStringList{montos});
    EXPECT_EQ(t[q("MemoDetalleME2")], QStringList{detalle});
    EXPECT_EQ(t[q("ReportSaldo1")], QStringList{q("$ 1,080.00")});
    // The second total carries the surcharge of the ten days up to the second due date,
    // 20/03/2026: 1,090 against 1,080.
    EXPECT_EQ(t[q("ReportSaldo2")], QStringList{q("$ 1,090.00")});
    EXPECT_EQ(t[q("ReportVence2")], QStringList{q("20/03/2026")});
    EXPECT_EQ(t[q("LetrasLabel")], QStringList{q("MIL OCHENTA")});
}

// The desk, the receipts list, the current account's copy and the coupon fill the same receipt
// alike: the totals by due date, the liquidation's detail, the place and the amount in words.
TEST_F(PlantillaDeRecibosTest, ElMismoReciboSeLlenaIgualDondeSeaQueSeImprima)
{
    const qint64 numero = recibo(5001, QDate(2026, 3, 5), 1080);
    // The line collects the full 1080. It prints in Concepto, and MemoDetalleME keeps to the five
    // lines of the liquidation.
    linea(numero, q("Pago de expensas"), 1080);
    soloElRecibo(numero);
    // The list takes its receipt from the filter set above; the other three are told the number.
    const std::pair<const char *, std::function<bool(PlantillaDeRecibos &)>> enlaces[] = {
        {"lista", [](PlantillaDeRecibos &p) { return p.enlazarLista(); }},
        {"caja", [numero](PlantillaDeRecibos &p) { return p.enlazarCaja({5, 5001, 0, numero}); }},
        {"copia", [numero](PlantillaDeRecibos &p) { return p.enlazarCopia(numero); }},
        {"cupón", [numero](PlantillaDeRecibos &p) { return p.enlazarCupon(numero); }}};
    for (const auto &[donde, enlazar] : enlaces) {
        SCOPED_TRACE(donde);
        const QHash<QString, QStringList> t = Impreso(muestra("Recibos.QR2"), enlazar);
        EXPECT_EQ(t[q("ReportSaldo1")], QStringList{q("$ 1,080.00")});
        EXPECT_EQ(t[q("ReportSaldo2")], QStringList{q("$ 1,090.00")});
        EXPECT_EQ(t[q("ReportVence2")], QStringList{q("20/03/2026")});
        EXPECT_EQ(t[q("MemoDetalleME")], QStringList{detalle});
        EXPECT_EQ(t[q("MemoMontosME")], QStringList{montos});
        EXPECT_EQ(t[q("ReciboNro")], QStringList{q("Nº: 00000001")});
        EXPECT_EQ(t[q("LabelLugar1")], QStringList{q("Ramos Mejía, 05/03/2026")});
        EXPECT_EQ(t[q("LetrasLabel")], QStringList{q("MIL OCHENTA")});
        EXPECT_EQ(t[q("Concepto")], QStringList{q("Pago de expensas")});
    }
}

// The lines collected come under their heading, and the signature after them; a line without an
// amount (the cheque handed over) prints no amount.
TEST_F(PlantillaDeRecibosTest, LosConceptosCobradosVanAntesDeLaFirma)
{
    const qint64 numero = recibo(5001, QDate(2026, 3, 5), 1080);
    // The cheque line leaves its amount unset, and it is added first so that it also prints first.
    Agregar(dm.RecibosD, {{q("NUMERO"), numero}, {q("CONCEPTO"), q("Cheque 778899 Banco Sur")}});
    linea(numero, q("Pago de expensas"), 1080);
    soloElRecibo(numero);
    for (const char *nombre : {"Recibos.QR2", "RecibosCopia.QR2"}) {
        SCOPED_TRACE(nombre);
        PlantillaDeRecibos plantilla(dm);
        ASSERT_TRUE(plantilla.cargar(muestra(nombre)) && plantilla.enlazarLista());
        report::PageCollector paginas;
        ASSERT_EQ(plantilla.correr(paginas), 1);
        // The top of every element on the first page, gathered by name in the order the bands were
        // placed.
        QHash<QString, QList<double>> arriba;
        for (const report::PlacedBand &banda : paginas.pages.front().bands)
            for (const report::PlacedItem &item : banda.items)
                arriba[item.element.name] << item.element.top;
        // This stops the test before first() and last() are called on an empty list.
        ASSERT_EQ(arriba[q("Concepto")].size(), 2);
        EXPECT_LT(arriba[q("TituloConceptos")].value(0), arriba[q("Concepto")].first());
        EXPECT_LT(arriba[q("Concepto")].last(), arriba[q("TituloFirma")].value(0));
        const QHash<QString, QStringList> t = Textos(paginas.pages);
        // The line without an amount still counts as a printed element, with an empty text.
        EXPECT_EQ(t[q("Monto")], (QStringList{QString(), q("1,080.00")}));
    }
}

TEST_F(PlantillaDeRecibosTest, ConUnaSolaFechaLosSegundosVencimientosVanConAsteriscos)
{
    // The second due date now equals the first, so there is no second amount to show. The sheet is
    // changed before the receipt is printed, as the dates are taken from it.
    cambiarHoja({{q("VENCE2"), QDate(2026, 3, 10)}});
    soloElRecibo(recibo(5001, QDate(2026, 3, 5), 1080));
    const QHash<QString, QStringList> t = Lista(completa());
    for (const char *nombre : {"ReportSaldo2", "ReportSaldo4", "ReportSaldo6", "ReportSaldo8", "ReportVence2",
                               "ReportVence3", "ReportVence4"})
        EXPECT_EQ(t[q(nombre)], QStringList{q("*****")}) << nombre;
    // The odd-numbered balances repeat the total at the first date and the even-numbered ones that
    // at the second, so only the even ones turn into asterisks.
    for (const char *nombre : {"ReportSaldo1", "ReportSaldo3", "ReportSaldo5", "ReportSaldo7"})
        EXPECT_EQ(t[q(nombre)], QStringList{q("$ 1,080.00")}) << nombre;
    for (const char *nombre : {"ReciboNro2", "ReciboNro3"})
        EXPECT_EQ(t[q(nombre)], QStringList{q("Nº: 00000001")}) << nombre;
}

TEST_F(PlantillaDeRecibosTest, UnPagoParcialListaSoloSusLineasBajoElDetalle)
{
    // The two lines below add up to 450 + 50 = 500, short of the 1080 owed.
    const qint64 numero = recibo(5001, QDate(2026, 3, 5), 500);
    linea(numero, q("A cuenta de deudas"), 450);
    // The carriage return inside the concept breaks it over two printed lines.
    linea(numero, q("Gastos particulares: Luz,\rCochera"), 50);
    // RecibosD isn't linked to the receipt in this template, so this line of another receipt is in
    // reach and must be left out by number.
    linea(recibo(5002, QDate(2026, 3, 6), 100), q("Otro recibo"), 100);
    soloElRecibo(numero);
    const QHash<QString, QStringList> t = Lista(completa());
    EXPECT_EQ(t[q("MemoDetalleME")], QStringList{detalle + q("\n\nA cuenta de deudas\nGastos particulares: Luz,\nCochera")});
    // A blank line parts the liquidation from the collected lines in both texts. The amounts end
    // with an extra line break because the last concept takes two lines; without it the columns
    // would no longer run level.
    EXPECT_EQ(t[q("MemoMontosME")], QStringList{montos + q("\n\n450.00\n50.00\n")});
    // The second pair of memos gets the liquidation alone.
    EXPECT_EQ(t[q("MemoDetalleME2")], QStringList{detalle});
    EXPECT_EQ(t[q("MemoMontosME2")], QStringList{montos});
}

// Every receipt the list holds but the cancelled ones, each with its own figures: one without a
// liquidation shows none of the previous receipt's.
TEST_F(PlantillaDeRecibosTest, ElLoteImprimeLaListaSinLosCancelados)
{
    recibo(5001, QDate(2026, 3, 5), 1080);
    // The last argument marks the receipt as cancelled. It takes number 2, which is why the list
    // jumps from 1 to 3.
    recibo(5002, QDate(2026, 3, 6), 400, true);
    recibo(5003, QDate(2026, 3, 7), 250);
    const QHash<QString, QStringList> t = Lista(muestra("Recibos.QR2"));
    EXPECT_EQ(t[q("Numero")], (QStringList{q("Nº 00000001"), q("Nº 00000003")}));
    // The empty entry belongs to receipt 3: its elements are cleared, not left with the 1,080.00
    // of receipt 1.
    EXPECT_EQ(t[q("ReportSaldo1")], (QStringList{q("$ 1,080.00"), QString()}));
    EXPECT_EQ(t[q("MemoDetalleME")], (QStringList{detalle, QString()}));
}

// A read the receipt needs that fails is not a building without a sheet nor a receipt without
// lines: the print stops and says what could not be read, and no page is handed on.
TEST_F(PlantillaDeRecibosTest, UnaLecturaQueFallaDetieneLaImpresionConSuMotivo)
{
    const qint64 numero = recibo(5001, QDate(2026, 3, 5), 500);
    linea(numero, q("A cuenta de deudas"), 500);
    soloElRecibo(numero);
    // Each table with the reason its failure must give. CtaEdificio and Liquidacion share one,
    // since both are read to work out the liquidation.
    const std::pair<const char *, const char *> casos[] = {{"CtaEdificio", "No se pudo leer la liquidación del recibo 1"},
                                                           {"Liquidacion", "No se pudo leer la liquidación del recibo 1"},
                                                           {"Edificio", "No se pudo leer el edificio 5"},
                                                           {"RecibosD", "No se pudieron leer las líneas del recibo 1"}};
    for (const auto &[tabla, que] : casos) {
        SCOPED_TRACE(tabla);
        PlantillaDeRecibos plantilla(dm);
        ASSERT_TRUE(plantilla.cargar(completa()) && plantilla.enlazarLista());
        report::PageCollector paginas;
        QString error;
        {
            // The table can't be read while this object lives. The block ends its life before the
            // last run, which needs the table readable again.
            TablaQueNoSeLee sinLeer(dm.Recibos, q(tabla));
            // -1 tells a failed print from a finished one, and `error` carries the reason.
            EXPECT_EQ(plantilla.correr(paginas, &error), -1);
        }
        EXPECT_TRUE(error.startsWith(q("La plantilla \"Completa.QR2\" no puede imprimirse: %1: ").arg(q(que))))
            << error.toStdString();
        EXPECT_TRUE(error.endsWith(q("No se cambió ningún dato."))) << error.toStdString();
        EXPECT_EQ(plantilla.correr(paginas, &error), 1) << "the same template prints once the table reads again";
    }
}

TEST_F(PlantillaDeRecibosTest, SinLasTablasNecesariasNoSeEnlazaNada)
{
    recibo(5001, QDate(2026, 3, 5), 1080);
    // This template loads without trouble; what fails is the binding, which needs the Recibos
    // table.
    const QString sinRecibos = completa({q("Edificio"), q("Propietarios"), q("Liquidacion"), q("CtaEdificio")});
    const std::pair<std::function<bool(PlantillaDeRecibos &)>, const char *> casos[] = {
        {[](PlantillaDeRecibos &p) { return p.enlazarLista(); },
         "¡Error en el archivo de boletas! No se encontraron las tablas necesarias\r(Edificio, Propietarios y Recibos)."},
        {[](PlantillaDeRecibos &p) { return p.enlazarCaja({5, 5001, 0, 1}); },
         "¡Error en el archivo de boletas! No se encontraron las tablas necesarias."},
        {[](PlantillaDeRecibos &p) { return p.enlazarCopia(1); },
         "¡Error en el archivo de recibos! No se encontraron las tablas necesarias."},
    };
    for (const auto &[enlazar, mensaje] : casos) {
        // Takes the message that would otherwise open a window. A new one for each case keeps the
        // count at one message.
        ui::ScriptedAnswers respuestas;
        PlantillaDeRecibos plantilla(dm);
        ASSERT_TRUE(plantilla.cargar(sinRecibos));
        EXPECT_FALSE(enlazar(plantilla));
        ASSERT_EQ(respuestas.messages().size(), 1);
        EXPECT_EQ(respuestas.last().text, q(mensaje));
    }
}

TEST_F(PlantillaDeRecibosTest, LaCajaImprimeElReciboQueEscribioAunqueHayaOtroDespues)
{
    const qint64 propio = recibo(5001, QDate(2026, 3, 5), 1080.5);
    // A later receipt of another owner, and no filter: the desk must find its own by number and
    // not take the last one in the table.
    recibo(5002, QDate(2026, 3, 5), 999);
    const QHash<QString, QStringList> t = Impreso(muestra("Recibos.QR2"), [propio](PlantillaDeRecibos &p) {
        return p.enlazarCaja({5, 5001, 0, propio});
    });
    EXPECT_EQ(t[q("Numero")], QStringList{q("Nº 00000001")});
    EXPECT_EQ(t[q("Propietario")], QStringList{q("Propietario 1")});
    // The cents of 1080.50 are put into words after CON.
    EXPECT_EQ(t[q("LetrasLabel")], QStringList{q("MIL OCHENTA CON CINCUENTA")});
}

TEST_F(PlantillaDeRecibosTest, LaCopiaMuestraElReciboPedido)
{
    recibo(5001, QDate(2026, 3, 5), 1080);
    const qint64 pedido = recibo(5002, QDate(2026, 3, 6), 400);
    // The copy goes to a preview, so its text is read from there instead of from a collector.
    const QString texto = TextoDeVistaPrevia([&] { ImprimirCopiaDeRecibo(dm, pedido); });
    EXPECT_TRUE(texto.contains(q("RECIBO - DUPLICADO")));
    EXPECT_TRUE(texto.contains(q("Nº 00000002")));
    EXPECT_TRUE(texto.contains(q("Propietario 2")));
    EXPECT_FALSE(texto.contains(q("Propietario 1")));

    // With the template gone no preview is made: the call returns null and the message names the
    // full path.
    ASSERT_TRUE(QFile::remove(muestra("RecibosCopia.QR2")));
    ui::ScriptedAnswers respuestas;
    EXPECT_EQ(ImprimirCopiaDeRecibo(dm, pedido), nullptr);
    EXPECT_EQ(respuestas.last().text, q("No se ecnontró el archivo ") + muestra("RecibosCopia.QR2"));
}

// Names of the longest their fields take, amounts in the millions: every text the list and the
// desk put into the samples shows whole in its element.
TEST_F(PlantillaDeRecibosTest, EnLasMuestrasNingunTextoQuedaCortado)
{
    // Cambiar edits the row the table stands on, so each table is first moved to the row that the
    // receipt will print.
    ASSERT_TRUE(dm.Admin->first());
    Cambiar(dm.Admin, {{q("NOMBRE"), q("Administración Fernández & Asociados S.R.L. - CABA")},
                       {q("DIRECCION"), q("Av. Rivadavia 12345, piso 3, oficina B, CABA")},
                       {q("LOCALIDAD"), q("San Fernando del Valle de Catamarca")}});
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    Cambiar(dm.Edificios, {{q("NOMBRE"), q("Consorcio de Propietarios Avenida Mitre 2250 Torre")}});
    ASSERT_TRUE(dm.Propietarios->locate(q("COD"), {5001}));
    Cambiar(dm.Propietarios, {{q("NOMBRE"), q("María Fernanda Gutiérrez Pérez de Olavarría Sáenz")},
                              {q("UNIDAD"), q("Cochera 12 PB A")}});
    cambiarLiquidacion({{q("SALDO_ANTE"), 8888888.88}, {q("TOTAL_COL1"), 8888888.88}, {q("SUBTOTAL"), 9999999.99}});
    // The amount is below the new debt, so this is a partial payment and the long concept goes
    // into the detail as well.
    const qint64 numero = recibo(5001, QDate(2026, 12, 28), 7777777.77);
    linea(numero, q("A cuenta de expensas (Diciembre 2026 y/o anteriores) y gastos particulares de la unidad"), 7777777.77);
    soloElRecibo(numero);
    const std::function<bool(PlantillaDeRecibos &)> enlaces[] = {
        [](PlantillaDeRecibos &p) { return p.enlazarLista(); },
        [numero](PlantillaDeRecibos &p) { return p.enlazarCaja({5, 5001, 0, numero}); }};
    // Two samples by two ways of binding make four prints, each with a new template object so that
    // nothing bound earlier remains.
    for (const char *nombre : {"Recibos.QR2", "RecibosCopia.QR2"})
        for (const auto &enlazar : enlaces) {
            SCOPED_TRACE(nombre);
            PlantillaDeRecibos plantilla(dm);
            ASSERT_TRUE(plantilla.cargar(muestra(nombre)) && enlazar(plantilla));
            report::PageCollector paginas;
            ASSERT_EQ(plantilla.correr(paginas), 1);
            EsperarTextosEnteros(paginas.pages);
        }
}

} // namespace
