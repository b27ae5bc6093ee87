#pragma once

#include <QString>

#include <stdexcept>

// An operation of the registers that cannot go on (a file that cannot be written, a row the
// database refused, a record that breaks a rule). The message is the one the window shows.
class ErrorRegistros : public std::runtime_error
{
public:
    explicit ErrorRegistros(const QString &mensaje) : std::runtime_error(mensaje.toStdString()) {}

    QString mensaje() const { return QString::fromStdString(what()); }
};
