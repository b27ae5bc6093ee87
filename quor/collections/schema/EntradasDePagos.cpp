/*
 * Keeps, for each booked payment, which current-account entries it wrote, as a short text of
 * number runs for each account. RegistrarEntradas writes that text through Texto, and the readers
 * turn it back into runs through CuentasDeLasEntradas, so the two must change together. One entry
 * is looked up or forgotten through the records of its owner and date, which must therefore be the
 * ones the record was written with. LeerEntradasNombradas instead gathers the entries of many
 * owners in one reading.
 */
#include "EntradasDePagos.h"

#include "TablasCobranzas.h"

#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/RowInsertion.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/WrittenColumns.h"
#include "platform/db/storage/StoredValue.h"

#include <QStringList>
#include <QVarLengthArray>

#include <algorithm>
#include <charconv>


namespace {

// "0:12-13 1:5-5": each account's first and last entry number. Written as bytes into one buffer
// and made text once: a large booking writes one for each of its payments.
QString Texto(const QList<EntradasDeUnaCuenta> &cuentas)
{
    QVarLengthArray<char, 128> texto;
    const auto poner = [&](qint64 numero, char despues) {
        // A qint64 takes at most 20 characters, sign included, so to_chars cannot run out of room
        // and its error code needs no check.
        char cifras[24];
        const char *fin = std::to_chars(cifras, cifras + sizeof cifras, numero).ptr;
        texto.append(cifras, fin - cifras);
        if (despues)
            texto.append(despues);
    };
    for (const EntradasDeUnaCuenta &c : cuentas) {
        if (!texto.isEmpty())
            texto.append(' ');
        poner(c.cuenta, ':');
        poner(c.desde, '-');
        poner(c.hasta, 0);
    }
    return QString::fromLatin1(texto.constData(), texto.size());
}

// The entries a kept text names.
void Nombrar(const QString &texto, QSet<std::pair<int, qint64>> &nombradas)
{
    // Runs become single numbers, so 12-13 of account 0 adds (0, 12) and (0, 13), and an entry
    // named twice counts once. The parser's limit on a run's length also bounds this loop.
    for (const EntradasDeUnaCuenta &c : CuentasDeLasEntradas(texto))
        for (qint64 n = c.desde; n <= c.hasta; ++n)
            nombradas.insert({c.cuenta, n});
}

QString Tabla()
{
    return db::Database::quoted(TablaEntradasDePagos().name);
}

// `cuentas` less the entry `numero` of `cuenta`; a run it was in is split around it.
QList<EntradasDeUnaCuenta> Sin(const QList<EntradasDeUnaCuenta> &cuentas, int cuenta, qint64 numero)
{
    QList<EntradasDeUnaCuenta> quedan;
    for (const EntradasDeUnaCuenta &c : cuentas) {
        if (c.cuenta != cuenta || numero < c.desde || numero > c.hasta) {
            quedan << c;
            continue;
        }
        // Either side is kept only if it still holds a number. Taking 13 out of 12-14 leaves 12-12
        // and 14-14, taking 12 out of 12-13 leaves 13-13, and taking 5 out of 5-5 leaves nothing.
        if (c.desde < numero)
            quedan << EntradasDeUnaCuenta{c.cuenta, c.desde, numero - 1};
        if (numero < c.hasta)
            quedan << EntradasDeUnaCuenta{c.cuenta, numero + 1, c.hasta};
    }
    return quedan;
}

// The records of `propietario` dated `fecha`, each as read: (red, pago, its entries).
struct Registro {
    int red = 0;
    QString pago;
    QList<EntradasDeUnaCuenta> cuentas;
    bool nombra(int cuenta, qint64 numero) const
    {
        return std::any_of(cuentas.cbegin(), cuentas.cend(),
                           [&](const EntradasDeUnaCuenta &c) { return c.cuenta == cuenta && c.desde <= numero && numero <= c.hasta; });
    }
};

std::optional<QList<Registro>> RegistrosDelDia(db::Database &base, int propietario, const QDate &fecha, db::Error *error)
{
    db::Statement consulta(base, QStringLiteral("SELECT \"Red\", \"Pago\", \"Entradas\" FROM %1 WHERE \"Fecha\" = ? AND \"Propietario\" = ?")
                                     .arg(Tabla()));
    QList<Registro> registros;
    if (consulta.isValid() && consulta.bind({fecha, qint64(propietario)})) {
        while (consulta.next())
            registros << Registro{consulta.value(0).toInt(), consulta.value(1).toString(),
                                  CuentasDeLasEntradas(consulta.value(2).toString())};
        // next() also ends the loop on a failure, so the error is looked at before the list is
        // handed over; a partial list is never returned.
        if (!consulta.error().isError())
            return registros;
    }
    if (error)
        *error = consulta.error();
    return std::nullopt;
}

} // namespace

