#pragma once

#include "quor/slips/cupon/BandaDeCupon.h"
#include "quor/slips/plantillas/banda/DeudaDePlantilla.h"
#include "quor/slips/plantillas/banda/ElementosDePlantilla.h"

#include "platform/report/TemplateLoader.h"

class QWidget;

// The coupon's template: "Cupon" + the file name of the collection account's template, in that
// template's folder ("C:\Boletas\Edificio.QR2" gives "C:\Boletas\CuponEdificio.QR2"), or
// "Reportes/Cupon.QR2" of the program folder when the account names none.
QString ArchivoDePlantillaDeCupon(const QString &plantillaDeLaCuenta);

// One coupon printed through a template ("*.QR2"): the template's "Saldos" filtered to the owner's
// account, its "Edificio" and "Propietarios" on the building and the owner, its "CtaEdificio" on
// the account's last liquidated sheet, and every band filled with the coupon (BandaDeCupon). The
// debt line of a drawn Rapipago code goes, once the pages are made, into one file under
// "QuorBanelco": printing from the preview makes no second one.
class PlantillaDeCupon
{
public:
    explicit PlantillaDeCupon(CuponAImprimir cupon);

    // Loads `archivo`, lays it out and shows the preview titled "BOLETAS " + the building's name
    // (maximised, deleting itself on closing), then writes the debt file. nullptr, with the
    // message shown, when the template cannot be read.
    QWidget *previsualizar(const QString &archivo, QWidget *parent = nullptr);

    // The loader, for a run without preview.
    report::TemplateLoader &cargador() { return loader_; }

private:
    // The loader's events: the tables bound and the debt list started once the template is read
    // (a missing table is said), each band filled before it prints, the debt file written once the
    // preview's pages are made.
    void ReportDesignerDialog1AfterReportLoaded();
    void ReportDesignerDialog1BandBeforePrint(report::Band &banda, bool &imprimir);
    void ReportDesignerDialog1AfterPreview();
    void ubicar(const char *tabla, const QVariant &codigo);

    CuponAImprimir cupon_;
    report::TemplateLoader loader_;
    ElementosDePlantilla elementos_;
    DeudaDePlantilla deuda_;
    QString titulo_;
};
