/*
 * Sums the module widths on top of both quiet zones, so even an empty pattern has a count above
 * zero by default.
 */
#include "platform/report/barcode/BarcodePattern.h"

#include <numeric>

namespace report {

int BarcodePattern::moduleCount() const
{
    return std::accumulate(widths.cbegin(), widths.cend(), 2 * quietZone);
}

} // namespace report
