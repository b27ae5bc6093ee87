#pragma once

#include "quor/slips/plantillas/banda/DeudaDePlantilla.h"

#include "platform/report/barcode/Barcode.h"
#include "tests/quor/slips/plantillas/banda/BandaDePrueba.h"

// Payment-code elements over the slips' fixture: owner 7001 stands on the sheet's first row and
// its account 0 balance row is current. Agreement 123, branch 45 and holder 2012345678 on the
// slip type.
class PlantillaDeCodigos : public BandaDePrueba
{
protected:
    PlantillaDeCodigos()
    {
        banco("303", 123, {{q("SUCURSAL"), q("45")}, {q("TITULAR"), q("2012345678")}});
        mostrarHoja(4, 0);
    }

    // A band on the first row of the sheet with the totals given, by default in a run of its own.
    BandaDeBoleta banda(double total1, double total2, bool corridaNueva = true)
    {
        filtrar();
        dm.Saldos->findKey({dm.Liquidacion->fieldByName(q("PROPIETARI"))->asFloat(), 0});
        v = ImportesDeBanda();
        v.Unidad = dm.Liquidacion->fieldByName(q("PROPIETARI"))->asInteger() - 7000;
        v.TotalBase = v.Total1 = total1;
        v.Total2 = total2;
        if (corridaNueva)
            deuda.empezar();
        codigoBarras.clear();
        return bandaActual(&deuda);
    }

    QStringList lineas() const { return deuda.lineas() ? *deuda.lineas() : QStringList(); }

    // Whether the element's caption draws exactly the bars of `digitos` in its symbology.
    ::testing::AssertionResult dibuja(const char *nombre, const QString &digitos) const
    {
        const report::Element &e = *elementos.buscar(nombre);
        const bool i25 = e.font.family == QLatin1String(report::kInterleaved2of5Font);
        const report::BarcodePattern leidas = report::barcodeFromFontText(
            i25 ? e.font.family : QString::fromLatin1(report::kCode128Font), e.text.toLatin1());
        const auto esperadas = report::barcodeFromDigits(
            i25 ? report::BarcodeKind::Interleaved2of5 : report::BarcodeKind::Code128C, digitos);
        if (digitos.isEmpty() || leidas.isEmpty() || leidas != esperadas)
            return ::testing::AssertionFailure() << nombre << " no dibuja " << digitos.toStdString();
        return ::testing::AssertionSuccess();
    }

    DeudaDePlantilla deuda;
};
