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
    return codigo < 100 ? 100 : codigo + 1;
}

CambioDeCodigo CambiarCodigoEncargado(TDM1 &dm, const QString &respuesta)
{
    db::Table *e = dm.Encargados;
    const int actual = int(e->fieldByName(q("CODIGO"))->asInteger());
    bool esNumero = false;
    const int nuevo = respuesta.trimmed().toInt(&esNumero);
    if (esNumero && nuevo == actual)
        return CambioDeCodigo::SinCambio;
    if (!esNumero || nuevo == 0)
        return CambioDeCodigo::Invalido;
    if (!e->lookup(q("CODIGO"), {nuevo}, q("CODIGO")).isNull())
        return CambioDeCodigo::EnUso;

    db::Transaction alcance(*dm.Database1);
    if (!alcance.isActive())
        throw ErrorRegistro(alcance.error().message);
    if (!e->edit())
        throw ErrorRegistro(e->lastError().message);
    e->fieldByName(q("CODIGO"))->setValue(nuevo);
    if (!e->post()) {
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
