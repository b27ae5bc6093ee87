/*
 * Prints a building's cash statement through its window and checks what reaches the preview and
 * which messages are shown. The fixture stores two periods whose sheet names and balances differ,
 * writes a report template to disk and records its path in the building's PLANILLA_EC field. A
 * test may then swap the template, the path or the stored amounts before it calls imprimir, which
 * picks building and period and clicks the button. Template and path have to be in place before
 * that click, and the expected messages depend on both.
 */
#include "tests/quor/accounting/ventanasperiodos/PeriodoDePrueba.h"

#include "platform/report/preview/PreviewWindow.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/accounting/estadocaja/TFormCajaEdificio.h"
#include "tests/RutasDePrueba.h"
#include "tests/support/TextoDeVistaPrevia.h"
#include "tests/support/TextosEnteros.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>

namespace {

QString q(const char *texto)
{
    return QString::fromUtf8(texto);
}

// Building 5's statements of its periods 1 ("Enero 2026", balance 111.11) and 2 ("O'Higgins
// 2026", a description with a quote, balance 222.22), each with its ordinary sheet, and the
// sample template as the building's statement design.
class ImprimirEstado : public PeriodoDePrueba
{
protected:
    void SetUp() override
    {
        PeriodoDePrueba::SetUp();
        // Only period 2 is added here; "Enero 2026" has to be there already from the base fixture,
        // since the tests pick both periods by their description.
        agregar(*dm().Periodos, {{"Edificio", 5}, {"Periodo", 2}, {"Descripcion", q("O'Higgins 2026")}});
        const std::tuple<int, const char *, const char *, double> periodos[] = {
            {1, "Enero 2026", "Expensas de enero", 111.11}, {2, "O'Higgins 2026", "Expensas de O'Higgins", 222.22}};
        // The sheet repeats its period's description in DESCRIPCIO and takes the period's number
        // as PLANILLA. The apostrophe in the second pair makes the whole path, from combo to
        // printed text, cope with a quote inside a value.
        for (const auto &[periodo, descripcion, hoja, saldo] : periodos) {
            agregar(*dm().Caja_Ed, {{"EDIFICIO", 5}, {"PERIODO", periodo}, {"SALDO", saldo}});
            agregar(*dm().CtaEdificio, {{"EDIFICIO", 5}, {"PLANILLA", periodo}, {"CUENTA", 0}, {"CUOTA", 0},
                                        {"DESCRIPCIO", q(descripcion)}, {"NOMBRE", q(hoja)}});
        }
        plantilla(QString::fromUtf8(muestra()));
    }

    QByteArray muestra()
    {
        QFile archivo(CarpetaDeReportes() + q("/EstadoDeCaja.QR2"));
        // An ASSERT cannot be used in a function that returns a value, so a sample that does not
        // open is recorded as a failure and the test goes on with what was read.
        EXPECT_TRUE(archivo.open(QIODevice::ReadOnly));
        return archivo.readAll();
    }

