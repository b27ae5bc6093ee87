/*
 * Picks the writer for a format and holds the file handling the writers share. Pages go through
 * device() to a QSaveFile, and finish() lets the subclass add its ending through complete() before
 * committing. One failure flag, set by a refused open, by fail() or by the commit, decides the
 * result.
 */
#include "platform/report/export/ExportFilter.h"

#include "platform/report/export/DelimitedExport.h"
#include "platform/report/render/ElementRole.h"
#include "platform/report/export/HtmlExport.h"
#include "platform/report/export/PdfOutput.h"
#include "platform/report/export/PlainTextExport.h"
#include "platform/report/export/RtfExport.h"
#include "platform/report/export/XmlExport.h"

#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace report {

std::unique_ptr<ExportFilter> ExportFilter::create(ExportFormat format, const QString &path, const QString &title,
                                                  const ExportSettings &settings)
{
    switch (format) {
    case ExportFormat::Pdf: return std::make_unique<PdfOutput>(path, title, settings.pdfProducer);
    case ExportFormat::Text: return std::make_unique<PlainTextExport>(path);
    case ExportFormat::Csv: return std::make_unique<DelimitedExport>(path, settings.csvSeparator);
    case ExportFormat::Spreadsheet: return std::make_unique<DelimitedExport>(path, u'\t');
    case ExportFormat::Html: return std::make_unique<HtmlExport>(path, title);
    case ExportFormat::Rtf: return std::make_unique<RtfExport>(path);
    case ExportFormat::Xml: return std::make_unique<XmlExport>(path, title);
    }
    // Reached only by a value outside the enum, so a caller may get null.
    return nullptr;
}

ExportFilter::ExportFilter(const QString &path) : m_file(std::make_unique<QSaveFile>(path))
{
    m_failed = !m_file->open(QIODevice::WriteOnly);
}

ExportFilter::~ExportFilter() = default; // an unfinished file is dropped with its QSaveFile

QIODevice &ExportFilter::device() { return *m_file; }

bool ExportFilter::finish(QString *error)
{
    if (!m_finished) {
        // Set before any work, so a second call neither completes nor commits again and just
        // reports the stored result.
        m_finished = true;
        if (!m_failed)
            complete();
        // commit() also fails when any write to the temporary file failed.
        if (m_failed || !m_file->commit()) {
            m_file->cancelWriting();
            m_failed = true;
        }
    }
    if (m_failed && error)
        *error = QStringLiteral("No se pudo escribir el archivo %1.").arg(QFileInfo(m_file->fileName()).absoluteFilePath());
    return !m_failed;
}

std::vector<const PlacedItem *> ExportFilter::textItems(const PlacedBand &band)
{
    std::vector<const PlacedItem *> items;
    for (const PlacedItem &item : band.items)
        if (showsText(item.element) && !item.element.text.isEmpty())
            items.push_back(&item);
    std::stable_sort(items.begin(), items.end(), [](const PlacedItem *a, const PlacedItem *b) {
        // qFuzzyCompare works relative to its operands and is of no use near zero; adding 1 makes
        // 0 and 1e-13 count as the same left edge, which leaves the order to the top.
        if (!qFuzzyCompare(a->element.left + 1, b->element.left + 1))
            return a->element.left < b->element.left;
        return a->element.top < b->element.top;
    });
    return items;
}

} // namespace report
