#pragma once

#include <QString>

#include <stdexcept>

// A text that cannot be read as the number or date it should hold. The message is the one the
// collection-file import shows or logs as it stands.
class ErrorDeConversion : public std::runtime_error {
public:
    explicit ErrorDeConversion(const QString &mensaje) : std::runtime_error(mensaje.toStdString()) {}

    QString mensaje() const { return QString::fromStdString(what()); }

    // "'<texto>' is not a valid integer value"
    static ErrorDeConversion EnteroInvalido(const QString &texto)
    {
        return ErrorDeConversion(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    }
    // "Invalid argument to date encode"
    static ErrorDeConversion FechaInvalida()
    {
        return ErrorDeConversion(QStringLiteral("Invalid argument to date encode"));
    }
};