    // `texto` as the building's template file.
    void plantilla(const QString &texto)
    {
        const QString reportes = carpeta.carpetaPrograma() + q("Reportes/");
        ASSERT_TRUE(QDir().mkpath(reportes));
        ruta = reportes + q("EstadoDeCaja.QR2");
        QFile archivo(ruta);
        // Written from empty, so a template shorter than the sample leaves no tail of it behind.
        // The file is closed when this function returns, before a test gets to click.
        ASSERT_TRUE(archivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
        archivo.write(texto.toUtf8());
        ponerPlantilla(ruta);
    }

    // Takes an empty path too, which is how a test gets a building with no design assigned. The
    // row must be found before edit, and post is what stores the new value.
    void ponerPlantilla(const QString &valor)
    {
        ASSERT_TRUE(dm().Edificios->findKey({5}));
        ASSERT_TRUE(dm().Edificios->edit());
        dm().Edificios->fieldByName(q("PLANILLA_EC"))->setValue(valor);
        ASSERT_TRUE(dm().Edificios->post());
    }

    // "Imprimir" on the period `descripcion`: the messages shown, and the preview's text when
    // `vistaPrevia` (there must be one).
    QStringList imprimir(const char *descripcion, QString *vistaPrevia = nullptr)
    {
        ventana.show();
        // The building goes first because its change handler also settles the period. Both
        // handlers are called by hand after the index is set.
        ventana.CBEdificio->setCurrentIndex(ventana.CBEdificio->findText(q("Consorcio de prueba")));
        ventana.CBEdificioChange();
        ventana.CBPeriodo->setCurrentIndex(ventana.CBPeriodo->findText(q(descripcion)));
        ventana.CBPeriodoChange();
        // Created after the choices are made, so the list returned holds only what the click
        // itself says, not messages from opening the window or changing the combos.
        ui::ScriptedAnswers respuestas;
        if (vistaPrevia)
            *vistaPrevia = TextoDeVistaPrevia([this] { ventana.BtnImprimir->click(); });
        else
            ventana.BtnImprimir->click();
        QStringList mensajes;
        for (const ui::Message &m : respuestas.messages())
            mensajes << m.text;
        return mensajes;
    }

    // Built together with the fixture, before SetUp stores its rows, so it is shown only once
    // imprimir is called.
    TFormCajaEdificio ventana;
    // Path of the template last written by plantilla, kept because the missing table message ends
    // with it.
    QString ruta;
};

} // namespace

TEST_F(ImprimirEstado, TheSampleTemplatePrintsTheChosenStatementAndItsOrdinarySheet)
{
    const struct {
        const char *periodo, *hoja, *saldo, *otraHoja, *otroSaldo;
    } casos[] = {
        {"Enero 2026", "Expensas de enero", "111.11", "Expensas de O'Higgins", "222.22"},
        {"O'Higgins 2026", "Expensas de O'Higgins", "222.22", "Expensas de enero", "111.11"},
    };
    // Both periods print from the same window, one after the other, so the second pass also shows
    // that nothing of the first choice stays behind.
    for (const auto &c : casos) {
        SCOPED_TRACE(c.periodo);
        QString texto;
        const QStringList mensajes = imprimir(c.periodo, &texto);
        EXPECT_TRUE(mensajes.isEmpty()) << mensajes.join(q("|")).toStdString();
        EXPECT_TRUE(texto.contains(q("ESTADO DE CAJA"))) << texto.toStdString();
        EXPECT_TRUE(texto.contains(q("Consorcio de prueba")));
        EXPECT_TRUE(texto.contains(q(c.hoja)));
        EXPECT_TRUE(texto.contains(q(c.saldo)));
        EXPECT_FALSE(texto.contains(q(c.otraHoja)));
        EXPECT_FALSE(texto.contains(q(c.otroSaldo)));
    }
}

TEST_F(ImprimirEstado, AMissingTableIsToldAndThePreviewGoesOn)
{
    // Declares CtaEdificio but not Caja_Ed. The click must therefore name the missing table and
    // the template's path, and still print the one detail band, limited to January's sheet.
    plantilla(q("QR2 1\nunit mm\ntable CtaEdificio\n  file = \"CtaEdificio.DB\"\nband Detail Hoja\n  dataSet = "
                "\"CtaEdificio\"\n  element DataField Nombre\n    width = 80\n    dataField = \"NOMBRE\"\n"));
    QString texto;
    const QStringList mensajes = imprimir("Enero 2026", &texto);
    EXPECT_EQ(mensajes, QStringList{q("No se encontró la tabla \"Caja_Ed\" en el archivo ") + ruta});
    EXPECT_TRUE(texto.contains(q("Expensas de enero")));
    EXPECT_FALSE(texto.contains(q("Expensas de O'Higgins")));
}

TEST_F(ImprimirEstado, WithoutItsTemplateNothingPrints)
{
    const struct {
        QString planilla, mensaje;
    } casos[] = {
        {QString(), q("Falta asignar el archivo con el diseño del reporte en la ficha del consorcio.")},
        {q("/no/existe/Estado.QR2"),
         q("No se encontró el archivo con el diseño del reporte en la ubicación indicada:\r\r/no/existe/Estado.QR2")},
    };
    for (const auto &c : casos) {
        ponerPlantilla(c.planilla);
        EXPECT_EQ(imprimir("Enero 2026"), QStringList{c.mensaje});
        // The scan covers the application's top-level windows, not just children of this one, so a
        // preview opened without a parent would be noticed too.
        for (QWidget *abierta : QApplication::topLevelWidgets())
            EXPECT_FALSE(qobject_cast<report::PreviewWindow *>(abierta) && abierta->isVisible());
    }
}

// An income or expense line without text or amount prints nothing; one with its text prints its
// amount, 0.00 included.
TEST_F(ImprimirEstado, TheSampleTemplateLeavesOutOtherIncomesAndExpensesThatAreNotThere)
{
    ASSERT_TRUE(dm().Database1->execute(
        q("UPDATE Caja_Ed SET TEXTO_IN1 = 'Intereses bancarios', INGRESOS1 = 12.5, TEXTO_IN2 = 'Alquiler del SUM', "
          "INGRESOS2 = 0, INGRESOS3 = 0, INGRESOS4 = 0, GAST_TEXT1 = 'Comisiones', GASTOS_1 = 3, GASTOS_2 = 0, "
          "GASTOS_3 = 0, GASTOS_4 = 0 WHERE PERIODO = 1")));
    // The helper takes the preview's pages itself, so imprimir is called without asking for the
    // text.
    const std::vector<report::Page> paginas = PaginasDeLaVista([this] { imprimir("Enero 2026"); });
    QHash<QString, QString> textos;
    // Flattens pages, bands and items into one text per element name; if a name is printed twice,
    // the later text stays. A name that was not placed at all reads as empty below, the same as
    // one printed blank.
    for (const report::Page &pagina : paginas)
        for (const report::PlacedBand &banda : pagina.bands)
            for (const report::PlacedItem &item : banda.items)
                textos.insert(item.element.name, item.element.text);
    const std::pair<const char *, const char *> esperados[] = {
        {"Ingreso1", "12.50"}, {"Ingreso2", "0.00"}, {"Ingreso3", ""}, {"Ingreso4", ""},
        {"Egreso1", "3.00"},   {"Egreso2", ""},      {"Egreso3", ""},  {"Egreso4", ""}};
    for (const auto &[elemento, texto] : esperados)
        EXPECT_EQ(textos.value(q(elemento)), q(texto)) << elemento;
}
