// Prints 1,000 Rapipago slips of one sheet, each with its bar code, into a PDF through the slip
// frame (reading the rows, the models, the layout and the file) and prints "name: value" lines:
//   slips_1000_pdf_s  seconds from the first row read to the closed file (best of 3)
//   read_1000_s       of which reading the rows and computing the slips' models
//   template_1000_pdf_s  the same owners through the shipped template "BoletasPF.QR2" (four bar
//                        codes a slip), from loading the template to the closed file (best of 3)
//   template_ratio    template_1000_pdf_s / slips_1000_pdf_s, measured in the same run
//   peak_rss_mb       peak resident memory of the process
// The data folder is a temporary one with one building of 1,000 owners.

#include "bench/support/Medicion.h"
#include "platform/db/storage/Transaction.h"
#include "quor/slips/boletas/CorridaDeBoletas.h"
#include "quor/slips/disenos/TFormBoletasRP.h"
#include "quor/slips/plantillas/PlantillaDeBoletas.h"
#include "tests/support/CarpetaDePrueba.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>

namespace {

constexpr int Slips = 1000;

void set(db::Table *table, const char *field, const QVariant &value)
{
    require(table->fieldByName(QString::fromLatin1(field))->setValue(value), field);
}

void fill(TDM1 &dm)
{
    const QDate vence(2026, 3, 10);
    require(dm.Bancos->append(), "bank");
    set(dm.Bancos, "CODIGO", 1);
    set(dm.Bancos, "NUMERO", QStringLiteral("303"));
    set(dm.Bancos, "CONVENIO", 123);
    set(dm.Bancos, "COMISION", 1.5);
    require(dm.Bancos->post(), "bank post");
    require(dm.Edificios->findKey({7}) && dm.Edificios->edit(), "building");
    set(dm.Edificios, "BANCO", 1);
    set(dm.Edificios, "INTXEXP", 3);
    require(dm.Edificios->post(), "building post");
    require(dm.CtaEdificio->append(), "sheet");
    for (const auto &[field, value] : {std::pair<const char *, QVariant>{"EDIFICIO", 7}, {"PLANILLA", 4}, {"CUENTA", 0},
                                       {"NOMBRE", QStringLiteral("Expensas Marzo")}, {"DESCRIPCIO", QStringLiteral("Marzo 2026")},
                                       {"VENCE", vence}, {"VENCE2", vence.addDays(10)}})
        set(dm.CtaEdificio, field, value);
    require(dm.CtaEdificio->post(), "sheet post");
    db::Transaction scope(*dm.Database1);
    require(scope.isActive(), "transaction");
    for (int i = 1; i <= Slips; ++i) {
        require(dm.Liquidacion->append(), "row");
        const double expensa = 1000 + i * 1.25, anterior = i % 7 * 100.5, interes = i % 3 * 12.34;
        for (const auto &[field, value] :
             {std::pair<const char *, QVariant>{"EDIFICIO", 7}, {"NUMERO", 4}, {"TIPOCUENTA", 0}, {"PROPIETARI", 7000 + i},
              {"UNIDAD", QString::number(i)}, {"VENCE", vence}, {"FECHA", vence}, {"TOTAL_EXPE", expensa},
              {"SALDO_ANTE", anterior}, {"INTERESES", interes}, {"SUBTOTAL", expensa + anterior + interes},
              {"RECIBONRO", i}})
            set(dm.Liquidacion, field, value);
        require(dm.Liquidacion->post(), "row post");
    }
    require(scope.commit(), "commit");
    require(dm.CtaEdificio->locate(QStringLiteral("EDIFICIO;CUENTA;PLANILLA"), {7, 0, 4}), "sheet shown");
    require(dm.Edificios->findKey({7}), "building shown");
    dm.Liquidacion->setFilter(QStringLiteral("(Edificio = 7) and (Numero = 4) and (TipoCuenta = 0)"));
    dm.Liquidacion->setFiltered(true);
}

} // namespace

int main(int argc, char **argv)
{
    runHeadless();
    QApplication app(argc, argv);
    CarpetaDePrueba carpeta;
    carpeta.agregarEdificio(7, QStringLiteral("Torre Norte"), Slips);
    fill(carpeta.dm());
    TFormBoletasRP layout;
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("boletas.pdf"));
    double best = 1e9, bestRead = 1e9;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        CorridaDeBoletas slips(carpeta.dm(), layout);
        bestRead = qMin(bestRead, timer.nsecsElapsed() / 1e9);
        QString error;
        require(slips.exportarPdf(pdf, {}, &error), qPrintable(error));
        best = qMin(best, timer.nsecsElapsed() / 1e9);
    }
    std::fprintf(stderr, "%lld bytes\n", QFile(pdf).size());
    double bestTemplate = 1e9;
    for (int run = 0; run < 3; ++run) {
        QElapsedTimer timer;
        timer.start();
        PlantillaDeBoletas plantilla(carpeta.dm());
        QString error;
        require(plantilla.exportarPdf(QStringLiteral(QUOR_REPORTES "/BoletasPF.QR2"), pdf, &error), qPrintable(error));
        bestTemplate = qMin(bestTemplate, timer.nsecsElapsed() / 1e9);
    }
    std::printf("slips_1000_pdf_s: %.3f\n", best);
    std::printf("read_1000_s: %.3f\n", bestRead);
    std::printf("template_1000_pdf_s: %.3f\n", bestTemplate);
    std::printf("template_ratio: %.2f\n", bestTemplate / best);
    std::printf("peak_rss_mb: %.1f\n", peakMegabytes());
    return 0;
}
