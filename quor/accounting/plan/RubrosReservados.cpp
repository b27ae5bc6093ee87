/*
 * Resolves reserved descriptions to codes by walking the whole table once for each, and turns what
 * is missing or unreadable into text for the user. One failed step discards everything found so
 * far, so a caller never sees a partial result.
 */
#include "quor/accounting/plan/RubrosReservados.h"

#include "common/LecturaFallida.h"
#include "platform/db/Table.h"

namespace {

// Puts in `codigo` the code of `descripcion` (empty when there is none); false, `codigo` empty,
// when a step through `rubros` could not be read.
bool LeerCodigo(db::Table &rubros, const QString &descripcion, QString &codigo)
{
    const QString buscada = descripcion.toUpper();
    codigo.clear();
    if (!rubros.first())
        return false;
    while (!rubros.isEmpty() && !rubros.eof()) {
        // No break on a match: the walk goes on so that a later row with the same description
        // replaces the code.
        if (rubros.fieldByName(QStringLiteral("DESCRIPCION"))->asString().toUpper() == buscada)
            codigo = rubros.fieldByName(QStringLiteral("CODIGO"))->asString();
        if (!rubros.next()) {
            codigo.clear();
            return false;
        }
    }
    return true;
}

} // namespace

QString RubrosBuscados::mensaje(FaltaDeRubro estilo) const
{
    // A failed read goes first, since `faltantes` then says nothing about the table.
    if (!fallaDeLectura.isEmpty())
        return NoSePudoLeer(QStringLiteral("la tabla de rubros"), fallaDeLectura);
    const QString forma = estilo == FaltaDeRubro::Rubro ? QStringLiteral("Falta la definición del rubro \"%1\".")
                                                        : QStringLiteral("Falta la definición de la cuenta \"%1\".");
    QStringList lineas;
    for (const QString &faltante : faltantes)
        lineas << forma.arg(faltante);
    return lineas.join(QLatin1Char('\r'));
}

RubrosBuscados BuscarRubrosReservados(db::Table &rubros, const QStringList &descripciones)
{
    RubrosBuscados buscados;
    for (const QString &descripcion : descripciones) {
        QString codigo;
        if (!LeerCodigo(rubros, descripcion, codigo)) {
            RubrosBuscados ninguno;
            // Keeps one empty entry per description, so callers can still index `codigos` by
            // position.
            ninguno.codigos.fill(QString(), descripciones.size());
            ninguno.fallaDeLectura = rubros.lastError().message;
            return ninguno;
        }
        buscados.codigos << codigo;
        // A rubro that exists with an empty code counts as missing too.
        if (codigo.isEmpty())
            buscados.faltantes << descripcion;
    }
    return buscados;
}
