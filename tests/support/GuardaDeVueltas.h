#pragma once

#include "platform/db/Table.h"

// A walk still stepping after far more steps than its table has rows: it would never end.
struct WalkNeverEnds {};

// While it lives, more than a hundred moves of `tabla` end the operation moving it.
class GuardaDeVueltas
{
public:
    explicit GuardaDeVueltas(db::Table &tabla) : tabla_(tabla), previo_(tabla.events.beforeScroll)
    {
        tabla_.events.beforeScroll = [this](db::Table &t) {
            if (++pasos_ > 100)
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
