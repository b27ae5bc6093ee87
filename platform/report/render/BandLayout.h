#pragma once

#include "platform/report/model/Band.h"
#include "platform/report/data/Expression.h"
#include "platform/report/model/Page.h"
#include "platform/report/data/RowContext.h"

#include <QDir>
#include <QHash>
#include <unordered_map>

namespace report {

// Turns a band and the current row into a placed band: the text of every visible element, its
// pictures, and the height the band needs when elements stretch. Keeps the compiled expressions
// of the elements, with their running totals, for the whole run.
class BandLayout
{
public:
    explicit BandLayout(QString reportTitle) : m_title(std::move(reportTitle)) {}

    // The folder that relative picture file names of Image elements are read from.
    void setPictureFolder(const QString &folder) { m_pictureFolder = QDir(folder); }

    // Lays `band` out with its top-left corner at (`x`, `y`) and `width` millimetres wide.
    PlacedBand layout(const Band &band, const RowContext &context, double x, double y, double width);

    // Adds the current row to the totals of every aggregate in `bands`; resets those of `band`.
    void accumulate(const std::vector<Band> &bands, const RowContext &context);
    void resetTotals(const Band &band);

private:
    Expression &compiled(const Element &element);
    QString textOf(const Element &element, const RowContext &context, QVariant &value);
    QImage imageOf(const Element &element, const RowContext &context);

    struct Compiled {
        QString text;
        Expression expression;
    };
    QString m_title;
    QDir m_pictureFolder;
    std::unordered_map<const Element *, Compiled> m_expressions;
    QHash<QString, QImage> m_pictures;
};

} // namespace report
