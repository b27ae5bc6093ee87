#pragma once

#include <QString>
#include <Qt>

namespace ui {

// One column of a data-aware grid: the field it shows and how.
struct DBGridColumn {
    DBGridColumn(QString field, QString title, int width = 0, QString format = {})
        : field(std::move(field)), title(std::move(title)), width(width), format(std::move(format))
    {
    }
    // A column the user cannot type into, in a grid whose other columns are editable.
    DBGridColumn &setReadOnly(bool on = true)
    {
        readOnly = on;
        return *this;
    }

    QString field;     // a stored, calculated or lookup field of the table, by name
    QString title;
    int width;         // in characters of the grid's font; 0: the header's usual width
                       // (either way at least as wide as the title needs)
    QString format;    // a numeric display format ("#,##0.00"); empty: the field's own
    bool readOnly = false;
    Qt::Alignment alignment = {}; // empty: numbers to the right, the rest to the left
};

// A caption painted over the captions of the columns `first`..`last` (both included).
struct DBGridGroup {
    QString caption;
    int first;
    int last;
};

} // namespace ui
