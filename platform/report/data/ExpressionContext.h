#pragma once

#include <QString>
#include <QVariant>
#include <optional>

namespace report {

// What an expression reads while a report runs.
class ExpressionContext
{
public:
    virtual ~ExpressionContext() = default;
    // The current value of `field` of `table` (an empty table: the band's own table);
    // std::nullopt when there is no such table or field.
    virtual std::optional<QVariant> field(const QString &table, const QString &field) const = 0;
    virtual int pageNumber() const = 0;
};

} // namespace report
