#include "CobranzasAplicadas.h"

#include "TablasCobranzas.h"

#include "common/Dinero.h"
#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/RowInsertion.h"
#include "platform/db/storage/StoredValue.h"
#include "platform/db/storage/Statement.h"

#include <QCryptographicHash>

#include <algorithm>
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
    const db::StoredColumn linea(TablaCobranzasAplicadas(), QStringLiteral("Linea"));
    QSet<int> lineas;
    if (consulta.isValid() && consulta.bind({huella, int(clase)})) {
        while (consulta.next()) {
            // A line its column does not keep names no line of the file.
            const QVariant leida = linea.read(consulta.value(0), [&] {
                return db::rowHolding(base, TablaCobranzasAplicadas(), QStringLiteral("Linea"), consulta.value(0));
            });
            if (!leida.isNull())
                lineas.insert(int(leida.toLongLong()));
        }
        if (!consulta.error().isError())
            return lineas;
    }
    if (error)
        *error = consulta.error();
    return std::nullopt;
}

namespace {

// What a reading of booked payments under `condiciones` selects, the owner and date first, as
// LeerPorPropietarios reads them; and whether the payment's entries are recorded: a payment
// booked by an earlier version has none.
QString ConsultaDePagos(const QString &condiciones)
{
    return QStringLiteral("SELECT p.\"Propietario\", p.\"Fecha\", p.\"Pago\", p.\"Clase\", p.\"Importe\", p.\"Archivo\", "
                          "p.\"Red\", p.\"Aplicado\", EXISTS (SELECT 1 FROM %1 e WHERE e.\"Red\" = p.\"Red\" AND "
                          "e.\"Pago\" = p.\"Pago\") FROM %2 p WHERE ")
               .arg(db::Database::quoted(TablaEntradasDePagos().name), TablaDePagos())
           + condiciones;
}

// What a reading of booked payments reads their rows with, made once for all of them: the columns
// their numbers are read through (each made from the table's layout, which costs more than a
// row), and their days and times of booking (the payments of one booking share its time).
struct LecturaDePagos {
    const db::TableLayout tabla = TablaPagosAplicados();
    const db::StoredColumn clase{tabla, QStringLiteral("Clase")}, propietario{tabla, QStringLiteral("Propietario")},
        red{tabla, QStringLiteral("Red")}, importe{tabla, QStringLiteral("Importe")};
    ValoresLeidos fechas{db::FieldType::Date}, aplicados{db::FieldType::DateTime};
};

// The booked payment a row of ConsultaDePagos() holds, its numbers read through the columns of
// `lectura` as their fields read them: one its column does not keep is told and read as empty,
// never as the number next to it.
PagoAplicado PagoDeLaFila(const db::Statement &consulta, LecturaDePagos &lectura)
{
    const auto fila = [&] {
        return db::rowNamedByKey({QStringLiteral("Red"), QStringLiteral("Pago"), QStringLiteral("Clase")},
                                 {consulta.value(6), consulta.value(2), consulta.value(3)});
    };
    return PagoAplicado{consulta.value(2).toString(),
                        ClaseAplicada(lectura.clase.read(consulta.value(3), fila).toInt()),
                        lectura.propietario.read(consulta.value(0), fila).toInt(),
                        lectura.fechas.leer(consulta.value(1)).toDate(),
                        Dinero::ADiezmilesimos(lectura.importe.amount(consulta.value(4), fila)),
                        consulta.value(5).toString(),
                        lectura.red.read(consulta.value(6), fila).toInt(),
                        lectura.aplicados.leer(consulta.value(7)).toDateTime(),
                        consulta.value(8).toBool()};
}

} // namespace

std::optional<QList<PagoAplicado>> PagosDeLosPropietarios(db::Database &base, const QList<DiasDePropietario> &dias,
                                                          bool soloSinEntradas, db::Error *error)
{
    QString condiciones = QStringLiteral("p.\"Propietario\" IN (%1) AND p.\"Fecha\" BETWEEN ? AND ?");
    if (soloSinEntradas)
        condiciones += QStringLiteral(" AND NOT EXISTS (SELECT 1 FROM ") + db::Database::quoted(TablaEntradasDePagos().name)
                       + QStringLiteral(" e WHERE e.\"Red\" = p.\"Red\" AND e.\"Pago\" = p.\"Pago\")");
    LecturaDePagos lectura;
    QList<PagoAplicado> pagos;
    const auto pago = [&](const db::Statement &consulta, int, const QDate &) { pagos << PagoDeLaFila(consulta, lectura); };
    if (!LeerPorPropietarios(base, ConsultaDePagos(condiciones), dias, pago, error))
        return std::nullopt;
    return pagos;
}

std::optional<QList<PagoAplicado>> PagosSinFechaODelArchivo(db::Database &base, const QString &huella, db::Error *error)
{
    db::Statement consulta(base, ConsultaDePagos(QStringLiteral("p.\"Fecha\" IS NULL OR p.\"Archivo\" = ?")));
    LecturaDePagos lectura;
    QList<PagoAplicado> pagos;
    if (consulta.isValid() && consulta.bind({huella})) {
        while (consulta.next())
            pagos << PagoDeLaFila(consulta, lectura);
        if (!consulta.error().isError())
            return pagos;
    }
    if (error)
        *error = consulta.error();
    return std::nullopt;
}

std::vector<qsizetype> OrdenDeIdentidades(qsizetype cuantas, const std::function<QString(qsizetype)> &identidad)
{
    // The first four characters of each, packed in their order, decide most comparisons at the
    // cost of one integer's; only equal ones compare the whole text.
    std::vector<std::pair<quint64, qsizetype>> claves(static_cast<size_t>(cuantas));
    for (qsizetype k = 0; k < cuantas; ++k) {
        const QString texto = identidad(k);
        quint64 clave = 0;
        for (qsizetype c = 0; c < 4; ++c)
            clave = clave << 16 | (c < texto.size() ? texto.at(c).unicode() : 0u);
        claves[size_t(k)] = {clave, k};
    }
    std::stable_sort(claves.begin(), claves.end(), [&](const auto &a, const auto &b) {
        return a.first != b.first ? a.first < b.first : QString::compare(identidad(a.second), identidad(b.second)) < 0;
    });
    std::vector<qsizetype> orden;
    orden.reserve(claves.size());
    for (const auto &clave : claves)
        orden.push_back(clave.second);
    return orden;
}

bool RegistrarPagos(db::Database &base, int red, const QList<PagoAplicado> &pagos, const QDateTime &cuando,
                    db::Error *error)
{
    // In the key's order: the classes of one payment come together.
    const std::vector<qsizetype> orden = OrdenDeIdentidades(pagos.size(), [&](qsizetype k) { return pagos.at(k).pago; });
    return RegistrarPagos(base, red, pagos.size(), [&](qsizetype k) { return pagos.at(orden[size_t(k)]); }, cuando, error);
}

bool RegistrarPagos(db::Database &base, int red, qsizetype pagos, const std::function<PagoAplicado(qsizetype)> &pago,
                    const QDateTime &cuando, db::Error *error)
{
    // Each value in its stored form once for all the rows that share it: the time, and the
    // dates while the rows that carry one follow one another.
    const QVariant aplicado = db::FieldCodec::storageOf(cuando);
    QDate fecha;
    QVariant fechaGuardada;
    const auto poner = [&](qsizetype k, QVariantList &valores) {
        const PagoAplicado p = pago(k);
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
    return db::insertRows(base, TablaPagosAplicados().name, campos, pagos, poner, error);
}
