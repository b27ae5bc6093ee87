/*
 * Holds a new row back from a second write while the outcome of its first commit is unknown. The
 * tracker is a child object of the table, so the write finds it there and it dies with the table.
 * The database's signal moves the state out of Pendiente once; a write refused or let through
 * leaves a flag, and the telling, put off until no transaction is open, reads state and flags to
 * choose what to show.
 */
#include "common/DesenlaceIncierto.h"

#include "platform/db/Abort.h"
#include "platform/db/storage/Database.h"
#include "platform/db/storage/Transaction.h"
#include "platform/ui/MessageBox.h"


namespace {

// An empty number leaves the text alone; with "15" the text gains " (número 15)".
QString ConNumero(const QString &texto, const QString &numero)
{
    return numero.isEmpty() ? texto : QStringLiteral("%1 (número %2)").arg(texto, numero);
}

} // namespace

DesenlaceIncierto::DesenlaceIncierto(db::Table &tabla, const db::Table::Bookmark &escrita, const QString &numero)
    : QObject(&tabla), tabla_(tabla), escrita_(escrita), numero_(numero)
{
    // Told inside the write that asked, so that the write decides on it.
    connect(tabla.database().get(), &db::Database::lostCommitSettled, this, &DesenlaceIncierto::seSupo);
    // Nothing sets the flag again once the table leaves Insert, so a later new row is neither
    // refused nor replaced on account of this one.
    connect(&tabla, &db::Table::stateChanged, this, [this] {
        if (tabla_.state() != db::Table::State::Insert)
            filaEnPantalla_ = false;
    });
}

void DesenlaceIncierto::anotar(db::Table &tabla, const db::Table::Bookmark &escrita, const QString &numero)
{
    // The constructor dereferences the database to connect to its signal, so a table without one
    // gets no tracker.
    if (!tabla.database())
        return;
    // The old tracker goes first: findChild() must meet one tracker at most, the one for the row
    // now on screen.
    delete tabla.findChild<DesenlaceIncierto *>(QString(), Qt::FindDirectChildrenOnly);
    new DesenlaceIncierto(tabla, escrita, numero);
}

void DesenlaceIncierto::rehusarSiYaPuedeEstar(db::Table &tabla)
{
    DesenlaceIncierto *desenlace = tabla.findChild<DesenlaceIncierto *>(QString(), Qt::FindDirectChildrenOnly);
    if (!desenlace || !desenlace->filaEnPantalla_)
        return;
    switch (desenlace->estado_) {
    case Estado::Pendiente:
        throw db::Abort{QStringLiteral("Todavía no se sabe si lo ingresado quedó guardado la vez anterior: se sabrá en "
                                       "cuanto el servidor responda, y mientras tanto no se guarda de nuevo. Lo "
                                       "ingresado sigue en pantalla.")};
    case Estado::Guardada:
        // The exception's text tells the user, so contar() then only swaps the rows and shows no
        // message.
        desenlace->yaDicho_ = true;
        throw db::Abort{ConNumero(QStringLiteral("Lo ingresado ya había quedado guardado la vez anterior"), desenlace->numero_)
                        + QStringLiteral(": no se guarda de nuevo.")};
    case Estado::NoGuardada:
        // The write goes on, and contar() will not announce as unsaved a row that is being saved
        // now.
        desenlace->escritaDeNuevo_ = true;
        break;
    }
}

void DesenlaceIncierto::seSupo(bool guardada)
{
    // The first answer stands; a later signal about another commit must not change it.
    if (estado_ != Estado::Pendiente)
        return;
    estado_ = guardada ? Estado::Guardada : Estado::NoGuardada;
    db::Transaction::whenNoneOpen(this, [this] { contar(); });
}

void DesenlaceIncierto::contar()
{
    // Whatever comes of it, this row waits no more.
    setParent(nullptr);
    // Deletion waits for the event loop, so the parent is cleared first: otherwise
    // rehusarSiYaPuedeEstar() could still find this tracker.
    deleteLater();
    QString texto;
    if (estado_ == Estado::Guardada) {
        // The row stored is the one typed: it is shown in its place, never another row.
        if (filaEnPantalla_) {
            tabla_.cancel();
            tabla_.gotoBookmark(escrita_);
        }
        if (!yaDicho_)
            texto = ConNumero(QStringLiteral("Lo ingresado sí quedó guardado"), numero_) + u'.';
    } else if (!escritaDeNuevo_) {
        texto = filaEnPantalla_ ? QStringLiteral("Lo ingresado no quedó guardado; sigue en pantalla para guardarlo.")
                                : QStringLiteral("Lo ingresado no quedó guardado.");
    }
    if (!texto.isEmpty())
        ui::MessageBox::ask({ui::MessageKind::Information, QStringLiteral("Información"), texto,
                             {{ui::Answer::Ok, QStringLiteral("Aceptar")}}});
}
