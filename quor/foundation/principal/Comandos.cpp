/*
 * Keeps one entry per command id, holding its data guard, its action and its gate. The three are
 * set independently and in whatever order, since each setter creates the entry if needed and
 * leaves the other two parts alone.
 */
#include "quor/foundation/principal/Comandos.h"

#include "quor/foundation/utiles/UtilesGlobales.h"

Comandos &Comandos::instancia()
{
    static Comandos registro;
    return registro;
}

void Comandos::declarar(const QString &id, bool necesitaDatos)
{
    entradas_[id].necesitaDatos = necesitaDatos;
}

void Comandos::registrar(const QString &id, std::function<void()> accion)
{
    entradas_[id].accion = std::move(accion);
    emit disponibilidadCambiada(id);
}

void Comandos::ponerPuerta(const QString &id, std::function<bool()> puerta)
{
    entradas_[id].puerta = std::move(puerta);
}

bool Comandos::declarado(const QString &id) const
{
    return entradas_.contains(id);
}

bool Comandos::necesitaDatos(const QString &id) const
{
    // value() yields a default entry for an unknown id, so asking about one answers false and does
    // not add it to the table.
    return entradas_.value(id).necesitaDatos;
}

bool Comandos::disponible(const QString &id) const
{
    return bool(entradas_.value(id).accion);
}

bool Comandos::ejecutar(const QString &id)
{
    const auto it = entradas_.constFind(id);
    if (it == entradas_.constEnd() || !it->accion || (it->necesitaDatos && !DatosOK))
        return false;
    // Copies, so that a gate or an action may register commands while it runs.
    const Entrada entrada = *it;
    // The gate comes last because it may ask the user something, which would be pointless for a
    // command that cannot run.
    if (entrada.puerta && !entrada.puerta())
        return false;
    entrada.accion();
    return true;
}
