#pragma once

#include "trazel/PropertyGrid.h"

#include "platform/report/TemplateProperty.h"

#include <QHash>

#include <functional>
#include <optional>
#include <vector>

namespace trazel {

// Texts and lists show plainly in a property grid ("Hola", "EDIFICIO, CUENTA"); every other value
// in the template file's own form (12.5, true, Bold Italic, #FF0000).
QString shownValue(const QString &key, const QString &fileText);
QString fileValue(const QString &key, const QString &shown);

// The grid's rows for `objects`: each value as all of them hold it, empty where they differ.
template <class T>
QList<std::pair<QString, QString>> propertyRows(const std::vector<const T *> &objects, const report::PropertyList<T> &list)
{
    QList<std::pair<QString, QString>> rows;
    for (const report::TemplateProperty<T> &p : list) {
        std::optional<QString> common;
        for (const T *object : objects) {
            const QString text = shownValue(p.key, p.write(*object).value_or(QString()));
            common = !common || *common == text ? text : QString();
        }
        rows.append({p.key, common.value_or(QString())});
    }
    return rows;
}

// Sets the properties `edits` names (shown values by key; empty for the default) on `object`,
// whose other properties stay; `keep` copies what no property holds (kind, name, contents) into
// the fresh object. Returns the first value that cannot be read, with its property's caption.
template <class T>
std::optional<QString> applyProperties(T &object, const report::PropertyList<T> &list, const QHash<QString, QString> &edits,
                                       const std::function<void(const T &from, T &to)> &keep)
{
    T fresh{};
    keep(object, fresh);
    for (const report::TemplateProperty<T> &p : list) {
        const QString text = edits.contains(p.key) ? fileValue(p.key, edits.value(p.key)) : p.write(object).value_or(QString());
        if (text.isEmpty())
            continue;
        if (const std::optional<QString> error = p.read(fresh, text))
            return PropertyGrid::caption(p.key) + QStringLiteral(": ") + *error;
    }
    object = std::move(fresh);
    return std::nullopt;
}

} // namespace trazel
