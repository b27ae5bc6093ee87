#pragma once

#include "platform/report/export/TextFileExport.h"

#include <QXmlStreamWriter>

namespace report {

// The pages as XML: <report title>, <page number>, <band kind name>, and <item name left top
// width height> holding each text (positions in millimetres). Characters that XML cannot hold
// (control characters other than tab and line ends) are written as U+FFFD, so any value gives a
// file that reads back.
class XmlExport : public TextFileExport
{
public:
    XmlExport(const QString &path, QString title);
    void addPage(const Page &page) override;

protected:
    QString header() override;
    QString footer() override;

private:
    QString take();

    QString m_title;
    QString m_buffer;
    QXmlStreamWriter m_xml{&m_buffer};
};

} // namespace report
