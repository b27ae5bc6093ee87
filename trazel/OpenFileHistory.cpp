/*
 * Keeps the list of recent files in order and copies it to and from numbered keys of the settings
 * file. Adding and reading both drop repeated names, so the list stays free of duplicates.
 */
#include "trazel/OpenFileHistory.h"

#include "platform/sys/IniFile.h"

namespace trazel {

namespace {
const QString kSection = QStringLiteral("History");
QString keyOf(int number) { return kSection + QString::number(number); }

// Windows file names compare without regard to case; the list never holds one file twice.
bool sameFile(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }
} // namespace

void OpenFileHistory::add(const QString &file)
{
    if (file.isEmpty())
        return;
    // Taking out an earlier entry first makes a reused file move to the top instead of appearing
    // twice.
    remove(file);
    m_files.prepend(file);
    while (m_files.size() > MaxCount)
        m_files.removeLast();
}

void OpenFileHistory::remove(const QString &file)
{
    m_files.removeIf([&](const QString &listed) { return sameFile(listed, file); });
}

void OpenFileHistory::read(const sys::IniFile &ini)
{
    m_files.clear();
    for (int n = 1; n <= MaxCount; ++n) {
        const QString file = ini.readString(kSection, keyOf(n));
        if (file.isEmpty())
            break;
        // The file may name one template twice; the first, more recent place wins.
        if (!m_files.contains(file, Qt::CaseInsensitive))
            m_files << file;
    }
}

void OpenFileHistory::write(sys::IniFile &ini) const
{
    // Runs over all five numbers so that no old entry survives: with three files, History4 and
    // History5 are deleted.
    for (int n = 1; n <= MaxCount; ++n) {
        if (n <= m_files.size())
            ini.writeString(kSection, keyOf(n), m_files[n - 1]);
        else
            ini.deleteKey(kSection, keyOf(n));
    }
}

QString OpenFileHistory::menuText(int index) const
{
    // The name is inserted last, so a "%1" inside it is not taken for a placeholder.
    return QStringLiteral("&%1 %2").arg(index + 1).arg(m_files.value(index));
}

} // namespace trazel