QList<EntradasDeUnaCuenta> CuentasDeLasEntradas(const QString &texto)
{
    QList<EntradasDeUnaCuenta> cuentas;
    for (const QString &parte : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        // The hyphen is searched for after the colon. In "0:12-13" the colon is at 1 and the
        // hyphen at 4, which gives account 0, first 12 and last 13.
        const qsizetype dos = parte.indexOf(QLatin1Char(':')), guion = parte.indexOf(QLatin1Char('-'), dos + 1);
        bool bien[3] = {};
        const int cuenta = parte.left(dos).toInt(&bien[0]);
        const qint64 desde = parte.mid(dos + 1, guion - dos - 1).toLongLong(&bien[1]);
        const qint64 hasta = parte.mid(guion + 1).toLongLong(&bien[2]);
        // The text is written here only: a part out of its form, or a run no booking writes, is none.
        if (dos < 0 || guion < 0 || !bien[0] || !bien[1] || !bien[2] || hasta < desde || hasta - desde > 1000)
            continue;
        cuentas << EntradasDeUnaCuenta{cuenta, desde, hasta};
    }
    return cuentas;
}

bool BuscarPagoDeLaEntrada(db::Database &base, int propietario, int cuenta, qint64 numero, const QDate &fecha,
                           std::optional<PagoDeLaEntrada> &pago, db::Error *error)
{
    const std::optional<QList<Registro>> registros = RegistrosDelDia(base, propietario, fecha, error);
    if (!registros)
        return false;
    // Cleared only once the records are read: on failure `pago` stays as the caller gave it. True
    // with `pago` empty means that no record of that day names the entry. If several do, the last
    // one read is returned.
    pago.reset();
    for (const Registro &r : *registros)
        if (r.nombra(cuenta, numero))
            pago = PagoDeLaEntrada{r.red, r.pago};
    return true;
}

// Rewrites each record of the day that names the entry, leaving the others untouched. A record
// left with no runs stays in the table with an empty text, so its payment still counts as one
// whose entries are recorded. No transaction is opened here: if a later update fails, undoing the
// earlier ones is up to the caller.
bool OlvidarEntrada(db::Database &base, int propietario, int cuenta, qint64 numero, const QDate &fecha, db::Error *error)
{
    const std::optional<QList<Registro>> registros = RegistrosDelDia(base, propietario, fecha, error);
    if (!registros)
        return false;
    for (const Registro &r : *registros) {
        if (!r.nombra(cuenta, numero))
            continue;
        // The two compared values are `Red` and `Pago`, which pick out the record in the WHERE
        // below.
        const db::WrittenColumns escritas = db::WrittenColumns(TablaEntradasDePagos().name).into(QStringLiteral("Entradas")).compared(2);
        if (!base.execute(escritas, QStringLiteral("UPDATE %1 SET \"Entradas\" = ? WHERE \"Red\" = ? AND \"Pago\" = ?").arg(Tabla()),
                          {Texto(Sin(r.cuentas, cuenta, numero)), qint64(r.red), r.pago}, error))
            return false;
    }
    return true;
}

bool RegistrarEntradas(db::Database &base, int red, qsizetype pagos, const std::function<EntradasDeUnPago(qsizetype)> &pago,
                       db::Error *error)
{
    // Each date in its stored form once: a list spans few days, and the form is dear to make.
    QHash<QDate, QVariant> fechas;
    const auto poner = [&](qsizetype k, QVariantList &valores) {
        const EntradasDeUnPago p = pago(k);
        auto fecha = fechas.constFind(p.fecha);
        // The iterator is taken again from insert, because adding a date may rehash the table and
        // leave the earlier one invalid.
        if (fecha == fechas.cend())
            fecha = fechas.insert(p.fecha, db::FieldCodec::storageOf(p.fecha));
        valores << qint64(red) << p.pago << qint64(p.propietario) << *fecha << Texto(p.cuentas);
    };
    // Same order as the values `poner` appends; a field added here needs its value at the same
    // place there.
    const QStringList campos{QStringLiteral("Red"), QStringLiteral("Pago"), QStringLiteral("Propietario"),
                             QStringLiteral("Fecha"), QStringLiteral("Entradas")};
    return db::insertRows(base, TablaEntradasDePagos().name, campos, pagos, poner, error);
}

std::optional<EntradasNombradas> LeerEntradasNombradas(db::Database &base, const QList<DiasDePropietario> &dias,
                                                       db::Error *error)
{
    // The second argument puts a literal %1 back inside IN (...), for LeerPorPropietarios to fill
    // with its owners. Owner and date come first because it reads them from there, which leaves
    // the entries in column 2.
    const QString sql = QStringLiteral("SELECT \"Propietario\", \"Fecha\", \"Entradas\" FROM %1 WHERE \"Propietario\" IN (%2) "
                                       "AND \"Fecha\" BETWEEN ? AND ?")
                            .arg(db::Database::quoted(TablaEntradasDePagos().name), QStringLiteral("%1"));
    EntradasNombradas nombradas;
    const auto nombrar = [&](const db::Statement &fila, int propietario, const QDate &) {
        // An owner's set is created by its first row, so an owner without records in the days
        // asked has no key in the result.
        Nombrar(fila.value(2).toString(), nombradas[propietario]);
    };
    if (!LeerPorPropietarios(base, sql, dias, nombrar, error))
        return std::nullopt;
    return nombradas;
}
