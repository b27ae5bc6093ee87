#pragma once

#include <QString>

#include <stdexcept>

// A text that cannot be read as the amount, number or date it should hold. The message is the
// one a window shows, or the collection-file import logs, as it stands.
class ErrorConversion : public std::runtime_error
{
public:
    explicit ErrorConversion(const QString &mensaje) : std::runtime_error(mensaje.toStdString()) {}

    QString mensaje() const { return QString::fromStdString(what()); }

    // "\"<texto>\" no es un importe válido."
    static ErrorConversion ImporteInvalido(const QString &texto)
    {
        return ErrorConversion(QStringLiteral("\"%1\" no es un importe válido.").arg(texto));
    }
    // "'<texto>' is not a valid integer value"
    static ErrorConversion EnteroInvalido(const QString &texto)
    {
        return ErrorConversion(QStringLiteral("'%1' is not a valid integer value").arg(texto));
    }
    // "Invalid argument to date encode"
    static ErrorConversion FechaInvalida()
    {
        return ErrorConversion(QStringLiteral("Invalid argument to date encode"));
    }
};
