#pragma once

#include "platform/report/model/Font.h"
#include "platform/report/model/Frame.h"
#include "platform/report/model/Types.h"

#include <QColor>
#include <QString>

namespace report {

// One printable element of a band. Positions and sizes are millimetres from the band's
// top-left corner. `text` holds what the kind needs: a label's caption, a memo's lines, an
// expression, rich text (HTML), a picture's file name or a bar code's digits.
struct Element {
    ElementKind kind = ElementKind::Label;
    QString name;
    double left = 0;
    double top = 0;
    double width = 20;
    double height = 5;
    Font font;
    Alignment alignment = Alignment::Left;
    bool wordWrap = false;
    bool autoStretch = false;  // the band grows to show all of the text
    bool visible = true;
    Frame frame;
    QColor background = Qt::transparent;
    QString text;
    QString dataSet;           // table of a data field or data image; empty: the band's table
    QString dataField;
    QString mask;              // number format such as "#,##0.00"; empty: the value as it stands
    SystemDataKind systemData = SystemDataKind::PageNumber;
    ShapeKind shape = ShapeKind::Rectangle;
    BarcodeKind barcode = BarcodeKind::Interleaved2of5;
    bool stretchImage = false; // fill the frame instead of keeping the picture's proportions

    bool operator==(const Element &) const = default;
};

} // namespace report
