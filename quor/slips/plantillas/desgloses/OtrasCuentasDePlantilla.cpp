/*
 * Selects an owner's other accounts by filtering the template's shared Saldos table and copies
 * each row into a plain struct, so the result no longer depends on where the table stands. Whether
 * the read succeeds or fails, the filter is turned off and the table repositioned before control
 * goes back to the caller.
 */
#include "quor/slips/plantillas/desgloses/OtrasCuentasDePlantilla.h"

#include "quor/slips/plantillas/banda/BandaDeBoleta.h"

#include "platform/db/Table.h"

#include "quor/foundation/datos/FallaDePlanilla.h"

#include "common/Dinero.h"
#include "common/LecturaFallida.h"
#include "common/ValoresDeFiltro.h"

namespace {

const db::Field *Campo(const db::Table *t, const char *nombre)
{
    return t->findField(QString::fromLatin1(nombre));
}

// A missing column counts as 0; a balance of 12.5 becomes 125000, so later sums are exact integer
// sums.
qint64 Saldo(const db::Table *t, const char *nombre)
{
    const db::Field *f = Campo(t, nombre);
    return f ? Dinero::ADiezmilesimos(f->asFloat()) : 0;
}

SaldoDePlantilla Leer(const db::Table *t)
{
    SaldoDePlantilla s;
    if (const db::Field *f = Campo(t, "DESCRIPCIO"))
        s.descripcion = f->asString();
    if (const db::Field *f = Campo(t, "EDIFICIO"))
        s.edificio = int(f->asInteger());
    if (const db::Field *f = Campo(t, "CUENTA"))
        s.cuenta = int(f->asInteger());
    if (const db::Field *f = Campo(t, "BOLETA"))
        s.boleta = f->asBoolean();
    s.expensas = Saldo(t, "SALDO_E");
    s.intereses = Saldo(t, "SALDO_I");
    s.gastos = Saldo(t, "SALDO_G");
    return s;
}

} // namespace

QList<SaldoDePlantilla> OtrasCuentasDePlantilla(const BandaDeBoleta &banda, bool vaciarFiltro)
{
    QList<SaldoDePlantilla> saldos;
    db::Table *t = banda.tablas.Saldos;
    if (!t)
        return saldos;
    const QString filtro =
        QStringLiteral("(CUENTA > 0) and (BOLETA = True) and (PROPIETARI = %1)").arg(NumeroDeFiltro(banda.propietario()));
    // The table answers false only when a read failed: a filter that selects nothing leaves it
    // on no row.
    bool leido = t->setFilter(filtro) && t->setFiltered(true);
    // Each next() sets both `hay` and `leido`: a failed read leaves `leido` false, while the
    // normal end stops at eof() with it still true.
    for (bool hay = leido && !t->isEmpty(); hay && !t->eof(); hay = leido = t->next())
        saldos << Leer(t);
    // Taken before the calls below, which use the table again and could replace its last error.
    const QString motivo = leido ? QString() : t->lastError().message;
    t->setFiltered(false);
    if (vaciarFiltro)
        t->setFilter(QString());
    // Comes after the filter is off, since "CUENTA > 0" would hide an own account 0, and before
    // the throw.
    VolverASaldoPropio(banda);
    if (!leido)
        throw FallaDePlanilla{NoSePudoLeer(LosSaldos(banda.propietario()), motivo)};
    return saldos;
}

void VolverASaldoPropio(const BandaDeBoleta &banda)
{
    if (banda.tablas.Saldos)
        banda.tablas.Saldos->findKey({double(banda.propietario()), double(banda.entero("TIPOCUENTA"))});
}
