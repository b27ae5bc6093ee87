#include "platform/report/export/PdfOutput.h"

#include "platform/report/render/DeviceOutput.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>

namespace report {

class PdfOutput::Private
{
public:
    explicit Private(QIODevice &device) : writer(&device), out(writer) {}

    QPdfWriter writer;
    DeviceOutput out;
};

PdfOutput::PdfOutput(const QString &path, const QString &title) : ExportFilter(path), d(std::make_unique<Private>(device()))
{
    d->writer.setTitle(title);
    d->writer.setCreator(QStringLiteral("Quor"));
    d->writer.setResolution(600);
}

PdfOutput::~PdfOutput() = default;

void PdfOutput::addPage(const Page &page)
{
    // The sheet takes the page's size exactly; the size already says which way round it is.
    const QPageSize size(page.size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    if (!failed() && !d->out.paint(page, QPageLayout(size, QPageLayout::Portrait, QMarginsF())))
        fail();
}

void PdfOutput::complete()
{
    // A report without pages still makes a readable file: one blank sheet.
    if (!d->out.end(true))
        fail();
}

} // namespace report
