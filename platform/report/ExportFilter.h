#pragma once

#include "platform/report/Page.h"

#include <QString>
#include <memory>

namespace report {

enum class ExportFormat { Pdf, Text, Csv, Html, Spreadsheet, Rtf, Xml };

// A file a report's pages are written into as they come. Created for one export and freed
// after it.
class ExportFilter : public PageConsumer
{
public:
    // The filter for `format` writing `path`; `title` is the report's title.
    static std::unique_ptr<ExportFilter> create(ExportFormat format, const QString &path, const QString &title);

    // Completes and closes the file. Returns false, with a Spanish message in `error`, when it
    // could not be written; a partly written file is then removed.
    virtual bool finish(QString *error = nullptr) = 0;

protected:
    // The items of a band that show readable text, left to right (top to bottom at one place).
    static std::vector<const PlacedItem *> textItems(const PlacedBand &band);
};

} // namespace report
