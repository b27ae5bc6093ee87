#include "quor/foundation/datos/ListaQueSeVuelveALeer.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/ServerWait.h"

#include <QList>

#include <memory>

void LlenarYVolverALeer(QObject &lista, db::Database &base, const std::function<bool()> &llenar)
{
    if (llenar())
        return;
    // One more reading at the first of the two signs; it watches again when it fails too.
    auto enlaces = std::make_shared<QList<QMetaObject::Connection>>();
    const auto otraVez = [&lista, &base, llenar, enlaces] {
        for (const QMetaObject::Connection &enlace : std::as_const(*enlaces))
            QObject::disconnect(enlace);
        // Read by itself: a table held again fails at once rather than hold the window.
        const db::ServerWait::NoLockWait sinEsperar;
        LlenarYVolverALeer(lista, base, llenar);
    };
    *enlaces << QObject::connect(&base, &db::Database::tablesFreed, &lista, otraVez, Qt::QueuedConnection)
             << QObject::connect(&base, &db::Database::reconnected, &lista, otraVez, Qt::QueuedConnection);
}
