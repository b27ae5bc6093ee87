/*
 * Draws report pages into a PDF through one QPainter that stays open from the first page to
 * finish(). A failure to begin painting is kept in `failed`: later pages are then ignored and
 * finish() returns false.
 */
#include "platform/report/PdfOutput.h"

#include "platform/report/PagePainter.h"

#include <QFileInfo>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace report {

class PdfOutput::Private
{
public:
    explicit Private(const QString &p) : path(p), writer(p) {}

    QString path;
    QPdfWriter writer;
    // Declared after `writer`, so it is destroyed before the device it paints on.
    QPainter painter;
    bool failed = false;
};

PdfOutput::PdfOutput(const QString &path, const QString &title) : d(std::make_unique<Private>(path))
{
    d->writer.setTitle(title);
    d->writer.setCreator(QStringLiteral("Quor"));
    d->writer.setResolution(600);
    d->writer.setPageMargins(QMarginsF(0, 0, 0, 0));
}

PdfOutput::~PdfOutput() { finish(); }

void PdfOutput::addPage(const Page &page)
{
    if (d->failed)
        return;
    const QPageSize size(page.size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    // Set before begin() or newPage(), because a page takes the size the writer holds when it
    // starts.
    d->writer.setPageSize(size);
    d->writer.setPageOrientation(QPageLayout::Portrait); // the size already says which way round
    if (d->painter.isActive()) {
        d->writer.newPage();
    } else if (!d->painter.begin(&d->writer)) {
        d->failed = true;
        return;
    }
    // The scale is in dots per millimetre: 600 / 25.4 is about 23.6.
    PagePainter(d->painter, d->writer.resolution() / 25.4).paint(page);
}

bool PdfOutput::finish(QString *error)
{
    if (d->painter.isActive())
        d->painter.end();
    if (d->failed && error)
        *error = QStringLiteral("No se pudo escribir el archivo %1.").arg(QFileInfo(d->path).absoluteFilePath());
    return !d->failed;
}

} // namespace report
