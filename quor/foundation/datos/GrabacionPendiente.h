#pragma once

#include <QMetaObject>
#include <QObject>
#include <QString>

#include <functional>

namespace db { class Database; }

// A window's operation whose commit's answer was lost and whose outcome the server could not tell
// then (db::Database::lastCommitUnknown()): running it again might book the same payment or
// voucher twice, so the window refuses to until the server tells (db::Database::lostCommitSettled,
// asked as soon as it answers again). The user is then told which it was, with the number the
// operation took, and the window takes it as done or lets it be repeated with what was typed.
class GrabacionPendiente : public QObject
{
public:
    struct Textos {
        QString sinSaberse; // while unknown ("Todavía no se sabe si la cobranza anterior quedó guardada; …")
        QString guardada;   // stored, %1 its number ("La cobranza anterior sí quedó guardada (recibo %1).")
        QString noGuardada; // not stored ("La cobranza anterior no quedó guardada; puede repetirla.")
        // What the server holds now under the operation's number, said to the clerk with the
        // refusal, so that the clerk can see it while the outcome is unknown; none when empty.
        std::function<QString(qint64 numero)> enElServidor = {};
    };
    GrabacionPendiente(Textos textos, QObject *padre);

    // After the operation failed on `base`: when its outcome is unknown it is pending, named by
    // `numero`, and `alSaberse(guardada)` runs once the server tells the outcome. True then.
    bool anotar(db::Database &base, qint64 numero, std::function<void(bool guardada)> alSaberse);
    // True while the outcome is unknown, the user told so with what the server holds now: the
    // window does not run the operation. The server is asked again first, at each call, until it
    // tells the outcome.
    bool rehusar();

private:
    // Tells the user and ends the wait; waits itself while an operation's scope is open.
    void seSupo(bool guardada);

    Textos textos_;
    db::Database *base_ = nullptr;
    qint64 numero_ = 0;
    std::function<void(bool)> alSaberse_;
    QMetaObject::Connection enlace_;
    bool rehusando_ = false; // the box that says the outcome is not known yet is up
};
