#pragma once

#include "platform/report/export/ExportFilter.h"

#include <QString>
#include <memory>

namespace report {

// Writes pages into a PDF file as they come, with the fonts they use embedded; nothing of a page
// is kept once it is written.
class PdfOutput : public ExportFilter
{
public:
    explicit PdfOutput(const QString &path, const QString &title = {});
    ~PdfOutput() override;

    void addPage(const Page &page) override;

protected:
    void complete() override;

private:
    class Private;
    std::unique_ptr<Private> d;
};

} // namespace report
