/*
 * Chooses the first line of a failed write's message by asking the database whether its last
 * commit is still unknown; if it is not, the caller's own text is used. The overload for a table
 * also says that the row waits on screen, when it is still in insert or edit.
 */
#include "common/GrabacionIncierta.h"

#include "platform/db/InsertOutcomeNotice.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"

QString GrabacionIncierta(const QString &queCosa)
{
    return QStringLiteral("No se sabe todavía si se guardó %1.").arg(queCosa);
}

QString QueSeSabeDeLaGrabacion(const db::Database &base, const QString &queCosa, const QString &noGuardado)
{
    return base.lastCommitUnknown() ? GrabacionIncierta(queCosa) : noGuardado;
}

QString GrabacionInciertaEnPantalla(const QString &queCosa)
{
    return GrabacionIncierta(queCosa) + u'\r' + db::InsertOutcomeNotice::typedRowWaits();
}

QString QueSeSabeDeLaGrabacion(const db::Table &tabla, const QString &queCosa, const QString &noGuardado)
{
    const bool enPantalla = tabla.state() == db::Table::State::Insert || tabla.state() == db::Table::State::Edit;
    if (tabla.database() && tabla.database()->lastCommitUnknown() && enPantalla)
        return GrabacionInciertaEnPantalla(queCosa);
    // A row no longer being typed gets the plain uncertain line; without a database there is no
    // commit to ask about.
    return tabla.database() ? QueSeSabeDeLaGrabacion(*tabla.database(), queCosa, noGuardado) : noGuardado;
}
