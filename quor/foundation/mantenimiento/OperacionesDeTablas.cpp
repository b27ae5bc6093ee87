/*
 * Rebuilds indexes and packs whole tables through db::Maintenance, on the connection
 * BaseDeMantenimiento finds. ReindexarTabla receives that connection and leaves closing the tables
 * to its caller, while CompactarTabla fetches it and does the closing and reopening itself.
 */
#include "quor/foundation/mantenimiento/OperacionesDeTablas.h"

#include "platform/db/storage/Database.h"
#include "platform/db/Maintenance.h"
#include "platform/db/Table.h"
#include "quor/foundation/datos/CarpetaDeDatos.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/foundation/utiles/UtilesGlobales.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {


} // namespace

std::shared_ptr<db::Database> BaseDeMantenimiento(TDM1 &dm)
{
    if (dm.Database1)
        return dm.Database1;
    return HayBaseDeDatos(DirDatos) ? db::Database::open(DirDatos) : nullptr;
}

bool ReindexarTabla(db::Database &base, const QString &archivo, db::Error &error)
{
    return db::Maintenance::reindex(base, archivo, &error);
}

bool CompactarTabla(TDM1 &dm, const QString &archivo, db::Error &error)
{
    // Taken before CerrarTablas: this shared pointer keeps the connection alive during the pack
    // even if closing drops the module's own.
    const std::shared_ptr<db::Database> base = BaseDeMantenimiento(dm);
    dm.CerrarTablas();
    bool hecho = false;
    if (base)
        hecho = db::Maintenance::pack(*base, archivo, &error);
    else
        error = db::Error{db::ErrorKind::TableMissing, QStringLiteral("No se encuentra la base de datos en ") + DirDatos};
    dm.AbrirTablas();
    return hecho;
}

