#pragma once

#include "platform/report/export/ExportFilter.h"

namespace report {

// The common part of the filters that write text: its encoding, and a header and a footer
// around the pages.
class TextFileExport : public ExportFilter
{
public:
    enum class Encoding { Utf8, Windows1252 };

    TextFileExport(const QString &path, Encoding encoding) : ExportFilter(path), m_encoding(encoding) {}

protected:
    // Writes the header first when nothing was written yet.
    void write(const QString &text);
    // Writes the header now when nothing was written yet: for a filter whose header must reach
    // its own writer before a page's content does.
    void start();
    // Written once before the first page and once after the last.
    virtual QString header() { return {}; }
    virtual QString footer() { return {}; }
    void complete() override;

private:
    Encoding m_encoding;
    bool m_started = false;
};

} // namespace report
