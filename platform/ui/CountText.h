#pragma once

#include <QString>

namespace ui {

// `pattern` with the number of rows `count` put in its lowest "%n" ("Registros: %1"), or an empty
// text when the count could not be read (-1, the server away or the table held): a count that
// failed shows no figures at all, never -1.
QString countText(const QString &pattern, int count);

} // namespace ui
