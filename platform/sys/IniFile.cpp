/*
 * Reads an INI file into memory, answers lookups on it and writes it back whole. The constructor
 * decodes the bytes and parse() turns them into an ordered list of sections, each with its ordered
 * lines. The reading and editing methods work on that list, matching names without regard to case,
 * and text() rebuilds the file from it. Edits reach the disk only when save() is called;
 * destruction writes nothing.
 */
#include "platform/sys/IniFile.h"

#include "platform/sys/Windows1252.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>
#include <vector>

namespace sys {

namespace {

// One line of a section: an entry "key=value", or any other line (comment, blank, unparsable),
// kept as it was read so that saving does not lose it.
struct Line
{
    bool entry = false;
    QString key;
    QString text; // the value of an entry, the whole line otherwise
};

struct Section
{
    bool header = true; // false only for the lines before the first "[section]"
    QString name;
    std::vector<Line> lines;
};

bool same(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

struct IniFile::Private
{
    QString fileName;
    bool windows1252 = false; // read in the code page: written back in it while it can hold the text
    QString error;
    std::vector<Section> sections;

    // The first section of that name wins. The pointer goes into the vector, so it holds only
    // until a section is added or erased.
    Section *section(const QString &name)
    {
        for (Section &s : sections)
            if (s.header && same(s.name, name))
                return &s;
        return nullptr;
    }
    const Section *section(const QString &name) const
    {
        return const_cast<Private *>(this)->section(name);
    }
    // Looks only in the first section of that name, and there the first matching entry wins.
    Line *entry(const QString &sectionName, const QString &key)
    {
        Section *s = section(sectionName);
        if (!s)
            return nullptr;
        for (Line &l : s->lines)
            if (l.entry && same(l.key, key))
                return &l;
        return nullptr;
    }
    const Line *entry(const QString &sectionName, const QString &key) const
    {
        return const_cast<Private *>(this)->entry(sectionName, key);
    }

    void parse(const QString &text)
    {
        // Holds the lines before the first header, and ensures that sections.back() exists below.
        // Lookups skip it, so its entries are kept for saving but cannot be read by name.
        sections.push_back(Section{false, {}, {}});
        const QStringList lines = text.split(QLatin1Char('\n'));
        for (qsizetype i = 0; i < lines.size(); ++i) {
            QString raw = lines[i];
            // text() ends each line with CR LF, so a CR kept here would be doubled on saving.
            if (raw.endsWith(QLatin1Char('\r')))
                raw.chop(1);
            // "a=1\n" splits into "a=1" and an empty piece; keeping that piece would add a blank
            // line at each load and save.
            if (i == lines.size() - 1 && raw.isEmpty())
                break; // the end of the last line is not a line of its own
            const QString t = raw.trimmed();
            if (t.startsWith(QLatin1Char('[')) && t.endsWith(QLatin1Char(']'))) {
                sections.push_back(Section{true, t.mid(1, t.size() - 2).trimmed(), {}});
                continue;
            }
            const qsizetype eq = t.indexOf(QLatin1Char('='));
            // The first "=" splits the line, so "a=b=c" is key "a" with value "b=c". A line such
            // as "=x" has no key and is kept as plain text.
            if (eq > 0 && !t.startsWith(QLatin1Char(';')))
                sections.back().lines.push_back(Line{true, t.left(eq).trimmed(), t.mid(eq + 1).trimmed()});
            else
                sections.back().lines.push_back(Line{false, {}, raw});
        }
    }

    QString text() const
    {
        QString out;
        for (const Section &s : sections) {
            if (s.header)
                out += QLatin1Char('[') + s.name + QLatin1String("]\r\n");
            // Entries come out without the spaces around "=": "Path = x" is saved as "Path=x".
            for (const Line &l : s.lines)
                out += (l.entry ? l.key + QLatin1Char('=') + l.text : l.text) + QLatin1String("\r\n");
        }
        return out;
    }
};

IniFile::IniFile(const QString &fileName) : d(std::make_unique<Private>())
{
    d->fileName = fileName;
    QFile f(fileName);
    QString text;
    // A file that cannot be opened leaves the text empty, and the object starts without named
    // sections.
    if (f.open(QIODevice::ReadOnly)) {
        // Other programs of the office write the file in the Windows code page: bytes that are
        // not UTF-8 are read in it, so "[Opciones_de_impresión]" is one section whoever wrote it.
        const QByteArray bytes = f.readAll();
        QStringDecoder utf8(QStringDecoder::Utf8);
        text = utf8.decode(bytes);
        if (utf8.hasError()) {
            text = fromWindows1252(bytes);
            d->windows1252 = true;
        }
        // A byte order mark left here would hide the "[" of a header on the first line, which
        // would then be kept as plain text.
        if (text.startsWith(QChar(0xFEFF)))
            text.remove(0, 1);
    }
    d->parse(text);
}

IniFile::~IniFile() = default;

QString IniFile::fileName() const
{
    return d->fileName;
}

QString IniFile::readString(const QString &section, const QString &key, const QString &defaultValue) const
{
    const Line *l = d->entry(section, key);
    return l ? l->text : defaultValue;
}

int IniFile::readInteger(const QString &section, const QString &key, int defaultValue) const
{
    bool ok = false;
    // Text that is no int, such as "abc" or a number out of range, gives the default and not 0.
    const int v = readString(section, key).toInt(&ok);
    return ok ? v : defaultValue;
}

bool IniFile::readBool(const QString &section, const QString &key, bool defaultValue) const
{
    // Any number but 0 is true; words such as "true" are not numbers and give the default.
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

double IniFile::readFloat(const QString &section, const QString &key, double defaultValue) const
{
    bool ok = false;
    const double v = readString(section, key).toDouble(&ok);
    return ok ? v : defaultValue;
}

void IniFile::writeString(const QString &section, const QString &key, const QString &value)
{
    // An existing entry keeps its place and the spelling of its key.
    if (Line *l = d->entry(section, key)) {
        l->text = value;
        return;
    }
    Section *s = d->section(section);
    if (!s) {
        d->sections.push_back(Section{true, section, {}});
        // Taken after push_back(), which may move the sections in memory.
        s = &d->sections.back();
    }
    // After the last entry, so that the comments and blank lines that close a section stay at its end.
    auto at = s->lines.end();
    // With the lines "a=1", blank, ";note", the new entry goes right after "a=1". A section
    // without entries gets it at the top.
    while (at != s->lines.begin() && !std::prev(at)->entry)
        --at;
    s->lines.insert(at, Line{true, key, value});
}

void IniFile::writeInteger(const QString &section, const QString &key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString &section, const QString &key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void IniFile::writeFloat(const QString &section, const QString &key, double value)
{
    // Fifteen significant digits keep 0.1 as "0.1"; seventeen would write 0.10000000000000001.
    writeString(section, key, QString::number(value, 'g', 15));
}

bool IniFile::sectionExists(const QString &section) const
{
    return d->section(section) != nullptr;
}

bool IniFile::valueExists(const QString &section, const QString &key) const
{
    return d->entry(section, key) != nullptr;
}

QStringList IniFile::sections() const
{
    QStringList names;
    for (const Section &s : d->sections)
        if (s.header)
            names << s.name;
    return names;
}

QStringList IniFile::keys(const QString &section) const
{
    QStringList names;
    if (const Section *s = d->section(section))
        for (const Line &l : s->lines)
            if (l.entry)
                names << l.key;
    return names;
}

void IniFile::eraseSection(const QString &section)
{
    // Removes all sections of that name, not just the first, so no duplicate shows up in its
    // place.
    std::erase_if(d->sections, [&](const Section &s) { return s.header && same(s.name, section); });
}

void IniFile::deleteKey(const QString &section, const QString &key)
{
    if (Section *s = d->section(section))
        std::erase_if(s->lines, [&](const Line &l) { return l.entry && same(l.key, key); });
}

bool IniFile::save()
{
    const QString text = d->text();
    // One character outside the code page is enough to write the whole file as UTF-8.
    const QByteArray bytes = d->windows1252 && fitsWindows1252(text) ? toWindows1252(text) : text.toUtf8();
    QSaveFile f(d->fileName);
    // The old file is replaced only at commit(), so a failed write leaves it as it was.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) < 0 || !f.commit()) {
        d->error = QStringLiteral("No se pudo grabar el archivo \"%1\".").arg(QDir::toNativeSeparators(d->fileName));
        return false;
    }
    d->error.clear();
    return true;
}

QString IniFile::errorString() const
{
    return d->error;
}

} // namespace sys
