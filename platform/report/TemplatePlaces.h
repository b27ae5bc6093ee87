#pragma once

#include <QString>
#include <map>
#include <tuple>

namespace report {

// Where the values of the bands' and elements' properties stand in a template file, so that a
// name that finds nothing once the tables are open can be reported at its line and column.
class TemplatePlaces
{
public:
    struct Place {
        int line = 0;
        int column = 0; // of the value's first character
    };

    // `element` is -1 for a property of the band itself.
    void add(int band, int element, const QString &key, Place place);
    // The place of a property; line and column 0 when it was not read from a file.
    Place at(int band, int element, const QString &key) const;

private:
    std::map<std::tuple<int, int, QString>, Place> m_places;
};

} // namespace report
