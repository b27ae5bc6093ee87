#pragma once

#include "quor/slips/disenosredes/DisenoDeRed.h"

// The Rapipago layouts with the Banelco electronic-payment code: TFormBoletasRPBanelco
// (303400, the other accounts from the same-date liquidation rows) and TFormBoletasRPBanelco2
// (303401, every amount a line of one debit/credit list). Both write the Banelco debt file.
class DisenoBanelco : public DisenoDeRed
{
public:
    explicit DisenoBanelco(bool lista);

    // Throws std::runtime_error with a Spanish message when the building's Banelco number is not
    // a whole number, so that the run stops before anything prints.
    ModeloDeBoleta modelo(const DatosDeBoleta &datos, const ContextoDeBoletas &contexto) const override;
    report::Report reporte(const ContextoDeBoletas &contexto) const override;
    bool escribeDeuda() const override { return true; }
    // Per building and sheet, so that no building's file replaces another's: the first layout
    // in the month folder as the template slips name theirs; the second under the building's
    // code, the month and, for a sheet above account 0, the sheet's name.
    QString archivoDeDeuda(const ContextoDeBoletas &contexto) const override;

private:
    bool lista_;
};

// The building's Banelco number as the codes take it: 0 without one. Throws std::runtime_error
// (Spanish message) for a text that is no whole number.
qint64 NumeroBanelco(const QString &numero);
