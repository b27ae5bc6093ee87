#pragma once

#include "platform/report/export/ExportFilter.h"

#include <QString>
#include <memory>

namespace report {

// Writes pages into a PDF file as they come, with the fonts they use embedded; nothing of a page
// is kept once it is written. With a producer, the document's information names it in place of
// the PDF writer's own.
class PdfOutput : public ExportFilter
{
public:
    explicit PdfOutput(const QString &path, const QString &title = {}, const QString &producer = {});
    ~PdfOutput() override;

    void addPage(const Page &page) override;

protected:
    void complete() override;

private:
    bool nameProducer();

    class Private;
    std::unique_ptr<Private> d;
};

} // namespace report
