/*
 * Looks up the reserved rubros by description and turns the answer into typed codes for the
 * summary and the closing. The list of descriptions is the shared key: its order gives each code
 * its place and marks which rubros are indispensable. RubrosImprescindibles is the strict entry,
 * which reports and returns nothing; BuscarRubrosParaCerrar leaves the judgement to its caller.
 */
#include "quor/accounting/ventanasperiodos/RubrosParaCerrar.h"

#include "quor/accounting/plan/RubrosReservados.h"
#include "quor/foundation/utiles/UtilesMensajes.h"

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// The three the summary writes under come first.
const QStringList &Descripciones()
{
    // BuscarRubrosParaCerrar reads the codes by position in this list, so adding or moving an
    // entry means changing its indexes too.
    static const QStringList descripciones{q("TRANSPORTE"),         q("TOTAL CUENTA"), q("TOTAL EDIFICIO"),
                                           q("SALDO INICIAL"),      q("EXPENSAS"),     q("EXPENSAS ADEUDADAS"),
                                           q("PUNITORIOS"),         q("OTROS INGRESOS"), q("REINTEGROS")};
    return descripciones;
}

std::optional<int> Codigo(const QString &texto)
{
    // An empty text means not found and stays apart from a real code: "0" gives 0, "" gives none.
    return texto.isEmpty() ? std::nullopt : std::optional<int>(texto.toInt());
}

} // namespace

QStringList RubrosParaCerrar::imprescindiblesFaltantes() const
{
    QStringList imprescindibles;
    // "TOTAL CUENTA" is at position 1 and is kept; "EXPENSAS", at 4, is left out.
    for (const QString &faltante : faltantes)
        if (Descripciones().indexOf(faltante) < 3)
            imprescindibles << faltante;
    return imprescindibles;
}

RubrosParaCerrar BuscarRubrosParaCerrar(db::Table &rubros)
{
    const RubrosBuscados buscados = BuscarRubrosReservados(rubros, Descripciones());
    const QStringList &c = buscados.codigos;
    RubrosParaCerrar r;
    // These three are plain numbers, and an empty text becomes 0 here: check the missing ones
    // before using them.
    r.codigos.resumen = {c.at(0).toInt(), c.at(1).toInt(), c.at(2).toInt()};
    r.codigos.saldoInicial = Codigo(c.at(3));
    r.codigos.expensas = Codigo(c.at(4));
    r.codigos.expensasAdeudadas = Codigo(c.at(5));
    r.codigos.punitorios = Codigo(c.at(6));
    r.codigos.otrosIngresos = Codigo(c.at(7));
    r.codigos.reintegros = Codigo(c.at(8));
    r.faltantes = buscados.faltantes;
    return r;
}

QString AvisoDeRubrosFaltantes(const QStringList &faltantes)
{
    // Only the missing names are filled in, enough to reuse the lookup's own message.
    RubrosBuscados buscados;
    buscados.faltantes = faltantes;
    return buscados.mensaje(FaltaDeRubro::Rubro) + q("\r(Ir a \"Archivos -> Rubros\" para agregar los rubros faltantes)");
}

std::optional<RubrosDelCierre> RubrosImprescindibles(db::Table &rubros)
{
    const RubrosParaCerrar hallados = BuscarRubrosParaCerrar(rubros);
    const QStringList faltantes = hallados.imprescindiblesFaltantes();
    if (faltantes.isEmpty())
        return hallados.codigos;
    MensajeError(AvisoDeRubrosFaltantes(faltantes));
    return std::nullopt;
}
