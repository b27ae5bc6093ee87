#pragma once

#include "platform/report/ExportFilter.h"

#include <QFile>

namespace report {

// The common part of the filters that write text: the file, its encoding and its errors.
class TextFileExport : public ExportFilter
{
public:
    enum class Encoding { Utf8, Windows1252 };

    TextFileExport(const QString &path, Encoding encoding);
    bool finish(QString *error = nullptr) override;

protected:
    void write(const QString &text);
    // Written once before the first page and once after the last.
    virtual QString header() { return {}; }
    virtual QString footer() { return {}; }

private:
    QFile m_file;
    Encoding m_encoding;
    bool m_started = false;
    bool m_failed = false;
};

} // namespace report
