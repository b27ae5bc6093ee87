/*
 * Maps band index, element index and property key to a place; adding the same three again replaces
 * the earlier place.
 */
#include "platform/report/TemplatePlaces.h"

namespace report {

void TemplatePlaces::add(int band, int element, const QString &key, Place place)
{
    m_places[{band, element, key}] = place;
}

TemplatePlaces::Place TemplatePlaces::at(int band, int element, const QString &key) const
{
    const auto it = m_places.find({band, element, key});
    return it == m_places.end() ? Place() : it->second;
}

} // namespace report
