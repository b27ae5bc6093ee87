/*
 * Keeps the sources in a list searched in order without regard to case.
 */
#include "platform/report/data/ReportData.h"

namespace report {

void ReportData::add(const QString &name, DataSource *source)
{
    for (auto &entry : m_sources)
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0) {
            // The entry keeps the spelling it was first added with; the replaced source is not
            // deleted.
            entry.second = source;
            return;
        }
    m_sources.emplace_back(name, source);
}

DataSource *ReportData::find(const QString &name) const
{
    for (const auto &entry : m_sources)
        if (entry.first.compare(name, Qt::CaseInsensitive) == 0)
            return entry.second;
    return nullptr;
}

} // namespace report
