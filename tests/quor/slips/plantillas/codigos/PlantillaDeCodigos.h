#pragma once

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"
#include "quor/slips/plantillas/banda/DeudaDePlantilla.h"
#include "quor/slips/plantillas/banda/ElementosDePlantilla.h"

#include "platform/report/Barcode.h"
#include "platform/report/TemplateLoader.h"
#include "tests/quor/slips/boletas/BoletasDePrueba.h"

#include <optional>

// A template of one band holding the named elements, over the slips' fixture: the template's
// tables are the data module's, owner 7001 stands on the sheet's first row and its account 0
// balance row is current. Agreement 123, branch 45 and holder 2012345678 on the slip type.
class PlantillaDeCodigos : public BoletasDePrueba
{
protected:
    PlantillaDeCodigos()
    {
        banco("303", 123, {{q("SUCURSAL"), q("45")}, {q("TITULAR"), q("2012345678")}});
        mostrarHoja(4, 0);
    }

    void plantilla(std::initializer_list<const char *> nombres)
    {
        report::Band banda;
        banda.name = q("Boleta");
        for (const char *nombre : nombres) {
            report::Element e;
            e.name = QString::fromLatin1(nombre);
            e.text = q("diseño");
            banda.elements.push_back(e);
        }
        report::Report r;
        r.bands.push_back(banda);
        loader.setReport(r);
        elementos.emplace(loader);
    }

    // A band on the first row of the sheet with the totals given, by default in a run of its own.
    BandaDeBoleta banda(double total1, double total2, bool corridaNueva = true)
    {
        filtrar();
        dm.Saldos->findKey({dm.Liquidacion->fieldByName(q("PROPIETARI"))->asFloat(), 0});
        contexto = LeerContextoDeBoletas(dm);
        v = ImportesDeBanda();
        v.Unidad = dm.Liquidacion->fieldByName(q("PROPIETARI"))->asInteger() - 7000;
        v.TotalBase = v.Total1 = total1;
        v.Total2 = total2;
        if (corridaNueva)
            deuda.empezar();
        codigoBarras.clear();
        return BandaDeBoleta{dm, contexto, *elementos, {dm.Liquidacion, dm.Saldos, dm.CtaEdificio}, v, codigoBarras,
                             &deuda};
    }

    QString texto(const char *nombre) const { return elementos->buscar(nombre)->text; }
    QStringList lineas() const { return deuda.lineas() ? *deuda.lineas() : QStringList(); }

    // Whether the element's caption draws exactly the bars of `digitos` in its symbology.
    ::testing::AssertionResult dibuja(const char *nombre, const QString &digitos) const
    {
        const report::Element &e = *elementos->buscar(nombre);
        const bool i25 = e.font.family == QLatin1String(report::kInterleaved2of5Font);
        const report::BarcodePattern leidas = report::barcodeFromFontText(
            i25 ? e.font.family : QString::fromLatin1(report::kCode128Font), e.text.toLatin1());
        const auto esperadas = report::barcodeFromDigits(
            i25 ? report::BarcodeKind::Interleaved2of5 : report::BarcodeKind::Code128C, digitos);
        if (digitos.isEmpty() || leidas.isEmpty() || leidas != esperadas)
            return ::testing::AssertionFailure() << nombre << " no dibuja " << digitos.toStdString();
        return ::testing::AssertionSuccess();
    }

    report::TemplateLoader loader;
    std::optional<ElementosDePlantilla> elementos;
    ContextoDeBoletas contexto;
    ImportesDeBanda v;
    QString codigoBarras;
    DeudaDePlantilla deuda;
};
