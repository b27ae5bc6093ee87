/*
 * Builds the list of an owner's old unpaid periods, checks the entry they come from, and posts
 * them as debits. Building the list and checking the entry touch no table; posting appends one
 * current-account row per period inside a single operation. The amount travels as text through the
 * list and becomes a number when it is checked or written.
 */
#include "quor/liquidation/cargos/PeriodosAnteriores.h"

#include "quor/foundation/datos/ImporteQueMueve.h"
#include "quor/foundation/datos/TDM1.h"
#include "quor/collections/schema/ClasesDeEntrada.h"
#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/liquidation/planilla/OperacionDePlanilla.h"

#include "platform/db/storage/AmountText.h"

#include <algorithm>
#include <cmath>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

// Day `dia` of the month, or the month's last day when it is shorter.
QDate DiaDelMes(int anio, int mes, int dia)
{
    const QDate primero(anio, mes, 1);
    // Day 31 gives 29 for February 2024 and 30 for April; without the clamp the QDate would be
    // invalid.
    return QDate(anio, mes, std::min(dia, primero.daysInMonth()));
}

int Meses(Frecuencia frecuencia)
{
    switch (frecuencia) {
    case Frecuencia::Semanal:
        return 0;
    case Frecuencia::Mensual:
        return 1;
    case Frecuencia::Bimestral:
        return 2;
    case Frecuencia::Trimestral:
        return 3;
    case Frecuencia::Cuatrimestral:
        return 4;
    }
    return 1;
}

} // namespace

QList<PeriodoAnterior> PeriodosAnteriores(const QDate &inicio, const QDate &fin, Frecuencia frecuencia,
                                          const QString &importe)
{
    QList<PeriodoAnterior> periodos;
    const int paso = Meses(frecuencia);
    // Weeks have no step in months, so 0 selects this branch; in the month loop below a step of 0
    // would not advance.
    if (paso == 0) {
        for (QDate d = inicio; fin > d; d = d.addDays(7))
            periodos << PeriodoAnterior{d, q("Expensas ") + FechaCorta(d) + q(" - ") + FechaCorta(d.addDays(7)), importe};
        return periodos;
    }
    int mes = inicio.month();
    int anio = inicio.year();
    // The end's day decides whether a month enters, the start's day dates it. Monthly from
    // 31/01/2024 to 15/04/2024: January, February and March pass, since the end is after their day
    // 15, and April does not; the dates are 31/01, 29/02 and 31/03.
    while (fin > DiaDelMes(anio, mes, fin.day())) {
        periodos << PeriodoAnterior{DiaDelMes(anio, mes, inicio.day()),
                                    q("Expensas ") + QString::number(mes).rightJustified(2, QLatin1Char('0')) + q("/")
                                        + QString::number(anio),
                                    importe};
        mes += paso;
        // The longest step is 4, so one subtraction is enough: month 11 plus 4 is 15, which
        // becomes March of the next year.
        if (mes > 12) {
            mes -= 12;
            ++anio;
        }
    }
    return periodos;
}

QString ErrorDePeriodos(const QDate &inicio, const QDate &fin, const QString &importe)
{
    // The text is judged first, because the number taken from it below means something only if it
    // is well written.
    if (const QString rechazo = db::amountTextRefusal(importe, 2); !rechazo.isEmpty())
        return rechazo;
    const double valor = db::amountOfText(importe);
    if (std::fabs(valor) < 0.005)
        return q("Verifique el importe.");
    // Each period is a debit the owner owes: any other amount that is none is refused, naming the box.
    if (const QString rechazo = RechazoDeImporte(valor, q("Importe:")); !rechazo.isEmpty())
        return rechazo;
    if (inicio > fin)
        return q("Verifique el período ingresado.");
    return QString();
}

int IngresarPeriodos(TDM1 &dm, const QList<PeriodoAnterior> &periodos)
{
    // The amounts are checked before the operation opens, so a bad one in the last period is
    // refused before a row is appended.
    for (const PeriodoAnterior &p : periodos)
        ExigirImporteQueMueve(db::amountOfText(p.importe));
    db::Table &cta = *dm.CtaCte;
    OperacionDePlanilla operacion(dm);
    for (const PeriodoAnterior &p : periodos) {
        if (!cta.append())
            throw FallaDePlanilla{cta.lastError().message};
        Poner(cta, "FECHA", p.fecha);
        Poner(cta, "CONCEPTO", p.concepto);
        Poner(cta, "EXPENSA_D", db::amountOfText(p.importe));
        Poner(cta, "CLASE", int(ClaseDeEntrada::Cargo));
        Grabar(cta);
    }
    operacion.confirmar();
    return int(periodos.size());
}
