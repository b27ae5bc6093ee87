#pragma once

#include "quor/liquidation/impresion/ImpresionDePlanilla.h"

#include "platform/report/TemplateLoader.h"

#include <QColor>
#include <QHash>

class TDM1;

// An expense sheet printed through the building's own template ("*.QR2"): the template's
// "Planillas" narrowed to the current sheet, its "Caja_Ed" on the statement of the sheet's period,
// and the lines band "BAND4" drawn after the kind of each line, with the template's elements
// "TitleRef", "ShapeRef" and "ShapeRefColor" as samples of font and colours.
class PlantillaDePlanilla
{
public:
    explicit PlantillaDePlanilla(TDM1 &dm);

    // Loads `archivo` and shows its pages; a template the loader refuses is reported with its place.
    void imprimir(const QString &archivo, const Mostrar &mostrar);

    report::TemplateLoader &cargador() { return loader_; }

    void ReportDesignerDialog2AfterReportLoaded();
    void ReportDesignerDialog2BandBeforePrint(report::Band &banda, bool &imprimir);

private:
    // A shape's pen: its own colour, or none.
    void pluma(const char *nombre, bool solida);

    TDM1 &dm_;
    report::TemplateLoader loader_;
    QHash<QString, QColor> plumas_; // the shapes' pen colours as the template has them
};
