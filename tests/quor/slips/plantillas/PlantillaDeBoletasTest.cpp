#include "quor/slips/plantillas/PlantillaDeBoletas.h"
#include "tests/quor/slips/boletas/BoletasDePrueba.h"
#include "tests/LecturaQueFalla.h"
#include "tests/quor/slips/disenos/PdfDeBoletas.h"
#include "tests/support/TablaQueNoSeLee.h"

#include "platform/report/render/PageCollector.h"
#include "platform/report/preview/PreviewWindow.h"
#include "platform/ui/ScriptedAnswers.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <memory>

namespace {

using Elementos = QHash<QString, QString>;

// The labels of the slip band that the tests read.
const QStringList kRotulos = {
    "LabelTotal1", "LabelTotal2", "LabelTotal4", "ReportSaldo1", "ReportSaldo2", "ReportVence2", "LabelTotalVence3",
    "LabelComision", "LabelComision2", "TotalLabel", "LabelOtrosSaldos", "LabelOtrosSaldos3", "ReciboNro",
    "ReciboNro3", "LabelReciboNro4", "ReportLabelPeriodo", "LetrasLabel"};

// Building 7's slips printed through a template written into the program folder.
class PlantillaDeBoletasTest : public BoletasDePrueba
{
protected:
    // What a test template holds: its tables, the labels of its slip band "Boleta" (over
    // `Liquidacion`, one under the other), and optionally a page header and a balance band.
    struct Plantilla {
        QStringList rotulos = kRotulos;
        QStringList tablas = {q("Liquidacion"), q("Saldos"), q("CtaEdificio")};
        QString encabezado;           // the elements of a page header band
        QString saldos;               // the elements of a balance band "BAND4" over the owner's `Saldos`
        bool paginaPorBoleta = false; // each slip on a page of its own
    };
    QString plantilla() { return plantilla(Plantilla{}); }
    QString plantilla(const Plantilla &p)
    {
        QString texto = q("QR2 1\nunit mm\n");
        for (const QString &tabla : p.tablas) {
            texto += q("table %1\n  file = \"%1.DB\"\n").arg(tabla);
            if (tabla == q("Saldos") && !p.saldos.isEmpty())
                texto += q("  master = \"Liquidacion\"\n  masterFields = \"PROPIETARI\"\n"
                           "  detailFields = \"PROPIETARI\"\n");
        }
        if (!p.encabezado.isEmpty())
            texto += q("band PageHeader Encabezado\n") + p.encabezado;
        texto += q("band Detail Boleta\n  height = %1\n  dataSet = \"Liquidacion\"\n").arg(5 * p.rotulos.size() + 5);
        if (p.paginaPorBoleta)
            texto += q("  newPage = true\n");
        for (int i = 0; i < p.rotulos.size(); ++i)
            texto += q("  element Label %1\n    top = %2\n    width = 120\n").arg(p.rotulos[i]).arg(5 * i);
        if (!p.saldos.isEmpty())
            texto += q("band SubDetail BAND4\n  dataSet = \"Saldos\"\n") + p.saldos;
        const QString archivo = carpeta.carpetaPrograma() + q("Boletas.QR2");
        QFile f(archivo);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(texto.toUtf8());
        return archivo;
    }

    // The printed bands named `banda`, each as its elements' texts by name.
    QList<Elementos> correr(const QString &archivo, const QString &banda = q("Boleta"))
    {
        filtrar();
        PlantillaDeBoletas boletas(dm);
        report::TemplateError error;
        EXPECT_TRUE(boletas.cargador().load(archivo, &error)) << error.text().toStdString();
        report::PageCollector paginas;
        boletas.cargador().run(paginas);
        QList<Elementos> bandas;
        for (const report::Page &pagina : paginas.pages)
            for (const report::PlacedBand &b : pagina.bands)
                if (b.name == banda) {
                    Elementos e;
                    for (const report::PlacedItem &item : b.items)
                        e.insert(item.element.name, item.element.text);
                    bandas << e;
                }
        return bandas;
    }

