#include "CobranzasAplicadas.h"

#include "TablasCobranzas.h"

#include "common/Dinero.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/RowInsertion.h"
#include "platform/db/StoredNumber.h"
#include "platform/db/storage/Statement.h"

#include <QCryptographicHash>

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

QString Tabla()
{
    return db::Database::quoted(TablaCobranzasAplicadas().name);
}

QString TablaDePagos()
{
    return db::Database::quoted(TablaPagosAplicados().name);
}

} // namespace

QString HuellaDeArchivo(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool AsegurarCobranzasAplicadas(db::Database &base, db::Error *error)
{
    return base.createTable(TablaCobranzasAplicadas(), error) && base.createTable(TablaPagosAplicados(), error)
        && base.updateIndexes(TablaPagosAplicados(), error) && base.createTable(TablaEntradasDePagos(), error)
        && base.updateIndexes(TablaEntradasDePagos(), error);
}

std::optional<QSet<int>> LineasAplicadas(db::Database &base, const QString &huella, ClaseAplicada clase,
                                         db::Error *error)
{
    db::Statement consulta(base, QStringLiteral("SELECT \"Linea\" FROM %1 WHERE \"Archivo\" = ? AND \"Clase\" = ?").arg(Tabla()));
    QSet<int> lineas;
    if (consulta.isValid() && consulta.bind({huella, int(clase)})) {
        while (consulta.next())
            lineas.insert(consulta.value(0).toInt());
        if (!consulta.error().isError())
            return lineas;
    }
    if (error)
        *error = consulta.error();
    return std::nullopt;
}

std::optional<QList<PagoAplicado>> PagosAplicados(db::Database &base, const QDate &desde, const QDate &hasta,
                                                  const QString &huella, db::Error *error)
{
    // Whether the payment's entries are recorded: a payment booked by an earlier version has none.
    db::Statement consulta(base, QStringLiteral("SELECT p.\"Pago\", p.\"Clase\", p.\"Propietario\", p.\"Fecha\", p.\"Importe\", "
                                                "p.\"Archivo\", p.\"Red\", p.\"Aplicado\", EXISTS (SELECT 1 FROM %2 e "
                                                "WHERE e.\"Red\" = p.\"Red\" AND e.\"Pago\" = p.\"Pago\") FROM %1 p "
                                                "WHERE p.\"Fecha\" IS NULL OR p.\"Fecha\" BETWEEN ? AND ? OR p.\"Archivo\" = ?")
                                     .arg(TablaDePagos(), db::Database::quoted(TablaEntradasDePagos().name)));
    const db::StoredColumn importe(TablaPagosAplicados(), QStringLiteral("Importe"));
    QList<PagoAplicado> pagos;
    if (consulta.isValid() && consulta.bind({desde, hasta, huella})) {
        while (consulta.next()) {
            const auto fila = [&] {
                return QStringLiteral("de Red %1, Pago %2, Clase %3")
                    .arg(consulta.value(6).toInt())
                    .arg(consulta.value(0).toString())
                    .arg(consulta.value(1).toInt());
            };
            pagos << PagoAplicado{consulta.value(0).toString(),
                                  ClaseAplicada(consulta.value(1).toInt()),
                                  consulta.value(2).toInt(),
                                  db::FieldCodec::fromStorage(db::FieldType::Date, consulta.value(3)).toDate(),
                                  Dinero::ADiezmilesimos(importe.amount(consulta.value(4), fila)),
                                  consulta.value(5).toString(),
                                  consulta.value(6).toInt(),
                                  db::FieldCodec::fromStorage(db::FieldType::DateTime, consulta.value(7)).toDateTime(),
                                  consulta.value(8).toBool()};
        }
        if (!consulta.error().isError())
            return pagos;
    }
    if (error)
        *error = consulta.error();
    return std::nullopt;
}

bool RegistrarPagos(db::Database &base, int red, const QList<PagoAplicado> &pagos, const QDateTime &cuando,
                    db::Error *error)
{
    // Each value in its stored form once for all the rows that share it: the time, and the
    // dates while the rows that carry one follow one another.
    const QVariant aplicado = db::FieldCodec::storageOf(cuando);
    // The payments' identities are hashes, scattered over the whole key: written in the key's
    // order, each row goes where the one before went instead of to a page of the key's index of
    // its own, which a large file's rows would read and write again many times over.
    std::vector<qsizetype> orden(pagos.size());
    std::iota(orden.begin(), orden.end(), 0);
    std::sort(orden.begin(), orden.end(), [&](qsizetype a, qsizetype b) {
        const PagoAplicado &x = pagos[a], &y = pagos[b];
        const int pago = QString::compare(x.pago, y.pago);
        return pago != 0 ? pago < 0 : x.clase < y.clase;
    });
    QDate fecha;
    QVariant fechaGuardada;
    const auto poner = [&](qsizetype k, QVariantList &valores) {
        const PagoAplicado &p = pagos.at(orden[k]);
        if (k == 0 || p.fecha != fecha) {
            fecha = p.fecha;
            fechaGuardada = fecha.isValid() ? db::FieldCodec::storageOf(fecha) : QVariant();
        }
        valores << qint64(red) << p.pago << qint64(p.clase) << qint64(p.propietario) << fechaGuardada
                << Dinero::DeDiezmilesimos(p.importe) << p.archivo << aplicado;
    };
    const QStringList campos{QStringLiteral("Red"),   QStringLiteral("Pago"),    QStringLiteral("Clase"),
                             QStringLiteral("Propietario"), QStringLiteral("Fecha"), QStringLiteral("Importe"),
                             QStringLiteral("Archivo"), QStringLiteral("Aplicado")};
    return db::insertRows(base, TablaPagosAplicados().name, campos, pagos.size(), poner, error);
}
