#pragma once

#include "platform/report/data/DataSource.h"

#include <QString>
#include <vector>

namespace report {

// The tables a report reads, by name (without regard to case). The sources are not owned.
class ReportData
{
public:
    void add(const QString &name, DataSource *source);
    DataSource *find(const QString &name) const;

private:
    std::vector<std::pair<QString, DataSource *>> m_sources;
};

} // namespace report