    void vence2(const QDate &fecha)
    {
        ASSERT_TRUE(dm.CtaEdificio->locate(q("EDIFICIO;CUENTA;PLANILLA"), {7, 0, 4}) && dm.CtaEdificio->edit());
        dm.CtaEdificio->fieldByName(q("VENCE2"))->setValue(fecha);
        ASSERT_TRUE(dm.CtaEdificio->post());
    }

    // A balance row of owner 7000 + `unidad` on `cuenta` marked for the slip or not.
    void saldo(int unidad, int cuenta, bool boleta, double saldoE = 0)
    {
        Cambiar(dm.Saldos, {7000 + unidad, cuenta}, {{q("BOLETA"), boleta}, {q("SALDO_E"), saldoE}});
    }

    QString debtFile(const char *nombre) const
    {
        return carpeta.carpetaPrograma() + q("QuorBanelco/Marzo 2026/") + q(nombre);
    }
};

// The second and third due amounts at 3 % a month, the collection commission with its minimum
// amount and minimum commission, and what a slip shows when the second date is no later.
TEST_F(PlantillaDeBoletasTest, AmountsOfASlip)
{
    const struct {
        const char *caso;
        double subtotal;
        QDate vence2;
        double comision, montoMinimo, comisionMinima;
        Elementos esperado;
    } casos[] = {
        {"15 days at 3 %", 1000, {2026, 3, 25}, 0, 0, 0,
         {{q("LabelTotal1"), q("$ 1,000.00")}, {q("LabelTotal2"), q("$ 1,015.00")}, {q("ReportSaldo2"), q("$ 1,015.00")},
          {q("LabelTotalVence3"), q("$ 1,023.00")}, {q("LabelComision"), q("*****")}, {q("ReportVence2"), q("25/03/2026")},
          {q("TotalLabel"), q("1,000.00")}}},
        {"commission 2 above the minimum amount", 500, {2026, 3, 20}, 2, 100, 7,
         {{q("LabelComision"), q("10.20")}, {q("LabelTotal1"), q("$ 510.20")}, {q("ReportSaldo1"), q("$ 510.20")},
          {q("LabelComision2"), q("10.30")}, {q("LabelTotal2"), q("$ 515.30")}, {q("TotalLabel"), q("500.00")}}},
        {"the minimum amount reaches the total", 500, {2026, 3, 20}, 2, 500, 7,
         {{q("LabelComision"), q("7.00")}, {q("LabelTotal1"), q("$ 507.00")}}},
        {"a total of 1.00 takes no commission", 1, {2026, 3, 10}, 2, 0, 7,
         {{q("LabelComision"), q("*****")}, {q("LabelTotal1"), q("$ 1.00")}}},
        {"the second date earlier than the first", 1000, {2026, 3, 5}, 0, 0, 0,
         {{q("ReportSaldo2"), q("*****")}, {q("ReportVence2"), q("*****")}, {q("LabelTotal2"), q("******")},
          {q("LabelTotal4"), q("$ 1,000.00")}, {q("LabelTotalVence3"), QString()}}},
    };
    const QString archivo = plantilla();
    fila(1, 0);
    for (const auto &c : casos) {
        Cambiar(dm.Liquidacion, {7, 4, 0, 7001}, {{q("SUBTOTAL"), c.subtotal}});
        vence2(c.vence2);
        banco("0", 123,
              {{q("COMISION"), c.comision}, {q("MONTO_MINIMO"), c.montoMinimo}, {q("COMISION_MINIMA"), c.comisionMinima}});
        const QList<Elementos> bandas = correr(archivo);
        ASSERT_EQ(bandas.size(), 1) << c.caso;
        for (auto it = c.esperado.begin(); it != c.esperado.end(); ++it)
            EXPECT_EQ(bandas[0].value(it.key()), it.value()) << c.caso << " " << it.key().toStdString();
    }
}

TEST_F(PlantillaDeBoletasTest, ReceiptNumber)
{
    carpeta.agregarEdificio(12, q("Torre Sur"), 1);
    Agregar(dm.CtaEdificio, {{q("EDIFICIO"), 12}, {q("PLANILLA"), 1}, {q("CUENTA"), 0}, {q("DESCRIPCIO"), q("Marzo 2026")},
                             {q("VENCE"), kVence}});
    Agregar(dm.Liquidacion, {{q("EDIFICIO"), 12}, {q("NUMERO"), 1}, {q("TIPOCUENTA"), 0}, {q("PROPIETARI"), 12001},
                             {q("VENCE"), kVence}, {q("RECIBONRO"), 345}, {q("SUBTOTAL"), 10}});
    ASSERT_TRUE(dm.CtaEdificio->locate(q("EDIFICIO;CUENTA;PLANILLA"), {12, 0, 1}));
    ASSERT_TRUE(dm.Edificios->findKey({12}));
    const QString archivo = plantilla();
    dm.Liquidacion->setFilter(q("(Edificio = 12) and (Numero = 1) and (TipoCuenta = 0)"));
    dm.Liquidacion->setFiltered(true);
    PlantillaDeBoletas boletas(dm);
    ASSERT_TRUE(boletas.cargador().load(archivo));
    report::PageCollector paginas;
    boletas.cargador().run(paginas);
    EXPECT_EQ(boletas.titulo(), q("BOLETAS Torre Sur"));
    EXPECT_EQ(boletas.cargador().element(q("ReciboNro"))->text, q("Nº: 0012 - 00000345"));
    EXPECT_EQ(boletas.cargador().element(q("ReciboNro3"))->text, q("Nº: 0012 - 00000345"));
    EXPECT_EQ(boletas.cargador().element(q("LabelReciboNro4"))->text, q("0012 - 00000345"));
}

// The other accounts' debt due the same day joins the slip of an account-0 sheet when their
// balance row is marked for the slip; a sheet of another account shows none.
TEST_F(PlantillaDeBoletasTest, OtherAccountsOfTheOwner)
{
    fila(1, 100);
    fila(2, 100);
    saldo(1, 1, true);
    saldo(2, 1, false);
    hoja(5, 1);
    fila(1, 50, 20, 0, 0, {}, 5, 1);
    fila(2, 30, 0, 0, 0, {}, 5, 1);
    const QString archivo = plantilla();

    mostrarHoja(4, 0);
    const QString filtro = q("(Edificio = 7) and (Numero = 4) and (TipoCuenta = 0)");
    QList<Elementos> bandas = correr(archivo);
    ASSERT_EQ(bandas.size(), 2);
    EXPECT_EQ(bandas[0].value(q("LabelOtrosSaldos")), q("70.00"));
    EXPECT_EQ(bandas[0].value(q("LabelOtrosSaldos3")), q("70.00"));
    EXPECT_EQ(bandas[0].value(q("TotalLabel")), q("170.00"));
    EXPECT_EQ(bandas[1].value(q("LabelOtrosSaldos")), q("0.00"));
    EXPECT_EQ(bandas[1].value(q("TotalLabel")), q("100.00"));
    EXPECT_EQ(dm.Liquidacion->filter(), filtro);
    EXPECT_TRUE(dm.Liquidacion->isFiltered());

    mostrarHoja(5, 1);
    bandas = correr(archivo);
    ASSERT_EQ(bandas.size(), 2);
    EXPECT_EQ(bandas[0].value(q("LabelOtrosSaldos")), q("0.00"));
    EXPECT_EQ(bandas[0].value(q("TotalLabel")), q("70.00"));
}

// The balance band prints the rows marked for the slip, and of those only the ones whose
// ExpressionOS is not 0 when the template has it. Summing the other accounts for each band does
// not move the balance rows under the band.
TEST_F(PlantillaDeBoletasTest, TheBalanceBandPrintsMarkedRows)
{
    fila(1, 100);
    fila(2, 100);
    saldo(1, 1, true, 30);
    saldo(2, 1, true, 0);
    saldo(1, 0, true, 10);
    saldo(2, 0, false);
    const QString cuenta = q("  element DataField Cuenta\n    dataField = \"CUENTA\"\n");
    const QString expresion = q("  element Expression ExpressionOS\n    text = \"[Saldos.SALDO_E]\"\n");
    fila(1, 40, 0, 0, 0, {}, 5, 1);
    Plantilla p;
    p.rotulos = {q("TotalLabel"), q("LabelOtrosSaldos")};
    p.saldos = cuenta + expresion;
    EXPECT_EQ(correr(plantilla(p), q("BAND4")).size(), 2);
    p.saldos = cuenta;
    EXPECT_EQ(correr(plantilla(p), q("BAND4")).size(), 3);
}

// A band printed out of step with the owners (the page header of every page) leaves each slip
// reading the shared row of its own owner.
TEST_F(PlantillaDeBoletasTest, APageHeaderKeepsEachSlipOnItsOwner)
{
    for (int unidad = 1; unidad <= 3; ++unidad)
        fila(unidad, 100, unidad == 2 ? 50 : 0, 0, 0, {{q("RECIBONRO"), unidad}});
    Plantilla p;
    p.rotulos = {q("ReportLabelPeriodo")};
    p.encabezado = q("  element Label ReciboNro\n    width = 90\n");
    p.paginaPorBoleta = true;
    const QString archivo = plantilla(p);
    const QList<Elementos> bandas = correr(archivo);
    ASSERT_EQ(bandas.size(), 3);
    const QString aCuenta = q("A cuenta de intereses, expensas, multas y otros conceptos adeudados.");
    EXPECT_EQ(bandas[0].value(q("ReportLabelPeriodo")), q("Marzo 2026"));
    EXPECT_EQ(bandas[1].value(q("ReportLabelPeriodo")), aCuenta);
    EXPECT_EQ(bandas[2].value(q("ReportLabelPeriodo")), q("Marzo 2026"));
    const QList<Elementos> paginas = correr(archivo, q("Encabezado"));
    ASSERT_EQ(paginas.size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(paginas[i].value(q("ReciboNro")), q("Nº: 0007 - 0000000%1").arg(i + 1));
}

// A template without one of its tables says so and still previews.
TEST_F(PlantillaDeBoletasTest, AMissingTableIsSaidAndThePreviewOpens)
{
    fila(1, 100);
    Plantilla p;
    p.rotulos = {q("LabelTotal1")};
    p.tablas = {q("Liquidacion"), q("CtaEdificio")};
    const QString archivo = plantilla(p);
    filtrar();
    ui::ScriptedAnswers respuestas;
    PlantillaDeBoletas boletas(dm);
    std::unique_ptr<QWidget> vista(boletas.previsualizar(archivo));
    ASSERT_TRUE(vista);
    EXPECT_TRUE(vista->isVisible());
    EXPECT_EQ(vista->windowTitle(), q("BOLETAS Torre Norte"));
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_EQ(respuestas.messages()[0].text, q("¡Error en el archivo de boletas! No se encontró la tabla \"Saldos\"."));
    EXPECT_EQ(respuestas.messages()[0].kind, ui::MessageKind::Error);
}

// The debt file of a run: the month folder, the building and month and, above account 0, the
// sheet's name made fit for a file; amounts in their shortest form.
TEST_F(PlantillaDeBoletasTest, TheDebtFileOfARun)
{
    hoja(5, 1, {{q("NOMBRE"), q("Extra/ordinaria")}});
    const struct {
        int planilla, cuenta;
        const char *archivo;
    } casos[] = {{4, 0, "Torre Norte Marzo 2026.dat"}, {5, 1, "Torre Norte Marzo 2026 Extra-ordinaria .dat"}};
    for (const auto &c : casos) {
        mostrarHoja(c.planilla, c.cuenta);
        const ContextoDeBoletas contexto = LeerContextoDeBoletas(dm);
        DeudaDePlantilla deuda;
        deuda.empezar();
        deuda.ofrecer(LineaDeDeudaDePlantilla(contexto, c.planilla, 7001, 1234.5, 1000, q("0123")));
        deuda.guardar(contexto);
        QFile f(debtFile(c.archivo));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.archivo;
        const QList<QByteArray> campos = f.readAll().split('\t');
        ASSERT_EQ(campos.size(), 9) << c.archivo;
        EXPECT_EQ(campos[5], "1234.5");
        EXPECT_EQ(campos[7], "1000");
    }
}

// A run whose slips build no code writes no debt file and leaves the one there untouched; the
// PDF holds the slips.
TEST_F(PlantillaDeBoletasTest, ARunWithoutCodesLeavesTheDebtFileAlone)
{
    fila(1, 1000);
    vence2({2026, 3, 25});
    const QString archivo = plantilla();
    const QString deuda = debtFile("Torre Norte Marzo 2026.dat");
    filtrar();
    const QString pdf = carpeta.carpetaPrograma() + q("boletas.pdf");
    QString error;
    EXPECT_TRUE(PlantillaDeBoletas(dm).exportarPdf(archivo, pdf, &error)) << error.toStdString();
    EXPECT_FALSE(QFile::exists(deuda));
    EXPECT_TRUE(TextoDelPdf(pdf).contains(q("$ 1,015.00")));

    ASSERT_TRUE(QDir().mkpath(QFileInfo(deuda).absolutePath()));
    QFile f(deuda);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("anterior\r\n");
    f.close();
    EXPECT_TRUE(PlantillaDeBoletas(dm).exportarPdf(archivo, pdf, &error)) << error.toStdString();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), "anterior\r\n");
}

