#pragma once

#include "platform/db/Table.h"

// A walk still stepping after far more steps than its table has rows: it would never end.
struct WalkNeverEnds {};

// While it lives, more than `vueltas` moves of `tabla` end the operation moving it.
class GuardaDeVueltas
{
public:
    explicit GuardaDeVueltas(db::Table &tabla, int vueltas = 100) : tabla_(tabla), previo_(tabla.events.beforeScroll)
    {
        tabla_.events.beforeScroll = [this, vueltas](db::Table &t) {
            if (++pasos_ > vueltas)
                throw WalkNeverEnds{};
            if (previo_)
                previo_(t);
        };
    }
    ~GuardaDeVueltas() { tabla_.events.beforeScroll = previo_; }
    GuardaDeVueltas(const GuardaDeVueltas &) = delete;
    GuardaDeVueltas &operator=(const GuardaDeVueltas &) = delete;

private:
    db::Table &tabla_;
    db::Table::Handler previo_;
    int pasos_ = 0;
};
