#pragma once

#include "platform/report/model/TemplateEnums.h"

#include <QColor>
#include <QString>
#include <QStringList>
#include <optional>
#include <type_traits>

// How each kind of property value is written in a template file and read back. A decode
// function returns an error message, or std::nullopt when the text was read into `out`.
namespace report::templatevalue {

QString encode(const QString &text);   // "quoted", with \" \\ \n \r \t and \uXXXX (control characters)
QString encode(double number);         // shortest text that reads back the same
QString encode(int number);
QString encode(bool flag);             // true / false
QString encode(const QColor &color);   // #RRGGBB, or #AARRGGBB when not opaque
QString encode(const QStringList &list); // "a", "b"

std::optional<QString> decode(const QString &text, QString &out);
std::optional<QString> decode(const QString &text, double &out);
std::optional<QString> decode(const QString &text, int &out);
std::optional<QString> decode(const QString &text, bool &out);
std::optional<QString> decode(const QString &text, QColor &out);
std::optional<QString> decode(const QString &text, QStringList &out);

template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
QString encode(E value) { return enumName(value); }

template <class E, std::enable_if_t<std::is_enum_v<E>, int> = 0>
std::optional<QString> decode(const QString &text, E &out)
{
    const std::optional<E> value = enumFromName<E>(text);
    if (!value)
        return QStringLiteral("Valor desconocido \"%1\"; se espera uno de: %2").arg(text, enumNames<E>().join(u", "));
    out = *value;
    return std::nullopt;
}

} // namespace report::templatevalue
