#pragma once

#include <QByteArray>
#include <QString>

// What the update check tells the user, from the running version and the maker's version file.
struct ComprobacionVersion {
    enum class Resultado {
        SinConexion,     // the request failed
        ErrorLectura,    // the reply holds no readable version
        Actualizado,     // the same version
        MasReciente,     // the running version is newer than the published one
        HayNueva,        // a newer version is published
    };
    Resultado resultado = Resultado::SinConexion;
    QString versionPublicada; // the text before the TAB
    QString fecha;            // the ten characters after it

    QString mensaje() const;
    bool ofreceActualizar() const { return resultado == Resultado::HayNueva; }
    // The running version is shown in red when something is wrong or missing.
    bool versionEnRojo() const;
};

// A failed request.
ComprobacionVersion SinConexion();

// Reads the reply (published version, a TAB, a date of ten characters, anything after it ignored)
// and compares the versions part by part as numbers, so 2.0.0.100 is newer than 1.9.0.142. A reply
// without a TAB or whose version is not made of numbers joined by "." cannot be read.
ComprobacionVersion CompararVersiones(const QString &versionActual, const QByteArray &respuesta);
