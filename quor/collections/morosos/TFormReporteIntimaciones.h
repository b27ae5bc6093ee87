#pragma once

#include "platform/report/model/Page.h"

#include <QDate>
#include <QString>

#include <vector>

class TDM1;
class TDiccio;

// "Reporte de intimaciones": the demand letters of one model, A4 portrait, one page per balance
// row in the view of the data module's `Saldos` (its current row is kept). Each page has the
// administrator's letterhead at the top, the model's body filled for that row, and the model's
// footer filled for the same row at the foot. The owner and building of each row become the
// current rows of `Propietarios` and `Edificios`.
class TFormReporteIntimaciones
{
public:
    QString Titulo;     // the model's name, the report's title
    QString Nota, Pie;  // the model's body and footer (rich text)
    QDate Vencimiento;  // the date the debts are reckoned to

    // The letters; none, with `falla` telling why, when the owner or building of a row, or the
    // balances themselves, could not be read (`falla` is emptied otherwise).
    std::vector<report::Page> Paginas(TDM1 &dm, QString &falla) const;
};

// `rtf` with its places filled from the letter's variables, as the HTML a report prints.
QString NotaLlenada(const QString &rtf, const TDiccio &diccio);
