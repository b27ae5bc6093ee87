#include "common/FilaTipeada.h"

FilaTipeada::FilaTipeada(db::Table &tabla)
    : tabla_(tabla), nueva_(tabla.state() == db::Table::State::Insert), fila_(tabla.bookmark())
{
    for (int i = 0; i < tabla.fieldCount(); ++i)
        valores_ << tabla.field(i)->value();
}

bool FilaTipeada::reponer()
{
    if (tabla_.state() != db::Table::State::Browse)
        return true;
    if (!(nueva_ ? tabla_.append() : tabla_.gotoBookmark(fila_) && tabla_.edit()))
        return false;
    for (int i = 0; i < tabla_.fieldCount(); ++i)
        if (db::Field *campo = tabla_.field(i); campo->kind() == db::Field::Kind::Data)
            campo->setValue(valores_.at(i));
    return true;
}
