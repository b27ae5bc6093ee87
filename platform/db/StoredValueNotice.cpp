#include "platform/db/StoredValueNotice.h"

#include <QDebug>
#include <QSet>

namespace db::StoredValueNotice {

namespace {

Teller &installed()
{
    static Teller teller;
    return teller;
}

} // namespace

Teller setTeller(Teller teller)
{
    return std::exchange(installed(), std::move(teller));
}

void outOfRange(const QString &table, const QString &field, const QString &row, const QString &value)
{
    static QSet<QString> told;
    const QString message = QStringLiteral("La tabla %1 guarda en %2 un número fuera de rango (%3), en la fila %4: "
                                           "se lee como vacío.")
                                .arg(table, field, value, row);
    if (told.contains(message))
        return;
    told.insert(message);
    if (installed())
        installed()(message);
    else
        qWarning().noquote() << message;
}

} // namespace db::StoredValueNotice
