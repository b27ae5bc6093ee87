/*
 * Small helpers for table rules: they chain event handlers, round the fields of the current row
 * and generate numbered field names.
 */
#include "quor/foundation/datos/ReglasComunes.h"

#include "common/Dinero.h"

#include <utility>

void Encadenar(db::Table::Handler &evento, db::Table::Handler regla)
{
    if (!evento) {
        evento = std::move(regla);
        return;
    }
    // The new closure owns both handlers; if the earlier one throws, `regla` does not run.
    evento = [previa = std::move(evento), regla = std::move(regla)](db::Table &t) {
        previa(t);
        regla(t);
    };
}

void RedondearACentavos(db::Table &tabla, const QStringList &campos)
{
    for (const QString &campo : campos) {
        db::Field *f = tabla.fieldByName(campo);
        // An empty field stays empty instead of being given a number.
        if (!f->isNull())
            f->setValue(Dinero::RedondearCentavos(f->asFloat()));
    }
}

QStringList NombresNumerados(const char *prefijo, int desde, int hasta)
{
    QStringList campos;
    for (int i = desde; i <= hasta; ++i)
        campos << QString::fromLatin1(prefijo) + QString::number(i);
    return campos;
}
