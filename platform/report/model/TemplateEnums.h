#pragma once

#include "platform/report/model/Types.h"

#include <QString>
#include <QStringList>
#include <optional>

namespace report {

// The names under which template files store the model's enumerations, in enumeration order.
template <class E> const QStringList &enumNames();

template <class E> QString enumName(E value) { return enumNames<E>().value(int(value)); }

// The value named `name` (exactly as written), or std::nullopt.
template <class E> std::optional<E> enumFromName(const QString &name)
{
    const qsizetype i = enumNames<E>().indexOf(name);
    return i < 0 ? std::nullopt : std::optional<E>(E(i));
}

} // namespace report
