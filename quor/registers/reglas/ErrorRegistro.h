#pragma once

#include <QString>

#include <stdexcept>

// A rule of the registers that refuses what was asked (a code in use, a line that cannot be
// read, a write the data folder refused). The message is the Spanish text the window shows.
class ErrorRegistro : public std::runtime_error
{
public:
    explicit ErrorRegistro(const QString &mensaje) : std::runtime_error(mensaje.toStdString()) {}

    QString mensaje() const { return QString::fromStdString(what()); }
};
