#include "common/ListaQueSeVuelveALeer.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/ServerWait.h"

#include <QList>
#include <QVariant>

#include <memory>

namespace {

// The number of the list's latest filling: a reading left waiting by an earlier one (another
// building's accounts, an earlier showing) would put back rows no longer asked for.
const char *const kLlenado = "quorLlenadoDeLaLista";

bool EsElUltimoLlenado(const QObject &lista, qulonglong llenado)
{
    return lista.property(kLlenado).toULongLong() == llenado;
}

// One more reading at the first of the two signs; it watches again when it fails too.
void Vigilar(QObject &lista, db::Database &base, const std::function<bool()> &llenar, qulonglong llenado)
{
    auto enlaces = std::make_shared<QList<QMetaObject::Connection>>();
    const auto otraVez = [&lista, &base, llenar, llenado, enlaces] {
        for (const QMetaObject::Connection &enlace : std::as_const(*enlaces))
            QObject::disconnect(enlace);
        if (!EsElUltimoLlenado(lista, llenado))
            return;
        // Read by itself: a table held again fails at once rather than hold the window.
        const db::ServerWait::NoLockWait sinEsperar;
        if (!llenar())
            Vigilar(lista, base, llenar, llenado);
    };
    *enlaces << QObject::connect(&base, &db::Database::tablesFreed, &lista, otraVez, Qt::QueuedConnection)
             << QObject::connect(&base, &db::Database::reconnected, &lista, otraVez, Qt::QueuedConnection);
}

} // namespace

void LlenarYVolverALeer(QObject &lista, db::Database &base, const std::function<bool()> &llenar)
{
    const qulonglong llenado = lista.property(kLlenado).toULongLong() + 1;
    lista.setProperty(kLlenado, llenado);
    if (!llenar())
        Vigilar(lista, base, llenar, llenado);
}
