#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>

// The one table through which every command of the main window runs.
//
// The main window declares each command once (its id and whether it needs the tables open) and
// binds its menu items, tool buttons and shortcut items to the id. What a command does comes from
// whoever owns its window: a command without an action stays visible but disabled, and becomes
// enabled as soon as its action is registered. A command that needs data does nothing while
// `DatosOK` is false.
//
// Ids: a command that opens a window has the window's class name as its id ("TFormEdificios");
// the other commands are named in ComandosMain.h. A window registers itself once, for instance
// in its owner's start-up code:
//
//     Comandos::instancia().registrar(QStringLiteral("TFormEdificios"), [] { FormEdificios->exec(); });
class Comandos : public QObject
{
    Q_OBJECT
public:
    static Comandos &instancia();

    // Declares a command; declaring it again only changes its guard.
    void declarar(const QString &id, bool necesitaDatos);
    // Gives a command its action (replacing any earlier one); an empty action disables it again.
    // The command is declared, without guard, when it was not.
    void registrar(const QString &id, std::function<void()> accion);

    // A check that must pass, after the data guard, before the action runs (the access-password
    // gate of the accounting commands); an empty one removes it.
    void ponerPuerta(const QString &id, std::function<bool()> puerta);

    bool declarado(const QString &id) const;
    bool necesitaDatos(const QString &id) const;
    // True when the command has an action.
    bool disponible(const QString &id) const;
    // Runs the command's action. Returns false, doing nothing, when it has none, when it needs
    // data and the tables are not open, or when its gate refuses.
    bool ejecutar(const QString &id);

signals:
    // A command got or lost its action.
    void disponibilidadCambiada(const QString &id);

private:
    Comandos() = default;
    struct Entrada {
        bool necesitaDatos = false;
        std::function<void()> accion;
        std::function<bool()> puerta;
    };
    QHash<QString, Entrada> entradas_;
};
