#include "quor/foundation/utiles/UtilesPeriodos.h"

#include "quor/foundation/utiles/UtilesFechas.h"
#include "quor/foundation/utiles/UtilesTextos.h"

#include "platform/sys/Clock.h"

#include <algorithm>
#include <optional>

namespace {

struct MesYAnio {
    int mes = 0;  // 1 to 12
    QString anio; // the text after the first blank
};

// A year is written in four digits: "24" or "02024" is no year.
bool esAnio(const QString &texto)
{
    return texto.size() == 4 && std::all_of(texto.begin(), texto.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// "Marzo 2024" split at its first blank, the month name matched exactly; blanks around the text
// are no part of it.
std::optional<MesYAnio> leerMesAnio(const QString &texto)
{
    const QString periodo = texto.trimmed();
    const int blanco = periodo.indexOf(QLatin1Char(' '));
    if (blanco < 0)
        return std::nullopt;
    const int indice = NombresMeses.indexOf(periodo.left(blanco));
    if (indice < 0)
        return std::nullopt;
    return MesYAnio{indice + 1, periodo.mid(blanco + 1)};
}

// The months a description covers, first and last, in one year.
struct RangoPeriodo {
    int anio = 0;
    int primerMes = 0;
    int ultimoMes = 0;
};

struct Agrupacion {
    const char *abreviatura; // searched in the lower-cased description
    int meses;               // months per period
    int cantidad;            // periods in a year
};

// The abbreviations in order; a later match replaces an earlier one, so "2do cuatrimestre",
// which also holds "trim", reads as a four-month period.
constexpr Agrupacion Agrupaciones[] = {{"bim", 2, 6}, {"trim", 3, 4}, {"cuat", 4, 4}};

std::optional<RangoPeriodo> leerPeriodo(const QString &texto)
{
    const QString descripcion = texto.trimmed();
    RangoPeriodo rango;
    // The year is the last four characters when they are digits and no digit comes before them.
    const QString ultima = descripcion.right(4);
    const bool leido = esAnio(ultima) && (descripcion.size() == 4 || !descripcion[descripcion.size() - 5].isDigit());
    const int anio = leido ? ultima.toInt() : 0;
    rango.anio = anio >= 1 ? anio : sys::Clock::today().year();

    const int blanco = descripcion.indexOf(QLatin1Char(' '));
    const QString primeraPalabra = blanco < 0 ? QString() : descripcion.left(blanco).toUpper();
    const QString minusculas = descripcion.toLower();

    for (const Agrupacion &agrupacion : Agrupaciones) {
        if (!minusculas.contains(QLatin1String(agrupacion.abreviatura)))
            continue;
        for (int n = 1; n <= agrupacion.cantidad; ++n) {
            if (primeraPalabra.contains(QLatin1Char(char('0' + n)))) {
                rango.ultimoMes = n * agrupacion.meses;
                rango.primerMes = rango.ultimoMes - agrupacion.meses + 1;
                break;
            }
        }
    }
    // A fourth four-month period would run into months 13 to 16: no period at all.
    if (rango.ultimoMes > 12)
        return std::nullopt;
    if (rango.ultimoMes == 0) {
        for (int m = 0; m < NombresMeses.size(); ++m) {
            if (primeraPalabra == NombresMeses[m].toUpper())
                rango.primerMes = rango.ultimoMes = m + 1;
        }
    }
    if (rango.ultimoMes == 0)
        return std::nullopt;
    return rango;
}

} // namespace

QString CorrerPeriodo(const QString &periodo, int pasos)
{
    const std::optional<MesYAnio> leido = leerMesAnio(periodo);
    if (!leido)
        return {};
    const int mes = leido->mes + pasos;
    if (mes >= 1 && mes <= 12)
        return NombresMeses[mes - 1] + QLatin1Char(' ') + leido->anio;
    const int anio = esAnio(leido->anio) ? leido->anio.toInt() : 0;
    if (anio == 0)
        return {};
    return mes < 1 ? QStringLiteral("Diciembre ") + QString::number(anio - 1)
                   : QStringLiteral("Enero ") + QString::number(anio + 1);
}

QString PeriodoAAAAMM(const QString &periodo)
{
    const std::optional<MesYAnio> leido = leerMesAnio(periodo);
    return leido && esAnio(leido->anio) ? leido->anio + CompletarCeros(QString::number(leido->mes), 2) : QString();
}

QString PeriodoAAMM(const QString &periodo)
{
    const std::optional<MesYAnio> leido = leerMesAnio(periodo);
    return leido && esAnio(leido->anio) ? leido->anio.mid(2, 2) + CompletarCeros(QString::number(leido->mes), 2) : QString();
}

QDate InicioPeriodo(const QString &descripcion)
{
    const std::optional<RangoPeriodo> rango = leerPeriodo(descripcion);
    return rango ? QDate(rango->anio, rango->primerMes, 1) : PrimerDiaMes(sys::Clock::today());
}

QDate FinPeriodo(const QString &descripcion)
{
    const std::optional<RangoPeriodo> rango = leerPeriodo(descripcion);
    return rango ? UltimoDiaMes(QDate(rango->anio, rango->ultimoMes, 1))
                 : UltimoDiaMes(sys::Clock::today());
}
