#pragma once

#include "platform/report/model/Report.h"

#include <QObject>

namespace db { class Table; }

// "Constancia de reclamo": the receipt of the current claim for its owner, over a table object
// of its own on the claims file, with the administrator's letterhead and logo.
class TFormReportConstancia : public QObject
{
    Q_OBJECT
public:
    explicit TFormReportConstancia(QObject *parent = nullptr);

    // Posts the claim being edited, then previews its receipt.
    void Imprimir();

    db::Table *ReclamosRep;

private:
    bool abrirReclamosRep();

    report::Report diseno_;
};

extern TFormReportConstancia *FormReportConstancia;
