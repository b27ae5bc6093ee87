#pragma once

#include "quor/foundation/utiles/UtilesGlobales.h"
#include "tests/support/MensajesInesperados.h"

#include <QTemporaryDir>

// A program folder of its own (QUOR_HOME) for a test, with the tables closed (DatosOK false) until
// the test opens them; the previous folder and flag come back afterwards. A message box the test
// does not answer itself fails the test.
class EntornoQuor
{
public:
    EntornoQuor() : anterior_(qgetenv("QUOR_HOME")), dirAplicacion_(DirAplicacion), datos_(DatosOK)
    {
        qputenv("QUOR_HOME", dir_.path().toUtf8());
        DirAplicacion = carpeta();
        DatosOK = false;
    }
    ~EntornoQuor()
    {
        qputenv("QUOR_HOME", anterior_);
        DirAplicacion = dirAplicacion_;
        DatosOK = datos_;
    }
    QString carpeta() const { return dir_.path() + QLatin1Char('/'); }

private:
    MensajesInesperados mensajes_;
    QTemporaryDir dir_;
    QByteArray anterior_;
    QString dirAplicacion_;
    bool datos_;
};
