#pragma once

#include <QStringList>

namespace sys {
class IniFile;
} // namespace sys

namespace trazel {

// The templates used before the current one, most recent first, at most five, kept in the
// section "History" of the settings file under "History1" to "History5".
class OpenFileHistory
{
public:
    static constexpr int MaxCount = 5;

    const QStringList &files() const { return m_files; }

    // Puts `file` on top (once); the oldest beyond five drops off. An empty name is no file and
    // is not listed.
    void add(const QString &file);
    void remove(const QString &file);

    // Reads "History1", "History2", ... up to the first empty value.
    void read(const sys::IniFile &ini);
    // Writes the list from "History1" on and deletes the keys above it, up to "History5".
    void write(sys::IniFile &ini) const;

    // "&1 C:\...\Boletas.QR2": how the "&Archivo" menu shows the entry at `index` (from 0).
    QString menuText(int index) const;

private:
    QStringList m_files;
};

} // namespace trazel
