/*
 * Describes the sample slip templates as data, so that tests can loop over them instead of naming
 * each one. A test takes a sample from the table, turns it into a path and fills or prints it; the
 * codes scanned from the resulting PDF come back as a set to compare with the expected ones. The
 * element names tie the table to the template files, so a renamed element has to change in both.
 */
#pragma once

#include "tests/quor/slips/disenos/PdfDeBoletas.h"
#include "tests/RutasDePrueba.h"

#include <QSet>
#include <QString>

#include <vector>

// A bar-code element and the font it is drawn with.
struct BarraDeMuestra {
    const char *nombre;
    // Also selects the encoding of the text in the measuring tests: "I25HRd" gets `TextoI25`, any
    // other font `TextoCode128`.
    const char *fuente;
};

// The sample slip templates shipped in the program folder's "Reportes": which band prints the
// slip and the elements by which the band filler knows it.
struct MuestraDePlantilla {
    const char *archivo;
    const char *banda;
    // Empty for a slip without bar codes, such as "CAMPOS.QR2".
    std::vector<BarraDeMuestra> barras;
    // Labels of one line; the texts of several lines go in `memos`, which the measuring tests fill
    // with a whole breakdown.
    std::vector<const char *> etiquetas;
    std::vector<const char *> memos;
};

// Every code read from the PDF's pages, whatever page it is on.
inline QSet<QString> CodigosLeidos(const QString &pdf)
{
    // Being a set, it drops order and repetition: a code printed on a slip and again on its copy
    // appears once.
    QSet<QString> codigos;
    // Each page arrives as one text with a code per line; skipping empty parts keeps a page
    // without codes from adding an empty string.
    for (const QString &pagina : CodigosDelPdf(pdf))
        for (const QString &codigo : pagina.split(u'\n', Qt::SkipEmptyParts))
            codigos << codigo;
    return codigos;
}

inline QString CarpetaDeMuestras()
{
    return CarpetaDeReportes();
}

inline QString ArchivoDeMuestra(const MuestraDePlantilla &m)
{
    // The name keeps its upper and lower case as listed, which matters where the file system tells
    // them apart.
    return CarpetaDeMuestras() + u'/' + QString::fromLatin1(m.archivo);
}

inline const std::vector<MuestraDePlantilla> &MuestrasDePlantillas()
{
    static constexpr const char *kI25 = "I25HRd";
    static constexpr const char *kC128 = "BarCode 128";
    // Built on the first call and kept until the program ends, so callers may hold references to
    // the samples.
    static const std::vector<MuestraDePlantilla> muestras{
        {"BoletasPF.QR2",
         "Boleta",
         {{"BarCodePF", kI25}, {"BarCodeRP", kI25}, {"BarCodeRIPSA", kI25}, {"BarCodePME", kI25}},
         {"ReciboNro", "ReportLabelPeriodo", "ReportSaldo1", "ReportSaldo2", "ReportSaldo3", "ReportSaldo4",
          "ReportSaldo5", "ReportSaldo6", "ReportVence2", "LabelTotal1", "LabelTotal2", "LabelTotalRIPSA1",
          "LabelTotalRIPSA2", "LabelTotalPME1", "LabelTotalPME2", "CPEPME"},
         {}},
        {"CAMPOS.QR2",
         "Boleta",
         {},
         {"ReciboNro", "LabelReciboNro", "ReportLabelPeriodo", "TotalLabel", "LetrasLabel", "LabelOtrosSaldos",
          "LabelComision", "LabelRedondeo", "ReportSaldo1", "ReportSaldo2", "ReportVence2", "LabelTotal1",
          "LabelTotal2", "LabelTotal3", "LabelTotal4", "LabelTotalVence3"},
         {"MemoDetalle1", "MemoMontos1", "MemoLegales"}},
        {"BoletasROELA.QR2",
         "Boleta",
         {{"BarCodeROELA", kI25}, {"BarCodeROELACopia", kI25}, {"BarCodePDePagos", kI25}},
         {"ReciboNro", "ReportLabelPeriodo", "ReportVence2", "CPESIRO", "RoelaTotal1", "RoelaTotal2", "CPEPDP",
          "LabelTotalPDP1", "LabelTotalPDP2", "LabelComision", "LabelComision2"},
         {}},
        {"BoletaRoelaESTANDAR_CPE.QR2",
         "Boleta",
         {{"BarCodeROELA", kI25}, {"BarCodeROELACopia", kI25}},
         {"ReciboNro", "ReportLabelPeriodo", "ReportVence2", "CPESIRO", "RoelaTotal1", "RoelaTotal2", "RoelaTotal3",
          "RoelaTotal4"},
         {}},
        {"BoletasBAPRO.QR2",
         "Boleta",
         {{"BarCodeBAPRO", kC128}, {"BarCodeBAPRO2", kC128}, {"BarCodeDIMA", kC128}},
         {"ReciboNro", "ReportLabelPeriodo", "ReportSaldo1", "ReportSaldo2", "ReportVence2", "BarCodeNumberBAPRO",
          "BarCodeNumberBAPRO2", "BarCodeDIMANumber", "LabelTotal1", "LabelTotal2"},
         {}},
        {"BoletasMP.QR2",
         "BANDMP",
         {{"BarCodeBAPRO", kC128}, {"BarCodeBAPRO2", kC128}, {"BarCodeROELA2", kI25}},
         {"CPELINK", "BarCodeNumberBAPRO", "BarCodeNumberBAPRO2", "LabelTotal1", "LabelTotal2", "LabelTotal3",
          "LabelTotal4", "DeudaTotal1", "DeudaTotal2"},
         {"MemoDetalleMP", "MemoMontosMP"}},
    };
    return muestras;
}
