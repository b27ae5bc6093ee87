#pragma once

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/banda/ElementosDePlantilla.h"

#include "platform/report/TemplateLoader.h"
#include "tests/quor/slips/boletas/BoletasDePrueba.h"

#include <initializer_list>

// The slips' building 7 with a template built in code: one band holding the elements a test
// names, each printed "diseño" until a step fills it. The template's tables are the data
// module's own.
class BandaDePrueba : public BoletasDePrueba
{
protected:
    void plantilla(std::initializer_list<const char *> nombres, report::ElementKind tipo = report::ElementKind::Label)
    {
        report::Band banda;
        banda.name = q("Boleta");
        for (const char *nombre : nombres) {
            report::Element e;
            e.kind = tipo;
            e.name = q(nombre);
            e.text = kDiseno;
            banda.elements.push_back(e);
        }
        report::Report r;
        r.bands.push_back(banda);
        loader.setReport(r);
        elementos = ElementosDePlantilla(loader);
    }

    // A band over the current rows of `Liquidacion` and `Saldos`, the context read as a run reads it.
    BandaDeBoleta bandaActual(DeudaDePlantilla *deuda = nullptr)
    {
        contexto = LeerContextoDeBoletas(dm);
        return BandaDeBoleta{dm, contexto, elementos, {dm.Liquidacion, dm.Saldos, dm.CtaEdificio}, v, codigoBarras,
                             deuda};
    }

    QString texto(const char *nombre) const { return elementos.buscar(nombre)->text; }

    static inline const QString kDiseno = QString::fromUtf8("diseño");
    report::TemplateLoader loader;
    ElementosDePlantilla elementos;
    ContextoDeBoletas contexto;
    ImportesDeBanda v;
    QString codigoBarras;
};
