#include "ClasesDeEntrada.h"

#include "EntradasDePagos.h"
#include "TablasCobranzas.h"

#include "platform/db/storage/Database.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/WrittenColumns.h"

#include <QHash>

namespace {

using namespace Qt::Literals::StringLiterals;

// How many runs of entries one statement marks.
constexpr qsizetype TramosPorSentencia = 200;

// A run of entries a record names: owner, account, first and last number.
struct Tramo {
    qint64 propietario = 0;
    int cuenta = 0;
    qint64 desde = 0, hasta = 0;
};

// The entries of `tramos` that have no kind yet become network `red`'s booking, many runs by each
// statement.
bool MarcarDeLaRed(db::Database &base, int red, const QList<Tramo> &tramos, db::Error *error)
{
    const QString numero = u"CAST(? AS DOUBLE PRECISION)"_s;
    const QString fila = u"("_s + QStringList(4, numero).join(u", "_s) + u")"_s;
    for (qsizetype desde = 0; desde < tramos.size(); desde += TramosPorSentencia) {
        const QList<Tramo> tanda = tramos.mid(desde, TramosPorSentencia);
        QVariantList valores{qint64(ClaseDeEntrada::PagoDeRed), qint64(red)};
        for (const Tramo &t : tanda)
            valores << t.propietario << qint64(t.cuenta) << t.desde << t.hasta;
        db::WrittenColumns escritas(TablaCtaCte().name);
        escritas.into(CampoClase()).into(CampoRed()).compared(int(tanda.size()) * 4);
        if (!base.execute(escritas,
                          u"UPDATE CtaCte SET CLASE = ?, RED = ? FROM (VALUES %1) AS v WHERE CtaCte.PROPIETARI = v.column1 "
                          "AND CtaCte.CUENTA = v.column2 AND CtaCte.NROOP BETWEEN v.column3 AND v.column4 "
                          "AND CtaCte.CLASE IS NULL"_s.arg(QStringList(tanda.size(), fila).join(u", "_s)),
                          valores, error))
            return false;
    }
    return true;
}

// What can be known of the entries an earlier version wrote: those a record names are its
// network's booking, those with a receipt number were collected at the desk.
bool Clasificar(db::Database &base, db::Error *error)
{
    QHash<int, QList<Tramo>> porRed;
    db::Statement registros(base, u"SELECT \"Red\", \"Propietario\", \"Entradas\" FROM %1"_s
                                      .arg(db::Database::quoted(TablaEntradasDePagos().name)));
    if (!registros.isValid() || !registros.bind({})) {
        if (error)
            *error = registros.error();
        return false;
    }
    while (registros.next())
        for (const EntradasDeUnaCuenta &c : CuentasDeLasEntradas(registros.value(2).toString()))
            porRed[registros.value(0).toInt()] << Tramo{registros.value(1).toLongLong(), c.cuenta, c.desde, c.hasta};
    if (registros.error().isError()) {
        if (error)
            *error = registros.error();
        return false;
    }
    for (auto red = porRed.cbegin(); red != porRed.cend(); ++red)
        if (!MarcarDeLaRed(base, red.key(), red.value(), error))
            return false;
    db::WrittenColumns escritas(TablaCtaCte().name);
    escritas.into(CampoClase());
    return base.execute(escritas, u"UPDATE CtaCte SET CLASE = ? WHERE REF > 0 AND CLASE IS NULL"_s,
                        {qint64(ClaseDeEntrada::ReciboDeCaja)}, error);
}

} // namespace

bool AsegurarClasesDeEntradas(db::Database &base, db::Error *error)
{
    const db::TableLayout cuentas = TablaCtaCte();
    const auto conClase = [&] { return base.hasField(cuentas.name, CampoClase()) && base.hasField(cuentas.name, CampoRed()); };
    if (conClase())
        return true;
    return base.atomically(
        [&](db::Error *e) {
            // Another program may have brought the folder up to date while this one waited.
            const bool sinClase = !base.hasField(cuentas.name, CampoClase());
            return base.addFields(cuentas, e) && (!sinClase || Clasificar(base, e));
        },
        error);
}
