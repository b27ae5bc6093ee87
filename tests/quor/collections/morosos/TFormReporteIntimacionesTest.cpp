#include "quor/collections/morosos/TFormReporteIntimaciones.h"
#include "quor/foundation/editor/Rtf.h"
#include "tests/quor/collections/CuentasDePrueba.h"

#include "platform/report/export/ExportFilter.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextDocument>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

QString Rtf(const QString &texto, double puntos)
{
    QTextDocument documento;
    QFont fuente = documento.defaultFont();
    fuente.setPointSizeF(puntos);
    documento.setDefaultFont(fuente);
    documento.setPlainText(texto);
    return EscribirRtf(documento);
}

class ReporteIntimaciones : public CuentasDePrueba
{
};

// What pdftotext, run with `opcion`, reads from the PDF of `paginas`.
QString TextoDelPdf(const std::vector<report::Page> &paginas, const QString &opcion)
{
    QTemporaryDir carpeta;
    const QString pdf = carpeta.filePath(q("cartas.pdf"));
    auto salida = report::ExportFilter::create(report::ExportFormat::Pdf, pdf, QString());
    for (const report::Page &pagina : paginas)
        salida->addPage(pagina);
    EXPECT_TRUE(salida->finish());
    QProcess pdftotext;
    pdftotext.start(q("pdftotext"), {opcion, pdf, q("-")});
    pdftotext.waitForFinished(60000);
    return QString::fromUtf8(pdftotext.readAllStandardOutput());
}

// The height, in points, of `palabra` as the PDF of `paginas` prints it; 0 when it is not there.
double AltoImpreso(const std::vector<report::Page> &paginas, const QString &palabra)
{
    const QRegularExpression palabraEn(q("yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"([0-9.]+)\">") + palabra + q("<"));
    const QRegularExpressionMatch m = palabraEn.match(TextoDelPdf(paginas, q("-bbox")));
    return m.hasMatch() ? m.captured(2).toDouble() - m.captured(1).toDouble() : 0;
}

// The lines of the printed pages, as pdftotext lays them out, trailing blanks dropped.
QStringList RenglonesImpresos(const std::vector<report::Page> &paginas)
{
    QStringList renglones;
    for (const QString &renglon : TextoDelPdf(paginas, q("-layout")).split(u'\n'))
        renglones << renglon.trimmed();
    return renglones;
}

// The model's empty paragraphs (after the date, after the address) are blank lines of the
// printed letter, at the letter's size or written with none.
TEST_F(ReporteIntimaciones, LaCartaConservaLosRenglonesEnBlancoDelModelo)
{
    ASSERT_TRUE(dm.Saldos->setFilter(q("(Edificio = 5) and (Cuenta = 0) and (Propietari = 5001)")));
    ASSERT_TRUE(dm.Saldos->setFiltered(true));
    const QString modelo = q("Ramos Mejía, 5 de marzo de 2026\n\nSeñor {PROPIETARIOS.NOMBRE}\nAvenida de Mayo 1234\n\n"
                             "De nuestra consideración:");
    const QStringList esperado = {q("Ramos Mejía, 5 de marzo de 2026"), QString(), q("Señor Propietario 1"),
                                  q("Avenida de Mayo 1234"), QString(), q("De nuestra consideración:")};
    for (const QString &nota : {Rtf(modelo, 12), Rtf(modelo, 10), modelo}) {
        TFormReporteIntimaciones reporte;
        reporte.Titulo = q("Aviso");
        reporte.Nota = nota;
        reporte.Vencimiento = QDate(2026, 3, 31);
        QString falla;
        const QStringList renglones = RenglonesImpresos(reporte.Paginas(dm, falla));
        EXPECT_TRUE(falla.isEmpty()) << falla.toStdString();
        const qsizetype fecha = renglones.indexOf(esperado.front());
        ASSERT_GE(fecha, 0) << renglones.join(u'\n').toStdString();
        EXPECT_EQ(renglones.mid(fecha, esperado.size()), esperado) << nota.left(40).toStdString();
    }
}

// The letter prints its lines in the size they were written in: 12 points, not a tenth of it.
TEST_F(ReporteIntimaciones, LaCartaSeImprimeEnElTamanoEnQueSeEscribio)
{
    ASSERT_TRUE(dm.Saldos->setFilter(q("(Edificio = 5) and (Cuenta = 0) and (Propietari = 5001)")));
    ASSERT_TRUE(dm.Saldos->setFiltered(true));
    TFormReporteIntimaciones reporte;
    reporte.Titulo = q("Aviso");
    reporte.Nota = Rtf(q("Señor {PROPIETARIOS.NOMBRE}:\nle recordamos su deuda\nde {TOTAL}"), 12);
    reporte.Pie = Rtf(q("Unidad {PROPIETARIOS.UNIDAD}"), 12);
    reporte.Vencimiento = QDate(2026, 3, 31);
    QString falla;
    const std::vector<report::Page> paginas = reporte.Paginas(dm, falla);
    EXPECT_TRUE(falla.isEmpty()) << falla.toStdString();
    ASSERT_EQ(paginas.size(), 1u);
    for (const char *palabra : {"recordamos", "Unidad"}) {
        const double alto = AltoImpreso(paginas, q(palabra));
        EXPECT_GT(alto, 10.0) << palabra;
        EXPECT_LT(alto, 20.0) << palabra;
    }
}

} // namespace
