#include "common/FilaTipeada.h"

#include "common/Numeracion.h"
#include "platform/db/FieldFormat.h"

#include <QStringList>

FilaTipeada::FilaTipeada(db::Table &tabla)
    : tabla_(tabla), nueva_(tabla.state() == db::Table::State::Insert), fila_(tabla.bookmark())
{
    const QVariantMap numeros = nueva_ ? NumerosDados(tabla) : QVariantMap();
    for (int i = 0; i < tabla.fieldCount(); ++i) {
        const db::Field *campo = tabla.field(i);
        if (campo->kind() != db::Field::Kind::Data)
            continue;
        const auto numero = numeros.constFind(campo->name());
        if (numero != numeros.cend() && !campo->isNull() && campo->value() == *numero) {
            dados_.append({i, campo->value(), {}});
        } else if (nueva_ || campo->isModified()) {
            campos_.append({i, campo->value(), campo->oldValue()});
        }
    }
}

bool FilaTipeada::reponer()
{
    aviso_.clear();
    if (tabla_.state() != db::Table::State::Browse)
        return true;
    if (!(nueva_ ? tabla_.append() : tabla_.gotoBookmark(fila_) && tabla_.edit()))
        return false;
    for (const Campo &campo : std::as_const(campos_)) {
        db::Field *f = tabla_.field(campo.indice);
        if (!f->setValue(campo.tipeado) || (!nueva_ && !f->setOldValue(campo.alEmpezar)))
            return false;
    }
    QStringList cambiados;
    for (const Campo &dado : std::as_const(dados_)) {
        const db::Field *f = tabla_.field(dado.indice);
        if (f->value() != dado.tipeado)
            cambiados << QStringLiteral("El número %1 fue tomado mientras tanto por otro registro; este lleva ahora el número %2.")
                             .arg(db::FieldFormat::text(f->type(), dado.tipeado), f->asString());
    }
    aviso_ = cambiados.join(u'\r');
    return true;
}

QString FilaTipeada::aviso() const
{
    return aviso_;
}

QString FilaTipeada::conAviso(const QString &mensaje) const
{
    if (mensaje.isEmpty() || aviso_.isEmpty())
        return mensaje + aviso_;
    return mensaje + u'\r' + aviso_;
}
