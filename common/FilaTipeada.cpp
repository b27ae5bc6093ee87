/*
 * Takes a snapshot of the row before its post and puts it back in insert or edit after the scope
 * has rolled back. The constructor separates a new row's typed values from the numbers its rules
 * gave, and a connection made there catches what the post wrote while it can still be read. Then
 * reponer() opens the row again, sets the typed values over it, and either compares the new
 * numbers with the old ones for the notice or, when the outcome is unknown, hands the row to
 * DesenlaceIncierto.
 */
#include "common/FilaTipeada.h"

#include "common/DesenlaceIncierto.h"
#include "common/Numeracion.h"
#include "platform/db/FieldFormat.h"
#include "platform/db/InsertOutcomeNotice.h"
#include "platform/db/storage/Database.h"

#include <QStringList>

FilaTipeada::FilaTipeada(db::Table &tabla)
    : tabla_(tabla), propia_(tabla), nueva_(tabla.state() == db::Table::State::Insert), fila_(tabla.bookmark())
{
    const QVariantMap numeros = nueva_ ? NumerosDados(tabla) : QVariantMap();
    for (int i = 0; i < tabla.fieldCount(); ++i) {
        const db::Field *campo = tabla.field(i);
        if (campo->kind() != db::Field::Kind::Data)
            continue;
        const auto numero = numeros.constFind(campo->name());
        // A number the user typed over no longer equals the rule's and counts as typed: given 8
        // and changed to 20, the 20 is set back.
        if (numero != numeros.cend() && campo->value() == *numero) {
            dados_.append({i, campo->value(), {}});
        } else if (nueva_ || campo->isModified()) {
            campos_.append({i, campo->value(), campo->oldValue()});
        }
    }
    // Where the post wrote the new row, and the number it wrote, as the scope may lose them.
    if (nueva_)
        alEscribirse_ = QObject::connect(&tabla, &db::Table::stateChanged, &tabla, [this] {
            // The first return to Browse is the one kept; a valid bookmark stops later state
            // changes from replacing it.
            if (tabla_.state() != db::Table::State::Browse || escrita_.isValid())
                return;
            escrita_ = tabla_.bookmark();
            for (const Campo &dado : std::as_const(dados_))
                numerosEscritos_.insert(tabla_.field(dado.indice)->name(), tabla_.field(dado.indice)->value());
            if (!dados_.isEmpty())
                numeroEscrito_ = tabla_.field(dados_.first().indice)->asString();
        });
}

FilaTipeada::~FilaTipeada()
{
    // The table outlives this object, and the connected lambda holds `this`.
    QObject::disconnect(alEscribirse_);
}

bool FilaTipeada::reponer()
{
    aviso_.clear();
    esperaAlServidor_ = false;
    QObject::disconnect(alEscribirse_);
    if (tabla_.state() != db::Table::State::Browse)
        return true;
    // Written, and its outcome unknown: its numbers are the server's to tell, once it answers.
    const bool incierta = nueva_ && escrita_.isValid() && tabla_.database() && tabla_.database()->lastCommitUnknown();
    if (incierta) {
        // Shown with the numbers the write took, which the server alone can confirm.
        const SinNumerar sinNumero(tabla_, numerosEscritos_);
        // The guard lives until this block ends, so the append runs the numbering rules with the
        // written numbers instead of looking up the highest one.
        if (!tabla_.append())
            return false;
    } else if (!(nueva_ ? tabla_.append() : tabla_.gotoBookmark(fila_) && tabla_.edit())) {
        return false;
    }
    for (const Campo &campo : std::as_const(campos_)) {
        db::Field *f = tabla_.field(campo.indice);
        // An edit also gets its starting value back, as edit() loaded what is stored now: begun at
        // 5, typed 7 and stored meanwhile as 6, the field holds 7 with old value 5, so the next
        // post can see the clash.
        if (!f->setValue(campo.tipeado) || (!nueva_ && !f->setOldValue(campo.alEmpezar)))
            return false;
    }
    if (incierta) {
        DesenlaceIncierto::anotar(tabla_, escrita_, numeroEscrito_);
        esperaAlServidor_ = true;
        aviso_ = db::InsertOutcomeNotice::typedRowWaits();
        return true;
    }
    QStringList cambiados;
    for (const Campo &dado : std::as_const(dados_)) {
        const db::Field *f = tabla_.field(dado.indice);
        // The append has numbered the row again: 12 before and 13 now adds a line, 12 both times
        // adds none.
        if (f->value() != dado.tipeado)
            cambiados << NumeroTomadoMientrasTanto(db::FieldFormat::text(f->type(), dado.tipeado), f->asString());
    }
    aviso_ = cambiados.join(u'\r');
    return true;
}

bool FilaTipeada::esperaAlServidor() const
{
    return esperaAlServidor_;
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
