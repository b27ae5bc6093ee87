#pragma once

#include <QString>
#include <QStringList>
#include <QVariant>

namespace report {

// The rows a report reads: a forward cursor with fields by name (compared without regard to
// case). A report moves the cursor itself; callers that keep other tables in step with it do so
// from a band handler.
class DataSource
{
public:
    virtual ~DataSource() = default;

    virtual void first() = 0;
    virtual void next() = 0;
    virtual bool eof() const = 0;
    // Why the last first() or next() could not read the rows, in Spanish; empty when it read.
    // A source whose read failed may answer eof(): the report is then not whole.
    virtual QString readFailure() const { return {}; }
    // The current row's value of `field`; an invalid QVariant when the field does not exist or
    // the cursor stands past the last row.
    virtual QVariant value(const QString &field) const = 0;
    virtual bool hasField(const QString &field) const = 0;
    virtual QStringList fieldNames() const = 0;
    // Who the current row is: a number that stays with the row and that no other row of the
    // source has, so a report can tell a cursor that comes back to a row it printed (a band
    // handler that moves it back) from one that moves on. -1 when the source cannot tell.
    virtual qint64 rowId() const { return -1; }
};

} // namespace report
