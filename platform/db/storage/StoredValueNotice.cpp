/*
 * Builds the Spanish notices about values treated as empty and hands each distinct text to the
 * installed teller, or to the log when there is none. The teller and the set of texts already told
 * last for the whole process, so a teller installed later does not hear an earlier text again.
 */
#include "platform/db/storage/StoredValueNotice.h"

#include <QDebug>
#include <QSet>

#include <cmath>

namespace db::StoredValueNotice {

namespace {

Teller &installed()
{
    static Teller teller;
    return teller;
}

void tellOnce(const QString &message)
{
    static QSet<QString> told;
    if (told.contains(message))
        return;
    // Recorded before the teller runs, so a teller that meets the same value again while telling
    // does not repeat it.
    told.insert(message);
    if (installed())
        installed()(message);
    else
        qWarning().noquote() << message;
}

} // namespace

Teller setTeller(Teller teller)
{
    return std::exchange(installed(), std::move(teller));
}

void notKept(const QString &table, const QString &field, const QString &row, const QString &what)
{
    tellOnce(QStringLiteral("La tabla %1 guarda en %2 %3, en la fila %4: se lee como vacío.").arg(table, field, what, row));
}

void notComputable(const QString &table, const QString &field, const QString &row, const QString &what)
{
    tellOnce(QStringLiteral("La tabla %1 calcula en %2 %3, en la fila %4: se muestra vacío.").arg(table, field, what, row));
}

QVariant computed(const QVariant &value, const QString &column)
{
    const int type = value.typeId();
    if (type != QMetaType::Double && type != QMetaType::LongLong && type != QMetaType::Int)
        return value;
    const double number = value.toDouble();
    // 1e15 lies above the limit and comes back as a null variant; 9e14 passes unchanged.
    if (std::isfinite(number) && std::fabs(number) <= ComputableLimit)
        return value;
    tellOnce(QStringLiteral("Una consulta lee en %1 un número fuera de rango (%2): se lee como vacío.")
                 .arg(column, QString::number(number, 'g', 17)));
    return QVariant();
}

} // namespace db::StoredValueNotice
