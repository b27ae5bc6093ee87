/*
 * Searches bands and elements in order and returns the first match as a pointer into the report's
 * own vectors, valid until those vectors change.
 */
#include "platform/report/model/Report.h"

namespace report {

namespace {
// An empty name matches nothing, not even another empty one.
bool sameName(const QString &a, const QString &b)
{
    return !a.isEmpty() && a.compare(b, Qt::CaseInsensitive) == 0;
}
} // namespace

Band *Report::findBand(const QString &bandName)
{
    for (Band &band : bands)
        if (sameName(band.name, bandName))
            return &band;
    return nullptr;
}

Element *Report::findElement(const QString &elementName)
{
    for (Band &band : bands)
        for (Element &element : band.elements)
            if (sameName(element.name, elementName))
                return &element;
    return nullptr;
}

} // namespace report
