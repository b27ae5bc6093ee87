#pragma once

#include "quor/foundation/UtilesGlobales.h"

#include <QTemporaryDir>

// A program folder of its own (QUOR_HOME) for a test, with the tables closed (DatosOK false) until
// the test opens them; the previous folder and flag come back afterwards.
class EntornoQuor
{
public:
    EntornoQuor() : anterior_(qgetenv("QUOR_HOME")), datos_(DatosOK)
    {
        qputenv("QUOR_HOME", dir_.path().toUtf8());
        DirAplicacion = dir_.path() + QLatin1Char('/');
        DatosOK = false;
    }
    ~EntornoQuor()
    {
        qputenv("QUOR_HOME", anterior_);
        DatosOK = datos_;
    }
    QString carpeta() const { return dir_.path() + QLatin1Char('/'); }

private:
    QTemporaryDir dir_;
    QByteArray anterior_;
    bool datos_;
};
