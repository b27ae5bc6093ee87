/*
 * Turns dates into Spanish texts and works out the first and last day of a month. Longer texts are
 * put together from the small ones: the month range goes through the first and last day to
 * FechaCorta, the long styles through the day and month names. The order of the three constant
 * tables is part of the logic, as they are read by index. Only DiasRelativoTexto reads the clock.
 */
#include "quor/foundation/utiles/UtilesFechas.h"

#include "platform/sys/Clock.h"

const QStringList NombresMeses = {"Enero", "Febrero", "Marzo", "Abril", "Mayo", "Junio", "Julio",
                                  "Agosto", "Septiembre", "Octubre", "Noviembre", "Diciembre"};
const QStringList NombresDias = {"Domingo", "Lunes", "Martes", "Miércoles", "Jueves", "Viernes",
                                 "Sábado"};
const int DiasPorMes[2][12] = {{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31},
                               {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31}};

int AnioDe(const QDate &fecha)
{
    return fecha.year();
}

int MesDe(const QDate &fecha)
{
    return fecha.month();
}

QString DiaTexto(const QDate &fecha)
{
    return QString::number(fecha.day());
}

QString AnioTexto(const QDate &fecha)
{
    return QString::number(fecha.year());
}

// An invalid date has month 0, so the index is -1 and value() gives an empty text where operator[]
// would fail.
QString NombreMes(const QDate &fecha)
{
    return NombresMeses.value(fecha.month() - 1);
}

QString NombreDia(const QDate &fecha)
{
    return NombresDias.value(fecha.dayOfWeek() % 7);  // Qt counts Monday 1 .. Sunday 7
}

QString MesAnioTexto(const QDate &fecha)
{
    return NombreMes(fecha) + QLatin1Char(' ') + AnioTexto(fecha);
}

QString RangoMesTexto(const QDate &fecha)
{
    return FechaCorta(PrimerDiaMes(fecha)) + QStringLiteral(" al ") + FechaCorta(UltimoDiaMes(fecha));
}

QString FechaCorta(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("dd/MM/yyyy"));
}

QString FechaTexto(int estilo, const QDate &fecha)
{
    switch (estilo) {
    case 0:
        return NombreDia(fecha) + QStringLiteral(", ") + FechaCorta(fecha);
    case 1:
        return NombreDia(fecha) + QStringLiteral(", ") + DiaTexto(fecha) + QStringLiteral(" de ")
               + NombreMes(fecha) + QStringLiteral(" de ") + AnioTexto(fecha);
    case 2:
        return fecha.toString(QStringLiteral("dd.MM.yy"));
    case 3:
        return FechaAAAAMMDD(fecha);
    default:
        return {};
    }
}

QString HoraTexto(const QDateTime &momento)
{
    return momento.time().toString(QStringLiteral("HHmmss"));
}

// Windows allows no colon in a file name, hence the underscores; with the year first, names sort
// by time.
QString FechaHoraArchivo(const QDateTime &momento)
{
    return momento.toString(QStringLiteral("yyyy-MM-dd HH_mm_ss"));
}

QString FechaAAAAMMDD(const QDate &fecha)
{
    return fecha.toString(QStringLiteral("yyyyMMdd"));
}

QString DiasRelativoTexto(const QDate &fecha)
{
    // A cheque without a date is no cheque of today: it goes with the oldest.
    if (!fecha.isValid())
        return QStringLiteral("Antiguos");
    const qint64 d = sys::Clock::today().daysTo(fecha);
    // The limits run from the farthest day inwards, so their order matters: -40 passes the first
    // test and stops at the second, and -60 itself still counts as two months.
    if (d < -60) return QStringLiteral("Antiguos");
    if (d <= -33) return QStringLiteral("Hace dos meses");
    // A day 32 days back belongs with the month before, not with two months.
    if (d <= -22) return QStringLiteral("Hace un mes");
    if (d <= -15) return QStringLiteral("Hace tres semanas");
    if (d <= -8) return QStringLiteral("Hace dos semanas");
    if (d >= 60) return QStringLiteral("En dos meses o más");
    if (d >= 30) return QStringLiteral("En un mes");
    if (d >= 21) return QStringLiteral("En tres semanas");
    if (d >= 14) return QStringLiteral("En dos semanas");
    if (d >= 7) return QStringLiteral("La semana próxima");
    // Only -7 to 6 gets here, so d + 7 covers the 14 entries: yesterday, -1, takes entry 6. Moving
    // the -8 or 7 limit above means changing this table too.
    static const char *const semana[] = {
        "Hace una semana", "Hace seis días", "Hace cinco días", "Hace cuatro días",
        "Hace tres días", "Hace dos días", "Ayer", "Hoy", "Mañana", "Pasado mañana",
        "En tres días", "En cuatro días", "En cinco días", "En seis días"};
    return QString::fromUtf8(semana[d + 7]);
}

int DiasDelMes(const QDate &fecha)
{
    // The column is the month less one, so `fecha` must be valid: February 2024 reads [1][1], 29.
    return DiasPorMes[QDate::isLeapYear(fecha.year()) ? 1 : 0][fecha.month() - 1];
}

QDate PrimerDiaMes(const QDate &fecha)
{
    return QDate(fecha.year(), fecha.month(), 1);
}

QDate UltimoDiaMes(const QDate &fecha)
{
    return QDate(fecha.year(), fecha.month(), DiasDelMes(fecha));
}
