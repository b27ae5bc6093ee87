/*
 * Checks the printed coupon from the window's choices to the paper: the texts and bar codes on the
 * template, the preview, the debt file, the messages shown when something is lacking, and the fit
 * of long texts. Some tests run the template straight into a page collector and look at its
 * elements, which opens no preview and writes no debt file; others press the window's button and
 * follow the whole path. The fixture adds to VentanaCupon the collecting account that the payment
 * codes are built from.
 */
#include "quor/slips/cupon/PlantillaDeCupon.h"
#include "tests/quor/slips/cupon/CuponDePrueba.h"
#include "tests/quor/slips/plantillas/MuestrasDePlantillas.h"
#include "tests/quor/slips/plantillas/TextosEnteros.h"
#include "tests/support/TextoDeVistaPrevia.h"

#include "platform/report/preview/PreviewWindow.h"
#include "platform/report/render/PageCollector.h"
#include "platform/ui/ScriptedAnswers.h"
#include "quor/slips/CodigosDePago.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"

#include <QApplication>
#include <QCheckBox>
#include <QDateEdit>
#include <QDirIterator>
#include <QHash>
#include <QLabel>
#include <QPushButton>

namespace {

using Elementos = QHash<QString, QString>;

const QString kTitular = QStringLiteral("1234567890");

// The coupon of VentanaCupon collected through account 1: agreement 123, electronic-payment
// number 45 and Roela holder 1234567890; every rubro defined.
class ImpresionDeCupon : public VentanaCupon
{
protected:
    ImpresionDeCupon()
    {
        // The agreement, the number and the holder stored here come back in the expected codes
        // below, so they must change together. The building is tied to this account by its BANCO
        // field.
        EXPECT_TRUE(dm.Database1->execute(q("INSERT INTO Bancos (CODIGO, EDIFICIO, NOMBRE, NUMERO, CONVENIO, TITULAR) "
                                            "VALUES (1, 5, 'Cobranzas', '45', 123, '%1')").arg(kTitular)));
        edificio({{q("BANCO"), 1}});
        conRubroReintegros();
    }
    // The elements of the band "Cupon" as `archivo` prints the coupon on screen.
    Elementos imprimir(const QString &archivo)
    {
        // The coupon is taken from the window as it stands at this moment, so date, ticks and
        // surcharge must be set before the call.
        PlantillaDeCupon plantilla(v.impresion());
        report::TemplateError error;
        EXPECT_TRUE(plantilla.cargador().load(archivo, &error)) << error.text().toStdString();
        report::PageCollector paginas;
        plantilla.cargador().run(paginas);
        Elementos elementos;
        for (const report::Page &pagina : paginas.pages)
            for (const report::PlacedBand &banda : pagina.bands)
                for (const report::PlacedItem &item : banda.items)
                    if (banda.name == q("Cupon"))
                        elementos.insert(item.element.name, item.element.text);
        return elementos;
    }
    // The debt files under "QuorBanelco", relative to it.
    QStringList archivosDeDeuda() const
    {
        // The root ends in a slash, so cutting its length off leaves paths such as "Marzo
        // 2026/name.dat". If the folder does not exist the list is simply empty, which the tests
        // use to show that nothing was written.
        const QString raiz = carpeta.carpetaPrograma() + q("QuorBanelco/");
        QStringList archivos;
        for (QDirIterator it(raiz, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
            archivos << it.next().mid(raiz.size());
        return archivos;
    }
    QString leer(const QString &relativo) const
    {
        QFile f(carpeta.carpetaPrograma() + q("QuorBanelco/") + relativo);
        // A file that cannot be opened reads as an empty text, so a comparison with the expected
        // line fails.
        return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
    }
    static report::PreviewWindow *vistaAbierta()
    {
        // The preview is found among the application's top-level windows, since the click that
        // opens it returns no pointer. Hidden ones are passed over, and the caller must be ready
        // for null.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *vista = qobject_cast<report::PreviewWindow *>(w); vista && vista->isVisible())
                return vista;
        return nullptr;
    }
    static void ponerRecargo(TFormGenerarCupon &v, bool recargo)
    {
        // A click flips the box, so it is made only when the state differs. Clicking, unlike
        // setChecked, also sends the clicked signal, as a person's click would.
        if (v.CheckRecargo->isChecked() != recargo)
            v.CheckRecargo->click();
    }
};

// What the sample template shows of the coupon of 1000.00 published due on 10 March, for several
// new due dates and choices; the codes hold what each network's layout asks of a coupon.
TEST_F(ImpresionDeCupon, LaMuestraLlevaImportesFechasDetalleYCodigos)
{
    // The fixture's day is 12 March, which would make the new due date of 11 March in the "one
    // day" case already past; the earlier date lets that coupon be issued.
    sys::Clock::Override hoy(QDate(2026, 3, 10));
    const QDate publicado(2026, 3, 10);
    // The Rapipago code is given the same total and date for both dues: it can be paid only at the
    // new amount, while the Roela code of the first case keeps 1000.00 up to 10 March and 1015.00
    // up to 25 March.
    const auto rapipago = [](double total, const QDate &nuevo) {
        return TextoI25(CodigoRapipago(123, 5, 1, 1007, total, nuevo, total, nuevo));
    };
    // A case lists just the elements it is about. The surcharges follow 1000 x 3 % x days / 30:
    // 15.00 for 15 days, 1.00 for one and 120.00 for the 120 days from 10 March to 8 July. With
    // nothing ticked the codes must be empty, so that no coupon without an amount can be paid.
    const struct {
        const char *caso;
        QDate nuevo;
        bool recargo, marcado;
        Elementos esperado;
    } casos[] = {
        {"15 days", {2026, 3, 25}, true, true,
         {{q("LabelUF"), q("1")}, {q("LabelEnte"), q("123")}, {q("LabelCodigoPagoElectronico"), q("004500050001")},
          {q("LabelTotal1"), q("$ 1,000.00")}, {q("LabelTotal9"), q("$ 1,000.00")}, {q("LabelTotal2"), q("$ 1,015.00")},
          {q("LabelTotal10"), q("$ 1,015.00")}, {q("LabelMontoEnLetras"), q("MIL PESOS")}, {q("LabelRecargo2"), q("$ 15.00")},
          {q("LabelDiasRecargo2"), q("Recargo 15 dias.")}, {q("LabelVence7"), q("10/03/2026")},
          {q("LabelVence8"), q("25/03/2026")}, {q("MemoDeudaDetallada2"), q("EXP. Ordinaria Marzo 2026\nRecargo 15 dias.")},
          {q("MontosDeudaDetallada2"), q("1,000.00\n15.00")}, {q("RoelaTotal7"), q("1000.00")}, {q("RoelaTotal8"), q("1015.00")},
          {q("BarCodeRP"), rapipago(1015, {2026, 3, 25})},
          {q("BarCodeROELACopia"), TextoI25(CodigoRoela(123, 5, 1, kTitular, 1000, publicado, 1015, {2026, 3, 25}))}}},
        {"one day", {2026, 3, 11}, true, true,
         {{q("LabelDiasRecargo1"), q("Recargo 1 dia.")}, {q("LabelRecargo1"), q("$ 1.00")}, {q("LabelTotal2"), q("$ 1,001.00")},
          {q("MemoDeudaDetallada"), q("EXP. Ordinaria Marzo 2026\nRecargo 1 dia")}, {q("MontosDeudaDetallada"), q("1,000.00\n1.00")}}},
        {"no surcharge", {2026, 3, 25}, false, true,
         {{q("LabelRecargo1"), QString()}, {q("LabelDiasRecargo1"), QString()}, {q("LabelTotal2"), q("$ 1,000.00")},
          {q("MemoDeudaDetallada"), q("EXP. Ordinaria Marzo 2026")}, {q("BarCodeRP"), rapipago(1000, {2026, 3, 25})}}},
        // Past 99 days the Roela code takes the total and the new date as both dues; the coupon
        // still shows its published date.
        {"120 days", {2026, 7, 8}, true, true,
         {{q("LabelTotal2"), q("$ 1,120.00")}, {q("LabelVence1"), q("10/03/2026")}, {q("LabelVence2"), q("08/07/2026")},
          {q("BarCodeROELA"), TextoI25(CodigoRoela(123, 5, 1, kTitular, 1120, {2026, 7, 8}, 1120, {2026, 7, 8}))}}},
        {"nothing ticked", {2026, 3, 25}, true, false,
         {{q("LabelMontoEnLetras"), QString()}, {q("BarCodeRP"), QString()}, {q("BarCodeROELA"), QString()},
          {q("BarCodeROELACopia"), QString()}, {q("MemoDeudaDetallada"), QString()}}},
    };
    const QString muestra = CarpetaDeReportes() + q("/Cupon.QR2");
    abrir([&](TFormGenerarCupon &v) {
        // The cases share one open window, so each has to set the date, the surcharge and the tick
        // again; a choice left out would carry over from the case before.
        for (const auto &c : casos) {
            SCOPED_TRACE(c.caso);
            v.DateVencimiento->setDate(c.nuevo);
            ponerRecargo(v, c.recargo);
            v.ListView1->topLevelItem(0)->setCheckState(0, c.marcado ? Qt::Checked : Qt::Unchecked);
            const Elementos impresos = imprimir(muestra);
            for (auto it = c.esperado.begin(); it != c.esperado.end(); ++it) {
                // A missing element would read as an empty text and so pass where an empty one is
                // expected; its presence is checked first.
                ASSERT_TRUE(impresos.contains(it.key())) << it.key().toStdString();
                EXPECT_EQ(impresos.value(it.key()), it.value()) << it.key().toStdString();
            }
        }
    });
    EXPECT_TRUE(archivosDeDeuda().isEmpty()); // nothing was previewed
}

// "Generar Cupón" over the sample: the preview is titled by the building, its Rapipago bars scan
// to the coupon's code, and one debt line is written once the pages are made, however often the
// preview's pages are then printed.
TEST_F(ImpresionDeCupon, GenerarCuponMuestraElCuponYEscribeUnaLineaDeDeuda)
{
    if (!HayLectorDeBarras())
        GTEST_SKIP() << "sin zbarimg o pdftoppm";
    conPlantilla("Cupon.QR2");
    // The surcharge box is left as the window opens it, ticked, hence 1015.00 in both codes. The
    // Roela code also carries the first due of 1000.00.
    const QString codigo = CodigoRapipago(123, 5, 1, 1007, 1015, {2026, 3, 25}, 1015, {2026, 3, 25});
    const QString roela = CodigoRoela(123, 5, 1, kTitular, 1000, {2026, 3, 10}, 1015, {2026, 3, 25});
    QTemporaryDir salida;
    const QString pdf = salida.filePath(q("cupon.pdf"));
    QString titulo;
    ui::ScriptedAnswers respuestas;
    abrir([&](TFormGenerarCupon &v) {
        v.DateVencimiento->setDate(QDate(2026, 3, 25));
        ASSERT_TRUE(v.BitBtn1->isEnabled());
        v.BitBtn1->click();
        report::PreviewWindow *vista = vistaAbierta();
        ASSERT_TRUE(vista);
        titulo = vista->windowTitle();
        // The clock is moved on to 15:00 before the export. Were the debt written when pages are
        // printed, a second file with the later time would appear; the one found below is stamped
        // 12_00_00, the time of the click.
        sys::Clock::Override luego(QDateTime(QDate(2026, 3, 12), QTime(15, 0)));
        QString error;
        EXPECT_TRUE(vista->exportTo(report::ExportFormat::Pdf, pdf, &error)) << error.toStdString();
        vista->close();
    });
    EXPECT_TRUE(respuestas.messages().isEmpty());
    EXPECT_EQ(titulo, q("BOLETAS Consorcio de prueba"));
    // The scanner returns a set, so a code printed more than once counts once. CodigoPar brings
    // the expected codes to the even length in which the bars are read.
    EXPECT_EQ(CodigosLeidos(pdf), (QSet<QString>{CodigoPar(codigo), CodigoPar(roela)}));
    const QString texto = TextoDelPdf(pdf);
    for (const char *visto : {"$ 1,000.00", "$ 1,015.00", "Recargo 15 dias.", "10/03/2026", "25/03/2026", "MIL PESOS",
                              "EXP. Ordinaria Marzo 2026", "004500050001"})
        EXPECT_TRUE(texto.contains(q(visto))) << visto;
    const QStringList archivos = archivosDeDeuda();
    ASSERT_EQ(archivos, QStringList{q("Marzo 2026/Consorcio de prueba 2026-03-12 12_00_00.dat")});
    // The last field is the same Rapipago code that was scanned from the page, so the debt line
    // and the paper agree.
    EXPECT_EQ(leer(archivos.first()),
              q("FAC Pago/Anticipo varios\t0\t1007\t5001\t10/03/2026\t1000\t25/03/2026\t1015\t") + CodigoPar(codigo) + q("\r\n"));
}

// What the user is told when the coupon cannot be printed as asked; a template without some of
// its tables still prints, and one without `BarCodeRP` writes no debt file.
TEST_F(ImpresionDeCupon, LoQueFaltaParaImprimirSeDice)
{
    const QString boletas = carpeta.carpetaPrograma() + q("Boletas/");
    ASSERT_TRUE(QDir().mkpath(boletas));
    // The account names the template Torre.QR2, and the coupon looks beside it for the same name
    // with "Cupon" in front, CuponTorre.QR2.
    EXPECT_TRUE(dm.Database1->execute(q("UPDATE Bancos SET ARCHIVO = '%1Torre.QR2'").arg(boletas)));
    // This template loads but has a single label: no tables, hence the three messages, and no
    // payment bars.
    const auto soloUnRotulo = [&] {
        QFile f(boletas + q("CuponTorre.QR2"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("QR2 1\nunit mm\nband Detail Cupon\n  element Label LabelTotal1\n");
    };
    const auto sinHoja = [&] { EXPECT_TRUE(dm.Database1->execute(q("DELETE FROM CtaEdificio"))); };
    // The order of the cases matters because their changes stay: the template written for the
    // second is still there in the third, so the lack of a liquidated sheet is the only thing left
    // to tell.
    const struct {
        const char *caso;
        std::function<void()> antes;
        QStringList mensajes;
        bool vista;
    } casos[] = {
        {"no template", [] {}, {q("No se pudo encontrar el archivo: \r") + boletas + q("CuponTorre.QR2")}, false},
        {"a template without tables", soloUnRotulo,
         {q("¡Error en el archivo del cupón! No se encontró la tabla \"Saldos\"."),
          q("¡Error en el archivo de boletas! No se encontró la tabla \"Edificio\"."),
          q("¡Error en el archivo de boletas! No se encontró la tabla \"Propietarios\".")},
         true},
        {"no liquidated sheet", sinHoja,
         {q("No hay una fecha de referencia para emitir el cupón.\rEs necesario que exista una liquidación aceptada "
            "para este edificio.")},
         false},
    };
    for (const auto &c : casos) {
        SCOPED_TRACE(c.caso);
        c.antes();
        // Fresh for every case, so the messages compared below are those of this case alone.
        ui::ScriptedAnswers respuestas;
        bool vista = false;
        abrir([&](TFormGenerarCupon &v) {
            v.DateVencimiento->setDate(QDate(2026, 3, 25));
            v.BitBtn1->click();
            vista = !TextosDeVistasAbiertas().isEmpty();
        });
        QStringList mensajes;
        for (const ui::Message &m : respuestas.messages())
            mensajes << m.text;
        EXPECT_EQ(mensajes, c.mensajes);
        EXPECT_EQ(vista, c.vista);
    }
    EXPECT_TRUE(archivosDeDeuda().isEmpty());
}

// A coupon far past the published due date changes nothing but its Roela code: the window keeps
// its published date, so the surcharge stays for what follows.
TEST_F(ImpresionDeCupon, DespuesDeUnCuponLejanoElRecargoSigue)
{
    conPlantilla("Cupon.QR2");
    abrir([&](TFormGenerarCupon &v) {
        v.DateVencimiento->setDate(QDate(2026, 7, 8));
        v.BitBtn1->click();
        TextosDeVistasAbiertas();
        v.CheckBox1->click(); // every tick off and on again: the amounts worked out anew
        v.CheckBox1->click();
        // Past 99 days the Roela code takes the new date as its first due. Had that date replaced
        // the window's published one, these would show 0 days and no surcharge instead of 120 days
        // and 1000 x 3 % x 120 / 30 = 120.00.
        EXPECT_EQ(v.LabelDias->text(), q("120"));
        EXPECT_EQ(v.LabelRecargo->text(), q("$ 120.00"));
        EXPECT_EQ(v.LabelPublicado->text(), q("10/03/2026"));
    });
}

// The sample with the widest values a coupon shows (long names, six items and the surcharge and
// rounding lines, amounts in the millions, a year of surcharge): no text is cut off or runs into
// another.
TEST_F(ImpresionDeCupon, NingunTextoDeLaMuestraQuedaCortado)
{
    // The long names go into the tables as well as into the coupon below, because the template
    // also prints from the building, owner and administration rows.
    for (const char *cambio :
         {"UPDATE Edificio SET NOMBRE = 'Consorcio de Propietarios Avenida Mitre', "
          "DIRECCION = 'Avenida Bartolomé Mitre 2250, Ramos Mejía' WHERE COD = 5",
          "UPDATE Propieta SET NOMBRE = 'María Fernanda Gutiérrez Pérez', UNIDAD = 'Cochera 12 PB' WHERE COD = 5001",
          "UPDATE Admin SET NOMBRE = 'Administración Fernández & Asociados', "
          "DIRECCION = 'Av. Rivadavia 12345, piso 3, oficina B, CABA', TELEFONO = '(011) 4444-5555 / 15-6666-7777'"})
        EXPECT_TRUE(dm.Database1->execute(q(cambio))) << cambio;
    const qint64 millones = 8888888'8800;
    // Built by hand, without a window, to reach widths the fixture's debt does not give. The sums
    // need not agree with the items: six of 888888.88 do not make the capital of 8888888.88.
    CuponAImprimir c;
    c.cargado.edificio = q("Consorcio de Propietarios Avenida Mitre");
    c.cargado.numero = 999;
    c.cargado.cobro = {QString(), 9999, q("Cobranzas"), kTitular, 99999};
    c.cargado.publicado = QDate(2026, 2, 28);
    c.cargado.planilla = 999;
    for (int i = 0; i < 6; ++i)
        c.items << ItemDeCupon{q("Expensas extraordinarias Septiembre 2026"), 888888'8800, 888888'8800, 0, true};
    // The values go by position: issuable, days, capital, interest, charges, surcharge, rounding,
    // total and first amount. The first amount has the rounding but not the surcharge, and the 365
    // days match the two dates set here.
    c.cupon = {true, 365, millones, 0, 0, 888888'8800, 9900, millones + 888888'8800 + 9900, millones + 9900};
    c.nuevo = QDate(2027, 2, 28);
    c.redondeo = true;
    c.propietario = 5001;
    c.edificio = 5;
    PlantillaDeCupon plantilla(c);
    report::TemplateError error;
    ASSERT_TRUE(plantilla.cargador().load(CarpetaDeReportes() + q("/Cupon.QR2"), &error)) << error.text().toStdString();
    report::PageCollector paginas;
    // One page is required before front() is read; a coupon that ran over to a second page would
    // also fail here.
    ASSERT_EQ(plantilla.cargador().run(paginas), 1);
    for (const report::PlacedBand &b : paginas.pages.front().bands)
        EsperarTextosEnteros(b);
}

} // namespace
