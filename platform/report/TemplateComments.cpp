/*
 * Files comment lines under a pair of block key and flag, and lists the keys in first-seen order
 * so that rest() can give unwritten blocks in file order, with the empty key's lines last.
 */
#include "platform/report/TemplateComments.h"

namespace report {

QString TemplateComments::blockKey(const QString &word, const QString &name, const QString &outer)
{
    // With outer "band Total", word "element" and name "Suma" this gives "band Total/element
    // Suma".
    return (outer.isEmpty() ? QString() : outer + u'/') + word + (name.isEmpty() ? QString() : u' ' + name);
}

void TemplateComments::add(const QString &key, bool inside, const QString &line)
{
    if (!m_order.contains(key))
        m_order << key;
    m_lines[{key, inside}] << line;
}

QStringList TemplateComments::before(const QString &key) const
{
    const auto it = m_lines.find({key, false});
    return it == m_lines.end() ? QStringList() : it->second;
}

QStringList TemplateComments::inside(const QString &key) const
{
    const auto it = m_lines.find({key, true});
    return it == m_lines.end() ? QStringList() : it->second;
}

QStringList TemplateComments::rest(const std::set<QString> &written) const
{
    QStringList lines;
    for (const QString &key : m_order)
        if (!key.isEmpty() && !written.contains(key))
            lines << before(key) << inside(key);
    return lines << before(QString());
}

} // namespace report
