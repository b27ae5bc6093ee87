#pragma once

#include "platform/report/model/Page.h"

#include <QDate>
#include <QString>

#include <vector>

class TDM1;

// The debtors lists: one line per balance row in the view of the data module's `Saldos` (its
// current row is kept), headed by the administrator's letterhead and the print date.

// "UNIDADES MOROSAS": the account's name, the building and the period; per line the owner's code,
// unit and name, the three balances and their sum (the legal text in place of the interest of a
// unit under legal action), shaded every other line from the first; the sums under "TOTAL:", and
// below them the signature "firma-morosos.jpg" of the program folder when it holds a picture.
class TFormReportMorosos
{
public:
    QString QRLabelCuenta, QRLabelEdificio, QRLabelPeriodo;

    // Balances that could not all be read give no page: throws FallaDePlanilla (PaginarTabla).
    std::vector<report::Page> Paginas(TDM1 &dm) const;
};

// The same list with the owners' phones, headed by the balance row's own description instead of
// the account's name, without shading and without the signature.
class TFormReportMorososTelefono
{
public:
    QString QRLabelEdificio, QRLabelPeriodo;

    std::vector<report::Page> Paginas(TDM1 &dm) const;
};

// "Período: " and the month and year of `fecha` ("Período: Marzo 2026").
QString PeriodoDeMorosos(const QDate &fecha);
