#pragma once

#include <QString>

// Folders of the checkout that tests read: the fixture files and the sample templates. Their
// absolute paths are compiled into this one file only: on every test file's command line they
// would make a second checkout's compiler cache miss on all of them.
QString CarpetaDeFixtures();
QString CarpetaDeReportes();
