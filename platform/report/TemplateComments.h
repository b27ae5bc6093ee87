#pragma once

#include <QString>
#include <QStringList>

#include <map>
#include <set>

namespace report {

// The comment lines ("#") of a template file, kept by the block they stand in or before, so that
// a template read and written again keeps them although the report model has no place for them.
// A block is named by its key: "report", "page", "query", "table Name", "table Name/lookup Name",
// "band Name", "band Name/element Name".
class TemplateComments
{
public:
    // The key of a block: its header's word, its name and the key of the block it is in.
    static QString blockKey(const QString &word, const QString &name = QString(), const QString &outer = QString());

    // Reading: `line` (as written) comes before the header of block `key` (`inside` false) or
    // among the properties of block `key` (`inside` true). Lines after the last block go with
    // an empty key.
    void add(const QString &key, bool inside, const QString &line);
    bool isEmpty() const { return m_lines.empty(); }

    // Writing, one block after the other: the lines that went before and inside `key`, each
    // block's once. `rest` gives the lines of every block not written (one removed or renamed
    // since), then those of the file's end: nothing the file held is dropped.
    QStringList before(const QString &key) const;
    QStringList inside(const QString &key) const;
    QStringList rest(const std::set<QString> &written) const;

private:
    std::map<std::pair<QString, bool>, QStringList> m_lines;
    QStringList m_order; // block keys in the order read
};

} // namespace report
