#include "quor/foundation/datos/GrabacionConjunta.h"

#include "common/FilaTipeada.h"
#include "common/GrabacionIncierta.h"
#include "platform/db/Table.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/Transaction.h"

namespace {

// The row and its companions, in one scope: the scope's own failure (it could not begin, or its
// commit failed) is told apart, since only the engine's message can say what became of the data.
bool Grabar(db::Table &tabla, const std::function<bool(db::Error &)> &completar, db::Error &error, bool &delAlcance)
{
    db::Transaction alcance(*tabla.database());
    delAlcance = !alcance.isActive();
    if (delAlcance) {
        error = alcance.error();
        return false;
    }
    if (!tabla.post()) {
        error = tabla.lastError();
        return false;
    }
    if (!completar(error))
        return false;
    delAlcance = !alcance.commit();
    if (delAlcance)
        error = alcance.error();
    return !delAlcance;
}

} // namespace

bool GrabarConSusFilas(db::Table &tabla, const QString &queCosa, const std::function<bool(db::Error &)> &completar,
                       db::Error &error)
{
    // What a control cannot take is told before the scope begins.
    if (!tabla.inputAccepted()) {
        error = tabla.lastError();
        return false;
    }
    FilaTipeada tipeada(tabla);
    bool delAlcance = false;
    if (Grabar(tabla, completar, error, delAlcance))
        return true;
    const bool repuesta = tipeada.reponer();
    // A rule's refusal keeps the rule's own words, none when it has told the user itself.
    if (error.kind == db::ErrorKind::Aborted) {
        error.message = tipeada.conAviso(error.message);
        return false;
    }
    // A refused row or companion undid the whole scope; a scope that failed itself is told by the
    // engine, which knows whether the commit may have stood: when it cannot know, neither may
    // the first line.
    if (delAlcance && tabla.database()->lastCommitUnknown())
        error.message = GrabacionIncierta(queCosa) + QStringLiteral("\r") + error.message;
    else
        error.message = (delAlcance ? QStringLiteral("No se pudo guardar %1.\r%2")
                                    : QStringLiteral("No se pudo guardar %1; no se guardó ningún cambio.\r%2"))
                            .arg(queCosa, error.message);
    if (repuesta && tipeada.esperaAlServidor())
        error.message = tipeada.conAviso(error.message);
    else if (repuesta)
        error.message = tipeada.conAviso(error.message + QStringLiteral("\rLo ingresado sigue en pantalla."));
    else
        error.message += QStringLiteral("\rNo se pudo volver a mostrar lo ingresado: ") + tabla.lastError().message;
    return false;
}
