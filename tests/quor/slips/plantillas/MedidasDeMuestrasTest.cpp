/*
 * Stretches each sample template to its widest content and checks the outcome twice: as placed
 * bands, whose texts must fit whole, and as a PDF, whose scanned bar codes must equal the codes
 * put in. The fixture first lengthens the names and addresses kept in the tables. `llenar` then
 * loads one sample, overwrites the texts of its listed elements and collects the codes it wrote,
 * so it has to come before the run or the export. The loader works here without
 * PlantillaDeBoletas, whose band filler would set texts of its own.
 */
#include "tests/quor/slips/boletas/BoletasDePrueba.h"
#include "tests/quor/slips/plantillas/MuestrasDePlantillas.h"
#include "tests/quor/slips/plantillas/TextosEnteros.h"

#include "platform/report/render/PageCollector.h"
#include "platform/report/TemplateLoader.h"
#include "quor/slips/CodigosDePago.h"
#include "quor/slips/DigitosVerificadores.h"
#include "quor/slips/boletas/ReglasDeBoleta.h"
#include "quor/slips/plantillas/banda/ImportesDePlantilla.h"

#include <QHash>
#include <QSet>

// The samples with the widest texts their elements can show and codes of every network's full
// length: no text is cut off by its element or runs into another, and every bar code scans from
// the PDF at 300 dpi.
class MedidasDeMuestras : public BoletasDePrueba
{
protected:
    // The rows are prepared in a void method because gtest's ASSERT macros return from the
    // function they stand in, which a constructor does not allow.
    MedidasDeMuestras() { datosLargos(); }

    // Two owners of the sheet, and names and addresses as long as an office's usually are.
    void datosLargos()
    {
        Cambiar(dm.Edificios, {7}, {{q("NOMBRE"), q("Consorcio de Propietarios Avenida Mitre")},
                                    {q("DIRECCION"), q("Avenida Bartolomé Mitre 2250, Ramos Mejía")}});
        ASSERT_TRUE(dm.Admin->first() && dm.Admin->edit());
        dm.Admin->fieldByName(q("NOMBRE"))->setValue(q("Administración Fernández & Asociados"));
        dm.Admin->fieldByName(q("DIRECCION"))->setValue(q("Av. Rivadavia 12345, piso 3, oficina B, CABA"));
        dm.Admin->fieldByName(q("TELEFONO"))->setValue(q("(011) 4444-5555 / 15-6666-7777"));
        ASSERT_TRUE(dm.Admin->post()) << dm.Admin->lastError().message.toStdString();
        for (int unidad : {1, 2})
            fila(unidad, 1000, 0, 0, 0,
                 {{q("NOMBREPRO"), q("María Fernanda Gutiérrez Pérez")}, {q("UNIDAD"), q("Cochera 12 PB")}});
        filtrar();
    }

    // A payment code of each bar-code element's network, at its full length.
    static QString Codigo(const QString &barra)
    {
        // The second amount is the first plus 1 %, rounded to cents: 88888.88 * 1.01 = 89777.7688,
        // so 89777.77. The DIMA pair below keeps the same proportion with one digit less: 8888.88
        // and 8977.77.
        const double a1 = 88888.88, a2 = 89777.77;
        const QDate v1 = kVence, v2 = kVence2;
        // A prefix is compared, not the whole name, so that "BarCodeROELA", "BarCodeROELACopia"
        // and "BarCodeROELA2" share one code; the BAPRO elements are matched the same way.
        if (barra.startsWith(q("BarCodeROELA")))
            return CodigoRoela(123, 7, 1, q("1234567890"), a1, v1, a2, v2);
        if (barra == q("BarCodePDePagos"))
            return CodigoPlataformaDePagos(123, 7, 0, 1, a1, v1, a2, v2);
        if (barra == q("BarCodeRP"))
            return CodigoRapipago(123, 7, 1, 4, a1, v1, a2, v2);
        if (barra == q("BarCodePME"))
            return CodigoPagoMiExpensa(123, 7, 1, a1, v1, a2, v2);
        if (barra == q("BarCodeDIMA"))
            return CodigoDIMA(123, 1, 8888.88, v1, 8977.77, v2);
        if (barra.startsWith(q("BarCodeBAPRO"))) {
            // This builder's digits come without their check digit, which has to be appended
            // before the code is drawn or compared.
            const QString digitos = CodigoBAPRO2(123, 7001, 4, a1, v1, a2, v2);
            return digitos + DigitoBapro(digitos);
        }
        // Every other name ends here, which among the samples means "BarCodePF" and
        // "BarCodeRIPSA". A bar of a new network needs its own branch above, or it would be tested
        // with this code.
        return CodigoPagoFacil(123, 7, 1, a1, v1, a2, v2);
    }

