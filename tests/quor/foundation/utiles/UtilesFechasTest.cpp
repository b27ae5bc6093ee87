/*
 * Formats fixed dates as Spanish text and checks month bounds and the wording for days near today.
 * The first two tests depend only on the dates passed in. The last one depends on the current day,
 * so it pins the clock and then walks both sides of each change of wording.
 */
#include "quor/foundation/utiles/UtilesFechas.h"

#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

TEST(UtilesFechas, NamesAndFixedForms)
{
    const QDate lunes(2024, 3, 4);
    EXPECT_EQ(NombreMes(lunes), "Marzo");
    EXPECT_EQ(NombreDia(lunes), "Lunes");
    EXPECT_EQ(NombreDia(QDate(2024, 3, 3)), "Domingo");
    EXPECT_EQ(NombreDia(QDate(2024, 3, 9)), "Sábado");
    EXPECT_EQ(MesAnioTexto(lunes), "Marzo 2024");
    EXPECT_EQ(DiaTexto(lunes), "4");
    EXPECT_EQ(AnioTexto(lunes), "2024");
    EXPECT_EQ(FechaCorta(lunes), "04/03/2024");
    // The first argument picks the form, and a number without a form, such as 9, gives an empty
    // text instead of a default one.
    EXPECT_EQ(FechaTexto(0, lunes), "Lunes, 04/03/2024");
    EXPECT_EQ(FechaTexto(1, lunes), "Lunes, 4 de Marzo de 2024");
    EXPECT_EQ(FechaTexto(2, lunes), "04.03.24");
    EXPECT_EQ(FechaTexto(3, lunes), "20240304");
    EXPECT_EQ(FechaTexto(9, lunes), "");
    EXPECT_EQ(FechaAAAAMMDD(lunes), "20240304");
    const QDateTime momento(lunes, QTime(9, 30, 5));
    EXPECT_EQ(HoraTexto(momento), "093005");
    // The time is joined with underscores because Windows does not allow a colon in a file name.
    EXPECT_EQ(FechaHoraArchivo(momento), "2024-03-04 09_30_05");
}

TEST(UtilesFechas, MonthsAndLeapYears)
{
    EXPECT_EQ(RangoMesTexto(QDate(2024, 2, 15)), "01/02/2024 al 29/02/2024");
    EXPECT_EQ(RangoMesTexto(QDate(2023, 11, 30)), "01/11/2023 al 30/11/2023");
    EXPECT_EQ(DiasDelMes(QDate(2023, 2, 1)), 28);
    // 2000 is a leap year because 400 divides it; 1900 is not, since 100 divides it and 400 does
    // not.
    EXPECT_EQ(DiasDelMes(QDate(2000, 2, 1)), 29);
    EXPECT_EQ(DiasDelMes(QDate(1900, 2, 1)), 28);
    EXPECT_EQ(PrimerDiaMes(QDate(2024, 12, 17)), QDate(2024, 12, 1));
    EXPECT_EQ(UltimoDiaMes(QDate(2024, 12, 17)), QDate(2024, 12, 31));
}

TEST(UtilesFechas, RelativeDayTextsAroundToday)
{
    const QDate hoy(2024, 3, 15);
    // Today stays 15 March 2024 while this object lives, so it has to outlast the loop below.
    const sys::Clock::Override reloj(hoy);
    // The bands are not symmetrical. Eight days back already counts as two weeks, while thirteen
    // days ahead is still next week; 22 days back is a month, but 29 ahead is three weeks. Moving
    // a limit by one day breaks one of these pairs.
    const struct {
        int dias;
        const char *texto;
    } casos[] = {
        {-61, "Antiguos"}, {-60, "Hace dos meses"}, {-33, "Hace dos meses"},
        {-32, "Hace un mes"}, {-31, "Hace un mes"}, {-22, "Hace un mes"},
        {-21, "Hace tres semanas"}, {-15, "Hace tres semanas"}, {-14, "Hace dos semanas"},
        {-8, "Hace dos semanas"}, {-7, "Hace una semana"}, {-6, "Hace seis días"},
        {-4, "Hace cuatro días"}, {-3, "Hace tres días"}, {-2, "Hace dos días"},
        {-1, "Ayer"}, {0, "Hoy"}, {1, "Mañana"}, {2, "Pasado mañana"}, {3, "En tres días"},
        {6, "En seis días"}, {7, "La semana próxima"}, {13, "La semana próxima"},
        {14, "En dos semanas"}, {20, "En dos semanas"}, {21, "En tres semanas"},
        {29, "En tres semanas"}, {30, "En un mes"}, {59, "En un mes"},
        {60, "En dos meses o más"}, {400, "En dos meses o más"}};
    for (const auto &caso : casos)
        EXPECT_EQ(DiasRelativoTexto(hoy.addDays(caso.dias)), QString::fromUtf8(caso.texto)) << caso.dias;
    // A cheque without a date goes with the oldest, not with today's.
    EXPECT_EQ(DiasRelativoTexto(QDate()), QStringLiteral("Antiguos"));
}
