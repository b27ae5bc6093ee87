/*
 * Copies every table of one database into an empty one and proves each copy by reading both sides
 * back. For each table, the layout is created, the rows are inserted one by one, and then row
 * counts and checksums are compared, all inside one transaction on the target. A failure at any
 * step returns early and leaves the undoing to the transaction's destructor. The checksum relies
 * on valueText() to give equal values the same bytes on both engines.
 */
#include "platform/db/transfer/FolderTransfer.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/SqliteError.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/Transaction.h"

#include <QCryptographicHash>

namespace db {

namespace {

// A value in one text form whatever engine gave it: numbers that are whole as whole numbers.
QByteArray valueText(const QVariant &value)
{
    // Null gets a mark of its own, so it does not hash like an empty text.
    if (value.isNull())
        return QByteArrayLiteral("\x01");
    switch (value.typeId()) {
    case QMetaType::Double: {
        const double number = value.toDouble();
        // A double 3.0 gives "3", as an integer column does; 2.5 keeps 17 significant digits,
        // enough to tell any two doubles apart.
        return number == double(qint64(number)) ? QByteArray::number(qint64(number)) : QByteArray::number(number, 'g', 17);
    }
    case QMetaType::QByteArray:
        return value.toByteArray().toHex();
    default:
        return value.toString().toUtf8();
    }
}

bool copyRows(Database &source, Database &target, const TableLayout &layout, qint64 *copied, Error *error)
{
    QStringList fields;
    for (const FieldDef &field : layout.fields)
        fields << field.name;
    Statement read(source, QStringLiteral("SELECT %1 FROM %2").arg(Database::quotedList(fields), Database::quoted(layout.name)));
    Statement write(target, QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                .arg(Database::quoted(layout.name), Database::quotedList(fields),
                                     QStringList(fields.size(), QStringLiteral("?")).join(QStringLiteral(", "))));
    *copied = 0;
    while (read.next()) {
        QVariantList row;
        for (int column = 0; column < fields.size(); ++column)
            row << read.value(column);
        if (!write.bind(row) || !write.exec()) {
            *error = write.error();
            return false;
        }
        ++*copied;
    }
    // next() returns false at the end of the rows and on a failed read alike, so only the error
    // tells a complete copy from a cut one.
    if (read.error().isError()) {
        *error = read.error();
        return false;
    }
    return true;
}

} // namespace

quint64 tableChecksum(Database &database, const QString &table, qint64 *rows, Error *error)
{
    const std::optional<TableLayout> layout = database.layout(table, error);
    if (!layout)
        return 0;
    QStringList fields;
    for (const FieldDef &field : layout->fields)
        fields << field.name;
    Statement read(database, QStringLiteral("SELECT %1 FROM %2").arg(Database::quotedList(fields), Database::quoted(layout->name)));
    // The whole table comes in one answer, which may take a server minutes on a large folder.
    read.setAnswerWait(AnswerWait::Administrative);
    quint64 sum = 0;
    *rows = 0;
    while (read.next()) {
        QCryptographicHash hash(QCryptographicHash::Sha1);
        for (int column = 0; column < fields.size(); ++column) {
            hash.addData(valueText(read.value(column)));
            // The separator keeps neighbouring values apart: without it "ab", "c" would hash like
            // "a", "bc".
            hash.addData(QByteArrayView("\x1f", 1));
        }
        const QByteArray digest = hash.result();
        quint64 part = 0;
        // Packs the first eight bytes of the digest, highest first, into one 64-bit number.
        for (int i = 0; i < 8; ++i)
            part = (part << 8) | quint8(digest.at(i));
        // Unsigned addition wraps on overflow and gives the same sum in any row order; a
        // duplicated row still counts twice, where an exclusive-or would cancel it out.
        sum += part;
        ++*rows;
    }
    // The sum returned after a failed read covers only part of the table, so callers must look at
    // the error before using it.
    if (read.error().isError())
        *error = read.error();
    return sum;
}

bool copyFolder(Database &source, Database &target, const std::function<void(const QString &line)> &progress, Error *error)
{
    if (!target.tableNames().isEmpty()) {
        *error = makeError(ErrorKind::InvalidOperation, QStringLiteral("La base de datos de destino ya tiene tablas: debe estar vacía."));
        return false;
    }
    Transaction scope(target);
    if (!scope.isActive()) {
        *error = scope.error();
        return false;
    }
    for (const QString &table : source.tableNames()) {
        const std::optional<TableLayout> layout = source.layout(table, error);
        qint64 copied = 0;
        // The target's transaction is open while progress runs, so the callback must not wait for
        // the user.
        progress(QStringLiteral("%1: copiando...").arg(table));
        if (!layout || !target.createTable(*layout, error) || !copyRows(source, target, *layout, &copied, error))
            return false;
        progress(QStringLiteral("%1: verificando %2 filas...").arg(table).arg(copied));
        qint64 sourceRows = 0;
        qint64 targetRows = 0;
        const quint64 expected = tableChecksum(source, table, &sourceRows, error);
        const quint64 found = tableChecksum(target, table, &targetRows, error);
        // Both checksums report into the same error, which has to be clear when copyFolder() is
        // called: one left from before would end the copy here at the first table.
        if (error->isError())
            return false;
        if (sourceRows != targetRows || expected != found) {
            *error = makeError(ErrorKind::Io, QStringLiteral("La tabla \"%1\" no quedó igual en el destino (%2 filas de %3).")
                                                  .arg(table).arg(targetRows).arg(sourceRows));
            return false;
        }
        progress(QStringLiteral("%1: %2 filas").arg(table).arg(copied));
    }
    if (!scope.commit()) {
        *error = scope.error();
        return false;
    }
    return true;
}

} // namespace db
