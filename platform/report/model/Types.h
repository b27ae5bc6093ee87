#pragma once

// The enumerations of the report model. Template files store them by the names listed in
// TemplateEnums.cpp, so a value may be added but never renamed.
namespace report {

enum class PaperSize { A4, Letter, Legal, Custom };
enum class Orientation { Portrait, Landscape };

enum class BandKind {
    Title,
    PageHeader,
    ColumnHeader,
    Detail,
    SubDetail,   // rows of its own table, printed after each row of its parent detail band
    GroupHeader, // printed when its expression changes value
    GroupFooter, // closes the group header named as its parent
    Child,       // printed right after its parent band whenever the parent prints
    Summary,
    PageFooter,
};

enum class ElementKind {
    Label,       // fixed caption
    Memo,        // fixed lines of text
    Image,       // picture file
    DataImage,   // picture held in a field
    Shape,
    SystemData,  // page number, date, time...
    DataField,   // a field of a table
    Expression,  // computed from fields, aggregates and the page number
    RichText,    // fixed rich text (HTML)
    DataRichText,// rich text held in a field
    BarCode,     // digits drawn as bars of the chosen symbology
};

enum class ShapeKind { Rectangle, Ellipse, HorizontalLine, VerticalLine, RoundedRectangle };
enum class SystemDataKind { PageNumber, Date, Time, DateTime, ReportTitle, DetailNumber };
enum class Alignment { Left, Center, Right };
enum class BarcodeKind { Interleaved2of5, Code128C };

} // namespace report
