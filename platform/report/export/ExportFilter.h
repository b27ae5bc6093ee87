#pragma once

#include "platform/report/model/Page.h"

#include <QString>
#include <memory>

class QIODevice;
class QSaveFile;

namespace report {

enum class ExportFormat { Pdf, Text, Csv, Html, Spreadsheet, Rtf, Xml };

// What a program may choose of its exported files.
struct ExportSettings {
    QChar csvSeparator = u',';
    QString pdfProducer; // the PDF's producer entry; empty: the PDF writer's own
};

// A file a report's pages are written into as they come. Created for one export and freed
// after it. The pages go to a temporary file that takes the file's name only when finish()
// succeeds: an export that fails, or is freed without finish(), leaves no half-written file
// and an earlier file of that name as it was.
class ExportFilter : public PageConsumer
{
public:
    // The filter for `format` writing `path`; `title` is the report's title.
    static std::unique_ptr<ExportFilter> create(ExportFormat format, const QString &path, const QString &title,
                                                const ExportSettings &settings = {});

    ~ExportFilter() override;

    // Completes the file and puts it in place. Returns false, with a Spanish message in `error`,
    // when it could not be written. Later calls give the same answer.
    bool finish(QString *error = nullptr);

protected:
    explicit ExportFilter(const QString &path);

    // The temporary file, open for writing unless failed().
    QIODevice &device();
    bool failed() const { return m_failed; }
    void fail() { m_failed = true; }

    // Writes what follows the last page, before the file is put in place.
    virtual void complete() {}

    // The items of a band that show readable text, left to right (top to bottom at one place).
    static std::vector<const PlacedItem *> textItems(const PlacedBand &band);

private:
    std::unique_ptr<QSaveFile> m_file;
    bool m_failed = false;
    bool m_finished = false;
};

} // namespace report
