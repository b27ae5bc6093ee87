#include "platform/report/preview/ReportPrinter.h"

#include "platform/report/render/DeviceOutput.h"
#include "platform/report/render/PageCollector.h"
#include "platform/report/TemplateLoader.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

namespace report {

namespace {

// The paper named by its portrait size and turned, so a printer finds its A4 or Legal.
QPageLayout paperOf(const Page &page)
{
    const bool landscape = page.size.width() > page.size.height();
    const QPageSize paper(landscape ? page.size.transposed() : page.size, QPageSize::Millimeter, QString(),
                          QPageSize::FuzzyMatch);
    return QPageLayout(paper, landscape ? QPageLayout::Landscape : QPageLayout::Portrait, QMarginsF());
}

// Paints the pages of the printer's range as they come; the others are skipped.
class PrinterOutput : public PageConsumer
{
public:
    explicit PrinterOutput(QPrinter &printer) : m_printer(printer), m_out(printer)
    {
        // Full page: the printer's origin is the paper's corner, and the page holds its margins.
        m_printer.setFullPage(true);
    }

    void addPage(const Page &page) override
    {
        const bool inRange = (m_printer.fromPage() <= 0 || page.number >= m_printer.fromPage())
                          && (m_printer.toPage() <= 0 || page.number <= m_printer.toPage());
        if (inRange && !m_failed)
            m_failed = !m_out.paint(page, paperOf(page));
    }

    bool finish(QString *error)
    {
        if (!m_out.end(false))
            m_failed = true;
        if (m_failed && error)
            *error = QStringLiteral("No se pudo iniciar la impresión.");
        return !m_failed;
    }

private:
    QPrinter &m_printer;
    DeviceOutput m_out;
    bool m_failed = false;
};

} // namespace

bool printPages(const std::vector<Page> &pages, QPrinter &printer, QString *error)
{
    PrinterOutput out(printer);
    for (const Page &page : pages)
        out.addPage(page);
    return out.finish(error);
}

bool printReport(TemplateLoader &loader, QPrinter &printer, QString *error)
{
    // The pages are laid out first: a run that stops must not leave half a report on paper.
    PageCollector pages;
    return loader.run(pages, error) >= 0 && printPages(pages.pages, printer, error);
}

} // namespace report