    // The widest text a named label shows: the longest of its kind of value.
    static QString TextoMasAncho(const QString &nombre)
    {
        static const QHash<QString, QString> textos{
            {q("ReciboNro"), q("Nº: 9999 - 99999999")},
            {q("LabelReciboNro"), q("9999 - 99999999")},
            {q("ReportVence2"), q("28/02/2026")},
            {q("ReportLabelPeriodo"), q("A cuenta de intereses, expensas, multas y otros conceptos adeudados.")},
            {q("CPEPME"), q("9999999999")},
            {q("CPESIRO"), q("0999999991234567890")},
            {q("CPEPDP"), q("99999999999999")},
            {q("CPELINK"), q("999999999999")},
            {q("LetrasLabel"), LetrasDePlantilla(7777777.77)},
            {q("BarCodeNumberBAPRO"), QString(48, u'8')},
            {q("BarCodeNumberBAPRO2"), QString(48, u'8')},
            {q("BarCodeDIMANumber"), QString(33, u'8')},
        };
        // A label missing from the table is taken for an amount and gets a seven-digit one, as
        // "LabelTotal1" or "ReportSaldo3" do. A new label that shows anything else needs an entry
        // above.
        return textos.value(nombre, TextoMoneda(8888888.88));
    }

    // Eleven lines of breakdown: a building's usual columns, the debts, the other accounts and the
    // rounding, each as wide as such a line gets.
    static QStringList LineasMasAnchas(const QString &memo)
    {
        // One amount for each of the eleven concepts returned below, so that both columns grow to
        // the same number of lines; change the two counts together.
        if (memo.startsWith(q("MemoMontos")))
            return QStringList(11, TextoNumero(8888888.88));
        if (memo == q("MemoLegales"))
            return {q("Juicio ejecutivo en trámite 1234")};
        return {q("Expensas extraordinarias Marzo 2026"), q("Deuda Expensas extraordinarias"),
                q("Intereses Expensas extraordinarias"), q("Gastos part. Expensas extraordinarias"),
                q("Expensas extraordinarias ($ 1,234.56 + $ 12.34 + $ 5.00)"), q("Agua 12.35% ($ 8,888,888.90)"),
                q("Limpieza 12.35% ($ 8,888,888.90)"), q("Mantenimiento 12.35% ($ 8,888,888.90)"),
                q("Saldo Reparación de medianera"), q("Deuda anterior"), q("Redondeo")};
    }

    // The sample loaded with those texts and codes in its named elements.
    void llenar(report::TemplateLoader &loader, const MuestraDePlantilla &m, QSet<QString> &codigos)
    {
        report::TemplateError error;
        ASSERT_TRUE(loader.load(ArchivoDeMuestra(m), &error)) << error.text().toStdString();
        // The elements are used as soon as they are looked up, so each name listed for a sample
        // must exist in its template.
        for (const char *nombre : m.etiquetas)
            loader.element(q(nombre))->text = TextoMasAncho(q(nombre));
        for (const char *nombre : m.memos)
            loader.element(q(nombre))->text = LineasMasAnchas(q(nombre)).join(u'\n');
        for (const BarraDeMuestra &barra : m.barras) {
            const QString codigo = Codigo(q(barra.nombre));
            ASSERT_FALSE(codigo.isEmpty()) << barra.nombre;
            // The font decides how the digits are encoded: a text made for one symbology and drawn
            // in the other's font would not scan as the code.
            const bool i25 = q(barra.fuente) == q("I25HRd");
            loader.element(q(barra.nombre))->text = i25 ? TextoI25(codigo) : TextoCode128(codigo);
            // The set keeps the code itself, not the font text, for comparison with what the
            // scanner reads. Equal codes count once: the four bars of "BoletasPF.QR2" leave three
            // entries, since "BarCodePF" and "BarCodeRIPSA" carry the same one.
            codigos << CodigoPar(codigo);
        }
    }
};

TEST_F(MedidasDeMuestras, NingunTextoQuedaCortado)
{
    for (const MuestraDePlantilla &m : MuestrasDePlantillas()) {
        SCOPED_TRACE(m.archivo);
        report::TemplateLoader loader(carpeta.carpetaDatos());
        QSet<QString> codigos;
        llenar(loader, m, codigos);
        report::PageCollector paginas;
        // Without this check a sample that printed nothing would pass, as the loops below would
        // have no band to look at.
        ASSERT_GE(loader.run(paginas), 1);
        for (const report::Page &p : paginas.pages)
            for (const report::PlacedBand &b : p.bands)
                EsperarTextosEnteros(b);
    }
}

TEST_F(MedidasDeMuestras, CadaCodigoSeLeeA300Puntos)
{
    if (!HayLectorDeBarras())
        GTEST_SKIP() << "sin zbarimg o pdftoppm";
    QTemporaryDir salida;
    for (const MuestraDePlantilla &m : MuestrasDePlantillas()) {
        SCOPED_TRACE(m.archivo);
        report::TemplateLoader loader(carpeta.carpetaDatos());
        QSet<QString> codigos;
        llenar(loader, m, codigos);
        const QString pdf = salida.filePath(q(m.archivo) + q(".pdf"));
        QString error;
        ASSERT_TRUE(loader.exportTo(report::ExportFormat::Pdf, pdf, &error)) << error.toStdString();
        // Equality fails both ways: on a code that could not be read and on one read that was
        // never put in.
        EXPECT_EQ(CodigosLeidos(pdf), codigos);
    }
}
