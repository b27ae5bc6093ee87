#pragma once

#include <QString>

namespace sys {

// The program folder, ending with "/": the one the environment variable QUOR_HOME names, else
// the executable's.
QString programFolder();

} // namespace sys
