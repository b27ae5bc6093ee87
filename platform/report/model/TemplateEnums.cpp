/*
 * Holds, for each enumeration, the list of names that enumName() indexes by value and
 * enumFromName() searches.
 */
#include "platform/report/model/TemplateEnums.h"

namespace report {

// The enumerators are turned into text, stripped of blanks and split at the commas, once per
// enumeration on first use.
#define REPORT_ENUM_NAMES(E, ...)                                                                  \
    template <> const QStringList &enumNames<E>()                                                  \
    {                                                                                              \
        static const QStringList names = QString(#__VA_ARGS__).remove(u' ').split(u',');           \
        return names;                                                                              \
    }

// A name's position is its value, so each list keeps the order in Types.h: Detail is fourth in
// BandKind and has the value 3. A value added there goes here at the same place.
REPORT_ENUM_NAMES(PaperSize, A4, Letter, Legal, Custom)
REPORT_ENUM_NAMES(Orientation, Portrait, Landscape)
REPORT_ENUM_NAMES(BandKind, Title, PageHeader, ColumnHeader, Detail, SubDetail, GroupHeader, GroupFooter, Child,
                  Summary, PageFooter)
REPORT_ENUM_NAMES(ElementKind, Label, Memo, Image, DataImage, Shape, SystemData, DataField, Expression, RichText,
                  DataRichText, BarCode)
REPORT_ENUM_NAMES(ShapeKind, Rectangle, Ellipse, HorizontalLine, VerticalLine, RoundedRectangle)
REPORT_ENUM_NAMES(SystemDataKind, PageNumber, Date, Time, DateTime, ReportTitle, DetailNumber)
REPORT_ENUM_NAMES(Alignment, Left, Center, Right)
REPORT_ENUM_NAMES(BarcodeKind, Interleaved2of5, Code128C)

#undef REPORT_ENUM_NAMES

} // namespace report
