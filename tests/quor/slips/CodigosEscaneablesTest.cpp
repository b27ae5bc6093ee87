/*
 * Proves that the drawn bar codes can be read back. A payment code is built, encoded as the text
 * of a bar-code font, painted into an image and given to the external program zbarimg, whose
 * output must equal the original digits. The fixture skips its tests when that program is not
 * found.
 */
#include "quor/slips/CodificacionBarras.h"
#include "quor/slips/CodigosDePago.h"
#include "quor/slips/DigitosVerificadores.h"

#include "platform/report/barcode/Barcode.h"

#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Draws the label text of a bar-code font as the slip would, three pixels a module on white, and
// reads it back with zbarimg. Empty when nothing was read.
QString Escanear(const char *fuente, const QByteArray &texto)
{
    const report::BarcodePattern barras = report::barcodeFromFontText(QLatin1String(fuente), texto);
    if (barras.isEmpty())
        return {};
    // Three pixels a module keep the bar edges on whole pixels, and the bars fill 120 of the 160
    // rows, with 20 white rows above and below.
    QImage imagen(barras.moduleCount() * 3, 160, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    {
        // The inner block ends the painter before the image is saved.
        QPainter pintor(&imagen);
        report::paintBarcode(pintor, QRectF(0, 20, imagen.width(), 120), barras);
    }
    // The folder and the picture in it are removed on return, so zbarimg has to finish reading
    // before then.
    QTemporaryDir carpeta;
    const QString archivo = carpeta.filePath(QStringLiteral("codigo.png"));
    if (!imagen.save(archivo))
        return {};
    QProcess zbar;
    // --raw prints the data alone, without the symbology name in front, and -q leaves out the
    // statistics.
    zbar.start(QStringLiteral("zbarimg"), {QStringLiteral("--raw"), QStringLiteral("-q"), archivo});
    zbar.waitForFinished(30000);
    return QString::fromLatin1(zbar.readAllStandardOutput()).trimmed();
}

class CodigosEscaneables : public testing::Test {
protected:
    void SetUp() override
    {
        // A skip in SetUp keeps the test body from running, so a missing program shows as skipped
        // and not as failed.
        if (QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty())
            GTEST_SKIP() << "zbarimg no está instalado (paquete zbar-tools): no se pueden leer los códigos dibujados";
    }
};

const QDate kVence(2024, 3, 10);
const QDate kVence2(2024, 3, 20);

TEST_F(CodigosEscaneables, PagoFacilYRapipagoEnI25)
{
    // Interleaved 2 of 5 encodes digits in pairs; these codes have 42 and 44 digits, so no padding
    // digit appears in what is read back.
    for (const QString &codigo : {CodigoPagoFacil(1234, 7, 3, 1500.50, kVence, 1575.25, kVence2),
                                  CodigoRapipago(123, 7, 3, 45, 1500.50, kVence, 1575.25, kVence2)}) {
        ASSERT_FALSE(codigo.isEmpty());
        EXPECT_EQ(Escanear("I25HRd", CodificarI25(codigo)).toStdString(), codigo.toStdString());
    }
}

TEST_F(CodigosEscaneables, BAPROEnCode128C)
{
    const QString codigo = CodigoBAPRO(123456789, 7003, 45, 1500.50, kVence, 1575.25, kVence2);
    // Code 128 C also works in pairs: the 47 digits of the code and the verifier make 48.
    const QString conDigito = codigo + DigitoVerificadorBAPRO(codigo);
    EXPECT_EQ(Escanear("BarCode 128", CodificarCode128C(conDigito)).toStdString(), conDigito.toStdString());
}

// Every pair value 00-99 in both fonts, so that no glyph of either font draws wrong bars.
TEST_F(CodigosEscaneables, TodosLosParesDeCifras)
{
    // Four symbols of 25 pairs, 50 digits each, keep the pictures to a moderate width.
    for (int desde = 0; desde < 100; desde += 25) {
        QString digitos;
        for (int par = desde; par < desde + 25; ++par)
            digitos += QString::number(par).rightJustified(2, QLatin1Char('0'));
        EXPECT_EQ(Escanear("I25HRd", CodificarI25(digitos)).toStdString(), digitos.toStdString());
        EXPECT_EQ(Escanear("BarCode 128", CodificarCode128C(digitos)).toStdString(), digitos.toStdString());
    }
}

} // namespace
