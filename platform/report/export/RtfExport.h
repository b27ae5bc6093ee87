#pragma once

#include "platform/report/export/TextFileExport.h"

namespace report {

// A rich-text document: one paragraph per band with its texts separated by tabs, a page break
// between pages. Characters beyond ASCII are written as RTF escapes.
class RtfExport : public TextFileExport
{
public:
    explicit RtfExport(const QString &path) : TextFileExport(path, Encoding::Windows1252) {}
    void addPage(const Page &page) override;

protected:
    QString header() override;
    QString footer() override { return QStringLiteral("}\r\n"); }

private:
    bool m_firstPage = true;
};

} // namespace report
