#include "common/FilaTipeada.h"

FilaTipeada::FilaTipeada(db::Table &tabla)
    : tabla_(tabla), nueva_(tabla.state() == db::Table::State::Insert), fila_(tabla.bookmark())
{
    for (int i = 0; i < tabla.fieldCount(); ++i) {
        const db::Field *campo = tabla.field(i);
        if (campo->kind() == db::Field::Kind::Data && (nueva_ || campo->isModified()))
            campos_.append({i, campo->value(), campo->oldValue()});
    }
}

bool FilaTipeada::reponer()
{
    if (tabla_.state() != db::Table::State::Browse)
        return true;
    if (!(nueva_ ? tabla_.append() : tabla_.gotoBookmark(fila_) && tabla_.edit()))
        return false;
    for (const Campo &campo : std::as_const(campos_)) {
        db::Field *f = tabla_.field(campo.indice);
        if (!f->setValue(campo.tipeado) || (!nueva_ && !f->setOldValue(campo.alEmpezar)))
            return false;
    }
    return true;
}
