#pragma once

#include "platform/report/export/TextFileExport.h"

namespace report {

// An HTML page: one table per report page, one row per band, one cell per text left to right.
class HtmlExport : public TextFileExport
{
public:
    HtmlExport(const QString &path, QString title) : TextFileExport(path, Encoding::Utf8), m_title(std::move(title)) {}
    void addPage(const Page &page) override;

protected:
    QString header() override;
    QString footer() override;

private:
    QString m_title;
};

} // namespace report
