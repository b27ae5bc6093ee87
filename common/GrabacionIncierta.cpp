#include "common/GrabacionIncierta.h"

#include "platform/db/storage/Database.h"

QString GrabacionIncierta(const QString &queCosa)
{
    return QStringLiteral("No se sabe todavía si se guardó %1.").arg(queCosa);
}

QString QueSeSabeDeLaGrabacion(const db::Database &base, const QString &queCosa, const QString &noGuardado)
{
    return base.lastCommitUnknown() ? GrabacionIncierta(queCosa) : noGuardado;
}
