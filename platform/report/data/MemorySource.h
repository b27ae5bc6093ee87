#pragma once

#include "platform/report/data/DataSource.h"

#include <QList>
#include <QVariantList>

namespace report {

// Rows held in memory: for reports over values a caller computes, and for tests.
class MemorySource : public DataSource
{
public:
    explicit MemorySource(QStringList fields, QList<QVariantList> rows = {});

    void append(QVariantList row);

    void first() override;
    void next() override;
    bool eof() const override;
    QVariant value(const QString &field) const override;
    bool hasField(const QString &field) const override;
    QStringList fieldNames() const override;
    qint64 rowId() const override;

private:
    int column(const QString &field) const;

    QStringList m_fields;
    QList<QVariantList> m_rows;
    qsizetype m_row = 0;
};

} // namespace report
