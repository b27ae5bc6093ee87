#pragma once

#include "platform/db/storage/ColumnRule.h"
#include "platform/db/storage/TableLayout.h"

#include <QDateTime>
#include <QVariant>

namespace db {

class Table;

// One field of a table object, read and written on the object's current row (or, while a row is
// being calculated, on that row). Values come in their natural Qt types (qint64, double, QString,
// QDate, QTime, QDateTime, bool, QByteArray); an empty field is a null QVariant. Writing needs the
// table in Edit or Insert (calculated and lookup fields: only while calculating); a write that is
// refused returns false and leaves the reason in the table's lastError().
class Field
{
public:
    enum class Kind { Data, Calculated, Lookup };

    QString name() const;
    FieldType type() const;
    int size() const;
    Kind kind() const;
    bool isRequired() const;
    // What the layout declares the field holds.
    const Domain &domain() const { return m_def.domain; }
    // The rule every number written into the field keeps, worked out when the table opened.
    const ColumnCheck &check() const { return m_check; }
    // The domain refuses a value below zero.
    bool isNonNegative() const { return m_check.holdsNumbers() && m_check.lowest() >= 0; }
    // Why number `value` cannot be written into the field (db::ColumnCheck), naming it as `shown`;
    // empty when it can.
    QString numberRefusal(double value, const QString &shown = QString()) const;
    Table *table() const;

    QVariant value() const;
    bool isNull() const;
    // Accepts the natural type or the program's text notation (see FieldCodec); texts longer
    // than the field's size are cut. A value the column refuses (check()) is not written, and the
    // row cannot be posted until the field is set again or the edit cancelled: post() fails with
    // the same words, so a caller that goes on past a refusal cannot store the row as if it were
    // written.
    bool setValue(const QVariant &value);
    bool clear();
    // A text typed for the field that it cannot take, held by its control: until the field is
    // set again (or the edit ends) the row cannot be posted, with `refusal` as the reason, and the
    // field counts as refused, so that nothing worked out of its former value passes for what was
    // typed. An empty `refusal` withdraws it. Only while the row is being edited or inserted.
    void setRefusal(const QString &refusal);
    // Whether the field's last write, or the text typed for it, was refused.
    bool isRefused() const;
    // True when the field was set since edit(), insert() or append(): the post writes it.
    bool isModified() const;
    // In Edit, the value the stored row must still hold for the post to write (what edit() read);
    // null in any other state.
    QVariant oldValue() const;
    // In Edit, for an edit taken up again on a row read afresh: the post writes only while the
    // stored row still holds `value` here (what the field held when the user's edit began), so
    // a change another program made to the field since fails the post (RowChanged) instead of
    // being overwritten. False (lastError InvalidOperation) outside Edit or for a field that is
    // not stored.
    bool setOldValue(const QVariant &value);

    qint64 asInteger() const;  // 0 when empty; a fraction is rounded
    double asFloat() const;    // 0 when empty
    bool asBoolean() const;    // false when empty
    QDate asDate() const;
    QTime asTime() const;
    QDateTime asDateTime() const;
    QByteArray asBytes() const;
    // The value as text: numbers with "." for decimals and no thousands ("1234.5"), dates
    // "dd/mm/yyyy", times "hh:mm:ss", logicals "True"/"False"; empty when the field is empty.
    QString asString() const;
    // The text to show: the display format when one is set ("#0.00", "#,##0.00"), money with
    // two decimals and thousands ("1,234.50"), otherwise as asString().
    QString displayText() const;
    void setDisplayFormat(const QString &format);
    // The format set, else the one the layout declares; empty when neither gives one.
    QString displayFormat() const;

private:
    friend class Table;
    Field(Table *table, int index, const FieldDef &def, Kind kind);

    Table *m_table;
    int m_index;
    FieldDef m_def;
    ColumnCheck m_check;
    Kind m_kind;
    QString m_displayFormat;
};

} // namespace db
