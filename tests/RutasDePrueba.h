#pragma once

#include <QString>

// Places of the checkout that tests read: the fixture files, the sample templates and the country
// list. Their absolute paths are compiled into this one file only: on every test file's command
// line they would make a second checkout's compiler cache miss on all of them.
QString CarpetaDeFixtures();
QString CarpetaDeReportes();
// The country list the program ships ("Paises.dat").
QString PaisesDelPrograma();
