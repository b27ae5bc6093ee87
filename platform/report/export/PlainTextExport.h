#pragma once

#include "platform/report/export/TextFileExport.h"

namespace report {

// The pages as plain text on a grid of 10 characters per inch and 6 lines per inch, pages
// separated by a form feed.
class PlainTextExport : public TextFileExport
{
public:
    explicit PlainTextExport(const QString &path) : TextFileExport(path, Encoding::Windows1252) {}
    void addPage(const Page &page) override;

private:
    bool m_firstPage = true;
};

} // namespace report
