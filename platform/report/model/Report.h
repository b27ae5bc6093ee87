#pragma once

#include "platform/report/model/Band.h"
#include "platform/report/model/PageSetup.h"
#include "platform/report/model/TableDef.h"

#include <QString>
#include <vector>

namespace report {

// A whole report as plain values: what a template file holds and what built-in reports build
// in code. Bands print in the order of their kinds; within one kind in the order listed here.
struct Report {
    QString name;
    QString title;
    PageSetup page;
    std::vector<TableDef> tables;
    QueryDef query;
    std::vector<Band> bands;

    // Look-ups by name without regard to case; nullptr when there is none.
    Band *findBand(const QString &bandName);
    Element *findElement(const QString &elementName);

    bool operator==(const Report &) const = default;
};

} // namespace report
