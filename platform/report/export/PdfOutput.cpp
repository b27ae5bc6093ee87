#include "platform/report/export/PdfOutput.h"

#include "platform/report/render/DeviceOutput.h"

#include <QDateTime>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>

#include <algorithm>

namespace report {

namespace {

// Passes what the PDF writer writes on to the file, keeping its last bytes: the trailer that
// a later update of the document's information has to point back to.
class TailKeeper : public QIODevice
{
public:
    explicit TailKeeper(QIODevice &target) : m_target(target) { open(QIODevice::WriteOnly); }

    const QByteArray &tail() const { return m_tail; }
    qint64 written() const { return m_written; }

protected:
    qint64 readData(char *, qint64) override { return -1; }
    qint64 writeData(const char *data, qint64 length) override
    {
        const qint64 done = m_target.write(data, length);
        if (done > 0) {
            m_written += done;
            m_tail.append(data, done);
            if (m_tail.size() > kKept)
                m_tail.remove(0, m_tail.size() - kKept);
        }
        return done;
    }

private:
    static constexpr qsizetype kKept = 1024;
    QIODevice &m_target;
    QByteArray m_tail;
    qint64 m_written = 0;
};

// A PDF text string: literal when it is plain ASCII, else UTF-16 with its byte-order mark.
QByteArray pdfString(const QString &text)
{
    const bool plain = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() >= 32 && c.unicode() < 127; });
    if (plain) {
        QByteArray escaped = text.toLatin1();
        escaped.replace('\\', "\\\\").replace('(', "\\(").replace(')', "\\)");
        return '(' + escaped + ')';
    }
    QByteArray hex("<FEFF");
    for (QChar c : text)
        hex += QByteArray::number(c.unicode(), 16).rightJustified(4, '0').toUpper();
    return hex + '>';
}

} // namespace

class PdfOutput::Private
{
public:
    explicit Private(QIODevice &device) : kept(device), writer(&kept), out(writer) {}

    TailKeeper kept;
    QPdfWriter writer;
    DeviceOutput out;
    QString title;
    QString producer;
};

PdfOutput::PdfOutput(const QString &path, const QString &title, const QString &producer)
    : ExportFilter(path), d(std::make_unique<Private>(device()))
{
    d->title = title;
    d->producer = producer;
    d->writer.setTitle(title);
    d->writer.setCreator(QStringLiteral("Quor"));
    d->writer.setResolution(600);
}

PdfOutput::~PdfOutput() = default;

void PdfOutput::addPage(const Page &page)
{
    // The sheet takes the page's size exactly; the size already says which way round it is.
    const QPageSize size(page.size, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    if (!failed() && !d->out.paint(page, QPageLayout(size, QPageLayout::Portrait, QMarginsF())))
        fail();
}

void PdfOutput::complete()
{
    // A report without pages still makes a readable file: one blank sheet.
    if (!d->out.end(true) || (!d->producer.isEmpty() && !nameProducer()))
        fail();
}

// The PDF writer names itself as the producer and offers no other: the document's information
// is written again as an update appended to the file, which readers take over the first.
bool PdfOutput::nameProducer()
{
    const QString tail = QString::fromLatin1(d->kept.tail());
    const auto number = [&tail](const char *pattern) {
        const QRegularExpressionMatch match = QRegularExpression(QString::fromLatin1(pattern)).match(tail);
        return match.hasMatch() ? match.captured(1) : QString();
    };
    const QString size = number("/Size (\\d+)"), root = number("/Root (\\d+) 0 R"), info = number("/Info (\\d+) 0 R"),
                  previous = number("startxref\\s+(\\d+)\\s+%%EOF\\s*$");
    if (size.isEmpty() || root.isEmpty() || info.isEmpty() || previous.isEmpty())
        return false;
    const qint64 infoAt = d->kept.written() + 1;
    QByteArray update = '\n' + info.toLatin1() + " 0 obj\n<<\n/Title " + pdfString(d->title) + "\n/Creator (Quor)\n/Producer "
        + pdfString(d->producer) + "\n/CreationDate (D:" + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmmss")).toLatin1()
        + ")\n>>\nendobj\n";
    const qint64 xrefAt = infoAt + update.size() - 1;
    update += "xref\n" + info.toLatin1() + " 1\n" + QByteArray::number(infoAt).rightJustified(10, '0') + " 00000 n \n";
    update += "trailer\n<<\n/Size " + size.toLatin1() + "\n/Info " + info.toLatin1() + " 0 R\n/Root " + root.toLatin1()
        + " 0 R\n/Prev " + previous.toLatin1() + "\n>>\nstartxref\n" + QByteArray::number(xrefAt) + "\n%%EOF\n";
    return d->kept.write(update) == update.size();
}

} // namespace report
