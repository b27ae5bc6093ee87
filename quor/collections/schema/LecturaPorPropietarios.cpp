/*
 * Reads rows by owner and date in batches. The spans asked are sorted, gathered under at most 500
 * different owners, and run through one prepared statement whose date range is the batch's widest;
 * each row is then matched to the exact spans of its owner. Dates pass through a memo that decodes
 * each distinct text once. A batch is read to its end without error before the next one starts.
 */
#include "LecturaPorPropietarios.h"

#include "platform/db/storage/FieldCodec.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <tuple>

bool LeerPorPropietarios(db::Database &base, const QString &sql, QList<DiasDePropietario> dias,
                         const std::function<void(const db::Statement &, int, const QDate &)> &fila, db::Error *error)
{
    // Puts an owner's spans side by side, so that one pair of places, first and past-the-last,
    // covers them and no other owner's.
    std::sort(dias.begin(), dias.end(), [](const DiasDePropietario &a, const DiasDePropietario &b) {
        return std::tie(a.propietario, a.desde) < std::tie(b.propietario, b.desde);
    });
    ValoresLeidos fechas(db::FieldType::Date);
    db::Statement consulta(base, sql.arg(QStringList(PropietariosPorLectura, QStringLiteral("?")).join(QStringLiteral(", "))));
    for (qsizetype lote = 0; consulta.isValid() && lote < dias.size();) {
        // The batch's owners, each with the places of its spans in `dias`.
        QHash<int, std::pair<qsizetype, qsizetype>> tramos;
        QVariantList valores;
        QDate primero = dias.at(lote).desde, ultimo = dias.at(lote).hasta;
        qsizetype fin = lote;
        for (; fin < dias.size(); ++fin) {
            const DiasDePropietario &d = dias.at(fin);
            auto tramo = tramos.find(d.propietario);
            if (tramo == tramos.end()) {
                // Only a new owner closes a batch; further spans of one already bound still join
                // it.
                if (valores.size() == PropietariosPorLectura)
                    break;
                tramo = tramos.insert(d.propietario, {fin, fin});
                valores << d.propietario;
            }
            tramo->second = fin + 1;
            primero = std::min(primero, d.desde);
            ultimo = std::max(ultimo, d.hasta);
        }
        // With owners 7, 9 and 12, the 12 is bound 498 times in all.
        while (valores.size() < PropietariosPorLectura)
            valores << valores.last();
        valores << primero << ultimo;
        if (!consulta.bind(valores))
            break;
        while (consulta.next()) {
            // The owner may come from a Float column, as in CtaCte.
            const int propietario = qRound(consulta.value(0).toDouble());
            const QDate dia = fechas.leer(consulta.value(1)).toDate();
            const auto tramo = tramos.constFind(propietario);
            if (tramo == tramos.cend() || !dia.isValid())
                continue;
            for (qsizetype k = tramo->first; k < tramo->second; ++k)
                if (dias.at(k).desde <= dia && dia <= dias.at(k).hasta) {
                    fila(consulta, propietario, dia);
                    // Overlapping spans would otherwise hand over the row twice.
                    break;
                }
        }
        if (consulta.error().isError())
            break;
        lote = fin;
    }
    if (!consulta.isValid() || consulta.error().isError()) {
        if (error)
            *error = consulta.error();
        return false;
    }
    return true;
}

QVariant ValoresLeidos::leer(const QVariant &guardado)
{
    if (guardado.typeId() != QMetaType::QString)
        return db::FieldCodec::fromStorage(tipo_, guardado);
    const QString texto = guardado.toString();
    auto leido = leidos_.constFind(texto);
    if (leido == leidos_.cend())
        leido = leidos_.insert(texto, db::FieldCodec::fromStorage(tipo_, guardado));
    return *leido;
}