// A slip that lists the owner's debt reads his account's entries: when they could not be read the
// run fails saying so, with the reason and that no data changed, never a slip whose debt lists
// no item.
TEST_F(PlantillaDeBoletasTest, ADebtThatCouldNotBeReadStopsTheRun)
{
    fila(1, 1000);
    saldo(1, 0, true, 250);
    Plantilla p;
    p.rotulos = {q("MemoDeudaDetallada"), q("MontosDeudaDetallada")};
    const QString archivo = plantilla(p);
    filtrar();
    const QString pdf = carpeta.carpetaPrograma() + q("boletas.pdf");
    QString error;
    {
        const TablaQueNoSeLee fuera(dm.Edificios, q("CtaCte"));
        EXPECT_FALSE(PlantillaDeBoletas(dm).exportarPdf(archivo, pdf, &error));
    }
    EXPECT_TRUE(DiceQueNoSePudoLeer(error, q("No se pudo leer la cuenta corriente del propietario 7001: ")));
}

// A run whose slips build codes writes the debt file once its preview is up; a file that
// cannot be written is said after the preview opens.
TEST_F(PlantillaDeBoletasTest, TheDebtFileIsWrittenAfterThePreview)
{
    fila(1, 1234.5);
    vence2(kVence);
    banco("0", 123);
    Plantilla p;
    p.rotulos = {q("BarCodePF")};
    const QString archivo = plantilla(p);
    filtrar();
    {
        PlantillaDeBoletas boletas(dm);
        std::unique_ptr<QWidget> vista(boletas.previsualizar(archivo));
        ASSERT_TRUE(vista);
    }
    QFile f(debtFile("Torre Norte Marzo 2026.dat"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> lineas = f.readAll().split('\n');
    ASSERT_EQ(lineas.size(), 2); // one line, ended by CR LF
    const QList<QByteArray> campos = lineas[0].trimmed().split('\t');
    ASSERT_EQ(campos.size(), 9);
    EXPECT_EQ(campos[3], "7001");
    EXPECT_EQ(campos[5], "1234.5");
    EXPECT_EQ(campos[7], "1234.5");
    f.close();

    ASSERT_TRUE(QDir(carpeta.carpetaPrograma() + q("QuorBanelco")).removeRecursively());
    QFile estorbo(carpeta.carpetaPrograma() + q("QuorBanelco"));
    ASSERT_TRUE(estorbo.open(QIODevice::WriteOnly));
    estorbo.close();
    ui::ScriptedAnswers respuestas;
    PlantillaDeBoletas boletas(dm);
    std::unique_ptr<QWidget> vista(boletas.previsualizar(archivo));
    EXPECT_TRUE(vista);
    ASSERT_EQ(respuestas.messages().size(), 1);
    EXPECT_TRUE(respuestas.last().text.startsWith(q("No se pudo escribir el archivo de deuda: ")))
        << respuestas.last().text.toStdString();
}

} // namespace
