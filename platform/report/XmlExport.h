#pragma once

#include "platform/report/TextFileExport.h"

namespace report {

// The pages as XML: <report title>, <page number>, <band kind name>, and <item name left top
// width height> holding each text (positions in millimetres).
class XmlExport : public TextFileExport
{
public:
    XmlExport(const QString &path, QString title) : TextFileExport(path, Encoding::Utf8), m_title(std::move(title)) {}
    void addPage(const Page &page) override;

protected:
    QString header() override;
    QString footer() override { return QStringLiteral("</report>\n"); }

private:
    QString m_title;
};

} // namespace report
