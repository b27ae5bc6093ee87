#include "quor/foundation/datos/GrabacionPendiente.h"

#include "quor/foundation/utiles/UtilesMensajes.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/Transaction.h"

#include <QTimer>

#include <utility>

GrabacionPendiente::GrabacionPendiente(Textos textos, QObject *padre)
    : QObject(padre)
    , textos_(std::move(textos))
{
}

bool GrabacionPendiente::anotar(db::Database &base, qint64 numero, std::function<void(bool guardada)> alSaberse)
{
    if (!base.lastCommitUnknown() || !base.lostCommitPending())
        return false;
    QObject::disconnect(enlace_);
    base_ = &base;
    numero_ = numero;
    alSaberse_ = std::move(alSaberse);
    // The answer may come as another operation begins: it is told once that one has let go.
    enlace_ = connect(&base, &db::Database::lostCommitSettled, this, &GrabacionPendiente::seSupo, Qt::QueuedConnection);
    return true;
}

bool GrabacionPendiente::rehusar()
{
    if (!base_)
        return false;
    base_->askAboutLostCommit();
    // Answered now, the outcome is told in a moment; the click that asked runs nothing. Reading
    // what the server holds may reach it again, and it then tells the outcome: that is the one
    // answer, not a refusal that says it is not known.
    if (!base_->lostCommitPending())
        return true;
    const QString enElServidor = textos_.enElServidor ? textos_.enElServidor(numero_) : QString();
    if (!base_->lostCommitPending())
        return true;
    rehusando_ = true;
    MensajeAdvertencia(enElServidor.isEmpty() ? textos_.sinSaberse : textos_.sinSaberse + QStringLiteral("\r\r") + enElServidor);
    rehusando_ = false;
    return true;
}

void GrabacionPendiente::seSupo(bool guardada)
{
    if (!base_)
        return;
    // Never over the box that says it is not known yet: told once that box is closed.
    if (db::Transaction::anyOpen() || rehusando_) {
        QTimer::singleShot(100, this, [this, guardada] { seSupo(guardada); });
        return;
    }
    QObject::disconnect(enlace_);
    base_ = nullptr;
    const std::function<void(bool)> alSaberse = std::exchange(alSaberse_, {});
    MensajeInformacion(guardada ? textos_.guardada.arg(numero_) : textos_.noGuardada);
    if (alSaberse)
        alSaberse(guardada);
}
