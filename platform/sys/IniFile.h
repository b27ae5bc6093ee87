#pragma once

#include <QString>
#include <QStringList>
#include <memory>

namespace sys {

// A settings file of "[section]" headers and "key=value" lines, kept in memory.
//
// Sections and keys are found without regard to case (accented letters included) and keep the
// spelling they were first written with; values are kept as text. The order of sections, keys,
// comments and blank lines is kept, so a file read and saved again changes only the values
// written. The file is read as UTF-8 when it is valid UTF-8 and in Windows-1252 otherwise, and
// written back as it was read (UTF-8 when the code page cannot hold a value); a section name like
// "Opciones_de_impresión" is written as it stands.
// Changes reach the disk only through save().
class IniFile
{
public:
    // Reads `fileName` when it exists; a missing file is an empty one.
    explicit IniFile(const QString &fileName);
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    QString fileName() const;

    QString readString(const QString &section, const QString &key, const QString &defaultValue = {}) const;
    // A value that is not a whole number (or a number) gives the default.
    int readInteger(const QString &section, const QString &key, int defaultValue) const;
    // True for any whole number other than 0; a value that is not a whole number gives the default.
    bool readBool(const QString &section, const QString &key, bool defaultValue) const;
    // The decimal point is "." whatever the locale.
    double readFloat(const QString &section, const QString &key, double defaultValue) const;

    // Writing a key of a missing section appends the section; a new key goes after the section's
    // last key.
    void writeString(const QString &section, const QString &key, const QString &value);
    void writeInteger(const QString &section, const QString &key, int value);
    void writeBool(const QString &section, const QString &key, bool value);   // "1" or "0"
    void writeFloat(const QString &section, const QString &key, double value); // "." decimals

    bool sectionExists(const QString &section) const;
    bool valueExists(const QString &section, const QString &key) const;
    QStringList sections() const;
    QStringList keys(const QString &section) const;
    void eraseSection(const QString &section);
    void deleteKey(const QString &section, const QString &key);

    // Writes the whole file at once (the old file stays intact when writing fails). Returns false
    // and leaves a Spanish message naming the file in errorString() when it cannot be written.
    bool save();
    QString errorString() const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace sys
