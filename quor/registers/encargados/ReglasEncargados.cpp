/*
 * Picks the code of a task typed by hand and changes the code of a caretaker. The rules for a
 * caretaker's code stand once, in RevisarCodigo: RechazoDeCodigoEncargado turns its verdict into a
 * text for an input box, and CambiarCodigoEncargado runs the same check again before writing, as
 * the code may have been taken in between. The write goes to Encargados and then to Sueldos inside
 * one transaction, and the open tables are reread after the commit.
 */
#include "quor/registers/encargados/ReglasEncargados.h"

#include "platform/db/sql/Query.h"
#include "platform/db/storage/Transaction.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/registers/reglas/ErrorRegistro.h"

namespace {
const auto q = [](const char *texto) { return QString::fromUtf8(texto); };
}

int CodigoNuevaTarea(db::Table &tareas)
{
    const QVariant ultimo = tareas.maximum(q("CODIGO"));
    const int codigo = ultimo.isNull() ? 0 : ultimo.toInt();
    // A null maximum (no tasks yet) counts as 0, so an empty table or a highest code of 57 gives
    // 100, while a highest code of 100 gives 101.
    return codigo < 100 ? 100 : codigo + 1;
}

namespace {

// What becomes of `respuesta` as the current caretaker's code, read into `nuevo`; Cambiado when
// it may be given.
CambioDeCodigo RevisarCodigo(TDM1 &dm, const QString &respuesta, int &nuevo)
{
    db::Table *e = dm.Encargados;
    const int actual = int(e->fieldByName(q("CODIGO"))->asInteger());
    bool esNumero = false;
    nuevo = respuesta.trimmed().toInt(&esNumero);
    // Compared before the lookup below, which would find the caretaker's own row and answer EnUso.
    if (esNumero && nuevo == actual)
        return CambioDeCodigo::SinCambio;
    if (!esNumero || nuevo == 0 || !e->fieldByName(q("CODIGO"))->numberRefusal(nuevo).isEmpty())
        return CambioDeCodigo::Invalido;
    if (!e->lookup(q("CODIGO"), {nuevo}, q("CODIGO")).isNull())
        return CambioDeCodigo::EnUso;
    return CambioDeCodigo::Cambiado;
}

} // namespace

QString RechazoDeCodigoEncargado(TDM1 &dm, const QString &respuesta)
{
    int nuevo = 0;
    return TextoDeCambioDeCodigo(RevisarCodigo(dm, respuesta, nuevo));
}

QString TextoDeCambioDeCodigo(CambioDeCodigo cambio)
{
    switch (cambio) {
    case CambioDeCodigo::Invalido: return q("El código ingresado no es válido.");
    case CambioDeCodigo::EnUso: return q("El código ingresado ya está siendo usado.");
    case CambioDeCodigo::SinCambio:
    case CambioDeCodigo::Cambiado: break;
    }
    return QString();
}

CambioDeCodigo CambiarCodigoEncargado(TDM1 &dm, const QString &respuesta)
{
    db::Table *e = dm.Encargados;
    // Kept before the field is overwritten: the pay slips are found by the old code.
    const int actual = int(e->fieldByName(q("CODIGO"))->asInteger());
    int nuevo = 0;
    if (const CambioDeCodigo revisado = RevisarCodigo(dm, respuesta, nuevo); revisado != CambioDeCodigo::Cambiado)
        return revisado;

    db::Transaction alcance(*dm.Database1);
    if (!alcance.isActive())
        throw ErrorRegistro(alcance.error().message);
    if (!e->edit())
        throw ErrorRegistro(e->lastError().message);
    e->fieldByName(q("CODIGO"))->setValue(nuevo);
    if (!e->post()) {
        // The message is copied first, since cancel() may replace the table's last error.
        const QString motivo = e->lastError().message;
        e->cancel();
        throw ErrorRegistro(motivo);
    }
    if (dm.Sueldos->isOpen()) {
        db::Query recibos(dm.Database1);
        recibos.setSql(q("UPDATE Sueldos SET ENCARGADO = :NUEVO WHERE ENCARGADO = :ANTERIOR"));
        recibos.setWrittenColumns(db::WrittenColumns(q("Sueldos")).into(q("ENCARGADO")).compared());
        recibos.bindValue(q("NUEVO"), nuevo);
        recibos.bindValue(q("ANTERIOR"), actual);
        if (!recibos.exec())
            throw ErrorRegistro(recibos.lastError().message);
    }
    if (!alcance.commit())
        throw ErrorRegistro(alcance.error().message);
    // The caretaker took its new place in code order.
    e->refresh();
    e->locate(q("CODIGO"), {nuevo});
    if (dm.Sueldos->isOpen())
        dm.Sueldos->refresh();
    return CambioDeCodigo::Cambiado;
}
