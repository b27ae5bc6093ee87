/*
 * Turns dates into fixed-width digit groups for the payment codes and reads such groups back. The
 * decoders cut the text by position; those with a month and day pass through one validating
 * constructor, while the day-of-year decoder counts forward from 1 January.
 */
#include "quor/slips/FechasCodigo.h"

#include "quor/foundation/utiles/ErrorConversion.h"
#include "quor/slips/CamposCodigo.h"

namespace {

// Characters 3-4 of the four-digit year.
QString AnioCorto(const QDate &fecha)
{
    return campos::Numero(fecha.year(), 4).mid(2, 2);
}

QString DiaDelAnio(const QDate &fecha)
{
    return campos::Numero(fecha.dayOfYear(), 3);
}

int ParteONada(const QString &texto, int desde, int largo)
{
    // A failed conversion yields 0, which as a month or day makes the date invalid, so the error
    // surfaces in Fecha.
    return texto.mid(desde, largo).toInt();
}

int ParteEstricta(const QString &texto, int desde, int largo)
{
    const QString parte = texto.mid(desde, largo);
    bool ok = false;
    const int valor = parte.toInt(&ok);
    if (!ok)
        throw ErrorConversion::EnteroInvalido(parte);
    return valor;
}

QDate Fecha(int anio, int mes, int dia)
{
    const QDate fecha(anio, mes, dia);
    // QDate itself accepts years outside 1 to 9999, so the range is tested separately.
    if (anio < 1 || anio > 9999 || !fecha.isValid())
        throw ErrorConversion::FechaInvalida();
    return fecha;
}

} // namespace

QString FechaAAMMDD(const QDate &fecha)
{
    return AnioCorto(fecha) + campos::Numero(fecha.month(), 2) + campos::Numero(fecha.day(), 2);
}

QString FechaDDMMAA(const QDate &fecha)
{
    return campos::Numero(fecha.day(), 2) + campos::Numero(fecha.month(), 2) + AnioCorto(fecha);
}

QString FechaADDD(const QDate &fecha)
{
    return QString::number(fecha.year() % 10) + DiaDelAnio(fecha);
}

QString FechaADDDCero(const QDate &fecha)
{
    return fecha.isNull() ? QStringLiteral("0000") : FechaADDD(fecha);
}

QString FechaAADDD(const QDate &fecha)
{
    // Matches the two digits of AnioCorto for the years 2000 to 2099.
    return campos::Numero(fecha.year() - 2000, 2) + DiaDelAnio(fecha);
}

QDate FechaDeAAAAMMDD(const QString &texto)
{
    return Fecha(ParteONada(texto, 0, 4), ParteONada(texto, 4, 2), ParteONada(texto, 6, 2));
}

QDate FechaDeDDMMAAAA(const QString &texto)
{
    return Fecha(ParteONada(texto, 4, 4), ParteONada(texto, 2, 2), ParteONada(texto, 0, 2));
}

QDate FechaDeAAMMDD(const QString &texto)
{
    bool ok = false;
    const int anio = texto.mid(0, 2).toInt(&ok);
    // An unreadable year becomes 0 rather than 2000, so that Fecha refuses it instead of returning
    // a date in 2000.
    return Fecha(ok ? 2000 + anio : 0, ParteONada(texto, 2, 2), ParteONada(texto, 4, 2));
}

QDate FechaDeAADDD(const QString &texto)
{
    const int anio = 2000 + ParteEstricta(texto, 0, 2);
    const int dia = ParteEstricta(texto, 2, 3);
    // Day 1 is 1 January itself, hence the minus 1: 24065 is 64 days later, 5 March 2024, and
    // 23366 gives 1 January 2024.
    return QDate(anio, 1, 1).addDays(dia - 1);
}
