#pragma once

#include "platform/report/TemplateValue.h"

#include <functional>
#include <vector>

namespace report {

// One key of a template block, tied to one member of a model object. `write` gives the value's
// text, or std::nullopt when it holds the default (defaults are never written); `read` sets the
// member from a value's text and returns an error message on failure.
template <class T> struct TemplateProperty {
    QString key;
    std::function<std::optional<QString>(const T &)> write;
    std::function<std::optional<QString>(T &, const QString &)> read;
};

template <class T> using PropertyList = std::vector<TemplateProperty<T>>;

// The property `key` of the value that `access` reaches in a T (a lambda T& -> V&).
template <class T, class Access> TemplateProperty<T> property(const QString &key, Access access)
{
    return {key,
            [access](const T &object) -> std::optional<QString> {
                static const T defaults{};
                auto &value = access(const_cast<T &>(object));
                if (value == access(const_cast<T &>(defaults)))
                    return std::nullopt;
                return templatevalue::encode(value);
            },
            [access](T &object, const QString &text) { return templatevalue::decode(text, access(object)); }};
}

} // namespace report

// A property read straight from a member: REPORT_MEMBER(Element, "left", left).
#define REPORT_MEMBER(T, key, member) report::property<T>(QStringLiteral(key), [](T &o) -> auto & { return o.member; })
