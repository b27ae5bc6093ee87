#pragma once

#include "platform/report/model/Page.h"
#include "platform/report/model/Report.h"

#include <QString>

#include <vector>

class TDM1;

// "Reporte de Cuenta Corriente": an owner's account printed on A4 landscape over the entries in
// view of `CtaCte2`, headed by the building `Edificios` stands on and the owner `Propietarios`
// stands on, closed by the balances of the row `Saldos` stands on and the administrator's name.
// Nothing is printed for an amount of 0.00 in the debit and credit columns and in the interest
// paid; rows alternate white and grey, starting white under each column header.
class TFormReportCtaCte
{
public:
    // The account's line under the page's title ("Tipo de cuenta: " + the account's name).
    QString QRLabelCuenta;

    report::Report Reporte() const;
    // Its pages; `CtaCte2` is walked and the other tables keep their rows.
    std::vector<report::Page> Paginas(TDM1 &dm) const;
};
