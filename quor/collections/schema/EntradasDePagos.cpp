#include "EntradasDePagos.h"

#include "TablasCobranzas.h"

#include "platform/db/storage/FieldCodec.h"
#include "platform/db/storage/RowInsertion.h"
#include "platform/db/storage/Statement.h"
#include "platform/db/storage/StoredValue.h"

#include <QStringList>
#include <QVarLengthArray>

#include <charconv>


namespace {

// "0:12-13 1:5-5": each account's first and last entry number. Written as bytes into one buffer
// and made text once: a large booking writes one for each of its payments.
QString Texto(const QList<EntradasDeUnaCuenta> &cuentas)
{
    QVarLengthArray<char, 128> texto;
    const auto poner = [&](qint64 numero, char despues) {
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

// The entries a kept text names; a part it cannot read names none (the text is written here only).
void Nombrar(const QString &texto, QSet<std::pair<int, qint64>> &nombradas)
{
    for (const QString &parte : texto.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const qsizetype dos = parte.indexOf(QLatin1Char(':')), guion = parte.indexOf(QLatin1Char('-'), dos + 1);
        bool bien[3] = {};
        const int cuenta = parte.left(dos).toInt(&bien[0]);
        const qint64 desde = parte.mid(dos + 1, guion - dos - 1).toLongLong(&bien[1]);
        const qint64 hasta = parte.mid(guion + 1).toLongLong(&bien[2]);
        if (dos < 0 || guion < 0 || !bien[0] || !bien[1] || !bien[2] || hasta < desde || hasta - desde > 1000)
            continue;
        for (qint64 n = desde; n <= hasta; ++n)
            nombradas.insert({cuenta, n});
    }
}

} // namespace

bool RegistrarEntradas(db::Database &base, int red, qsizetype pagos, const std::function<EntradasDeUnPago(qsizetype)> &pago,
                       db::Error *error)
{
    // Each date in its stored form once: a list spans few days, and the form is dear to make.
    QHash<QDate, QVariant> fechas;
    const auto poner = [&](qsizetype k, QVariantList &valores) {
        const EntradasDeUnPago p = pago(k);
        auto fecha = fechas.constFind(p.fecha);
        if (fecha == fechas.cend())
            fecha = fechas.insert(p.fecha, db::FieldCodec::storageOf(p.fecha));
        valores << qint64(red) << p.pago << qint64(p.propietario) << *fecha << Texto(p.cuentas);
    };
    const QStringList campos{QStringLiteral("Red"), QStringLiteral("Pago"), QStringLiteral("Propietario"),
                             QStringLiteral("Fecha"), QStringLiteral("Entradas")};
    return db::insertRows(base, TablaEntradasDePagos().name, campos, pagos, poner, error);
}

std::optional<EntradasNombradas> LeerEntradasNombradas(db::Database &base, const QSet<int> &propietarios,
                                                       const QDate &desde, const QDate &hasta, db::Error *error)
{
    db::Statement consulta(base, QStringLiteral("SELECT \"Propietario\", \"Entradas\" FROM %1 WHERE \"Fecha\" BETWEEN ? AND ?")
                                     .arg(db::Database::quoted(TablaEntradasDePagos().name)));
    // An owner as the field reads it: a code its column does not keep names no owner.
    const db::StoredColumn propietario(TablaEntradasDePagos(), QStringLiteral("Propietario"));
    EntradasNombradas nombradas;
    if (consulta.isValid() && consulta.bind({desde, hasta})) {
        while (consulta.next()) {
            const QVariant de = propietario.read(consulta.value(0), [&] {
                return db::rowHolding(base, TablaEntradasDePagos(), QStringLiteral("Propietario"), consulta.value(0));
            });
            if (!de.isNull() && propietarios.contains(int(de.toLongLong())))
                Nombrar(consulta.value(1).toString(), nombradas[int(de.toLongLong())]);
        }
        if (!consulta.error().isError())
            return nombradas;
    }
    if (error)
        *error = consulta.error();
    return std::nullopt;
}
