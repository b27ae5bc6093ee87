#pragma once

#include "quor/slips/boletas/ContextoDeBoletas.h"
#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/banda/DeudaDePlantilla.h"
#include "quor/slips/plantillas/banda/ElementosDePlantilla.h"

#include "platform/report/TemplateLoader.h"

#include <QString>

class QWidget;
class TDM1;

// The slips of the sheet `CtaEdificio` stands on, printed through a template ("*.QR2") of the
// building's collection account. The caller has filtered the shared `Liquidacion` to the chosen
// owners; the template's own `Liquidacion` gets the same filter, and each band is filled for the
// owner on the template's current row. Templates are declarative: nothing in them runs but the
// report engine's own expressions.
class PlantillaDeBoletas
{
public:
    explicit PlantillaDeBoletas(TDM1 &dm);

    // Loads `archivo`, fills it and shows the preview (maximised, deletes itself on closing); the
    // debt file is written once the pages are made and shown. nullptr when the template cannot
    // be read or the run fails (message shown).
    QWidget *previsualizar(const QString &archivo, QWidget *parent = nullptr);
    // The same run into a PDF file; false with a Spanish message in `error`. Writes the debt
    // file as the preview does.
    bool exportarPdf(const QString &archivo, const QString &pdf, QString *error = nullptr);

    report::TemplateLoader &cargador() { return loader_; }
    // The caption of the window that shows the run: "BOLETAS " and the building's name.
    const QString &titulo() const { return titulo_; }

    // After a load: binds the template's tables to the sheet and starts the run's debt list.
    void ReportDesignerDialog1AfterReportLoaded();
    // Before each band prints: fills its elements; only the balance band "BAND4" may veto.
    void ReportDesignerDialog1BandBeforePrint(report::Band &banda, bool &imprimir);
    // Once the pages are made and shown: writes the debt file (its failure is said).
    void ReportDesignerDialog1AfterPreview();

private:
    bool cargar(const QString &archivo, QString *error);
    // Runs the loaded template into `salida`; false with the first failure of a band.
    bool correr(report::PageConsumer &salida, QString *error);
    // Writes the run's debt file; the failure's message, or empty.
    QString guardarDeuda();
    void seguirAlPropietario();
    bool imprimeSaldo() const;
    void llenarBoleta(BandaDeBoleta &b);

    TDM1 &dm_;
    report::TemplateLoader loader_;
    ContextoDeBoletas contexto_;
    ElementosDePlantilla elementos_;
    TablasDePlantilla tablas_;
    DeudaDePlantilla deuda_;
    QString titulo_;
    double OtrosSaldos = 0;
    QString CodigoBarras;
    QString fallo_; // the first failure of the bands of a run
};

// Installs the printer of slip templates into the "Boletas" dispatch of the sheet window.
void InstalarPlantillasDeBoletas();
