/*
 * Checks the printed pay slip, both for what it says and for how its texts fit. A slip is created
 * through the same functions the program uses, PaginasDelRecibo lays it out as pages, and those
 * are then examined in two ways: as text extracted from a PDF, or item by item against the frames
 * of their bands. The last test fills the rows with the widest values they hold to put the layout
 * under strain.
 */
#include "platform/report/export/PdfOutput.h"
#include "quor/registers/sueldos/ReciboDeSueldo.h"
#include "quor/registers/sueldos/ReporteRemuneraciones.h"
#include "tests/quor/registers/sueldos/DatosDeSueldos.h"
#include "tests/support/TextosEnteros.h"
#include "tests/support/ValorMasLargo.h"

#include <QProcess>
#include <QTemporaryDir>

namespace {

// Without -layout the text comes in reading order, and simplified() joins wrapped lines, so a
// phrase can be found even when it was broken across two.
QString TextoDelPdf(const std::vector<report::Page> &paginas)
{
    QTemporaryDir dir;
    const QString archivo = dir.filePath(QStringLiteral("recibo.pdf"));
    report::PdfOutput pdf(archivo, QStringLiteral("Recibos de sueldo"));
    for (const report::Page &pagina : paginas)
        pdf.addPage(pagina);
    QString error;
    EXPECT_TRUE(pdf.finish(&error)) << error.toStdString();
    QProcess pdftotext;
    pdftotext.start(QStringLiteral("pdftotext"), {archivo, QStringLiteral("-")});
    EXPECT_TRUE(pdftotext.waitForFinished(30000));
    return QString::fromUtf8(pdftotext.readAllStandardOutput()).simplified();
}

using ReporteRemuneraciones = DatosDeSueldos;

// Every column of the current row of `t` but its keys takes the widest value it holds.
void ValoresMasLargos(db::Table *t, const QStringList &claves)
{
    ASSERT_TRUE(t->edit());
    for (int i = 0; i < t->fieldCount(); ++i) {
        db::Field *campo = t->field(i);
        const QVariant valor = ValorMasLargo(*campo);
        // Calculated and lookup fields take no value of their own, and a field without a widest
        // value is left as it is. Leaving the keys alone keeps the row linked to the others.
        if (campo->kind() == db::Field::Kind::Data && valor.isValid() && !claves.contains(campo->name()))
            ASSERT_TRUE(campo->setValue(valor)) << campo->name().toStdString();
    }
    ASSERT_TRUE(t->post()) << t->lastError().message.toStdString();
}

// The texts of the framed bands of `paginas` that come closer than the 3 mm the left edge
// keeps to a side of their band's frame.
QStringList TextosContraElMarco(const std::vector<report::Page> &paginas)
{
    QStringList pegados;
    for (const report::Page &pagina : paginas)
        for (const report::PlacedBand &banda : pagina.bands)
            for (const report::PlacedItem &item : banda.items) {
                const report::Element &e = item.element;
                // The 0.01 absorbs rounding in the positions. For a frame whose left side is at
                // 10, a text at 12.98 is reported and one at 12.995 passes. A side with no line
                // drawn is not checked.
                const bool izquierda = banda.frame.left && e.left < banda.rect.left() + 3 - 0.01;
                const bool derecha = banda.frame.right && e.left + e.width > banda.rect.right() - 3 + 0.01;
                if (!e.text.isEmpty() && (izquierda || derecha))
                    pegados << QStringLiteral("%1 %2: %3").arg(banda.name, e.name, e.text);
            }
    return pegados;
}

} // namespace

TEST_F(ReporteRemuneraciones, ElReciboSaleEnDosCopiasConElNetoEnLetras)
{
    FiltrarSueldos(dm, 1);
    CrearRecibo(dm, 12, QStringLiteral("Marzo 2026"), QDate(2026, 3, 10));
    AgregarLineaRecibo(dm, {1, 30, 1500});
    AgregarLineaRecibo(dm, {3, 11, 0});
    const std::vector<report::Page> paginas = PaginasDelRecibo(dm);
    ASSERT_EQ(paginas.size(), 2u);
    const QString texto = TextoDelPdf(paginas);
    // 1500 less 11 %, that is 165, leaves 1335; the words must stand once on each copy.
    EXPECT_EQ(texto.count(QStringLiteral("MIL TRESCIENTOS TREINTA Y CINCO PESOS")), 2) << texto.toStdString();
    // The two copies are not identical: this caption and the receipt sentence below appear once
    // each in the whole print.
    EXPECT_EQ(texto.count(QStringLiteral("Firma del Empleado")), 1);
    EXPECT_EQ(texto.count(QStringLiteral("Recibi el importe neto")), 1);
    EXPECT_TRUE(texto.contains(QStringLiteral("p/Consorcio Propietarios"))) << texto.toStdString();
    EXPECT_TRUE(texto.contains(QStringLiteral("Gómez, Juan")));
    EXPECT_TRUE(texto.contains(QStringLiteral("165.00")));
}

TEST_F(ReporteRemuneraciones, UnNetoNegativoNoSeEscribeEnLetras)
{
    // A net below zero gives asterisks in place of words.
    EXPECT_EQ(NetoEnLetras(-5.3), QStringLiteral("*******"));
    EXPECT_EQ(NetoEnLetras(1099), QStringLiteral("MIL NOVENTA Y NUEVE PESOS"));
}

// A caretaker's slip with every text as long as its column keeps it ("AYUDANTE DEL ENCARGADO
// PERMANENTE" among them) and amounts at the end of their range: each text prints whole and
// keeps clear of the frames, the deductions column too.
TEST_F(ReporteRemuneraciones, ElReciboMuestraEnterosLosTextosMasLargos)
{
    FiltrarSueldos(dm, 1);
    CrearRecibo(dm, 12, QStringLiteral("Marzo 2026"), QDate(2026, 3, 10));
    AgregarLineaRecibo(dm, {1, 30, 1500});
    AgregarLineaRecibo(dm, {3, 11, 0});
    // The wide values go in after the last line is added, because adding a line recalculates the
    // totals and would overwrite them.
    ASSERT_TRUE(dm.Tareas->first());
    ValoresMasLargos(dm.Tareas, {QStringLiteral("CODIGO")});
    ASSERT_TRUE(dm.Edificios->findKey({5}));
    ValoresMasLargos(dm.Edificios, {QStringLiteral("COD")});
    // EDIFICIO and TAREA are kept besides the key, so the slip still finds the building and the
    // task widened above.
    ValoresMasLargos(dm.Encargados, {QStringLiteral("CODIGO"), QStringLiteral("EDIFICIO"), QStringLiteral("TAREA")});
    ValoresMasLargos(dm.Sueldos, {QStringLiteral("ID"), QStringLiteral("EDIFICIO"), QStringLiteral("ENCARGADO"),
                                  QStringLiteral("TAREA")});
    ASSERT_TRUE(dm.SueldosD->first());
    while (!dm.SueldosD->eof()) {
        ValoresMasLargos(dm.SueldosD, {QStringLiteral("SUELDO_ID"), QStringLiteral("CODIGO")});
        ASSERT_TRUE(dm.SueldosD->next());
    }
    const std::vector<report::Page> paginas = PaginasDelRecibo(dm);
    ASSERT_EQ(paginas.size(), 2u);
    // Being whole is not enough: a text can fit its own box and still touch the frame, which the
    // next check covers.
    EsperarTextosEnteros(paginas);
    const QStringList pegados = TextosContraElMarco(paginas);
    EXPECT_TRUE(pegados.isEmpty()) << pegados.join(u'\n').toStdString();
}
