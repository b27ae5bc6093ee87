/*
 * Turns period texts such as "3 bim 2024" or "Marzo 2024" into first and last days, neighbouring
 * months and numeric codes. The functions treat bad input differently: the two date functions fall
 * back to the current month or year, while the others return an empty text. Because of that
 * fallback, the date test fixes today at 10 July 2025.
 */
#include "quor/foundation/utiles/UtilesPeriodos.h"

#include "platform/sys/Clock.h"

#include <gtest/gtest.h>

TEST(UtilesPeriodos, FirstAndLastDayOfEachKindOfPeriod)
{
    const sys::Clock::Override reloj(QDate(2025, 7, 10));
    // A numbered period covers 2, 3 or 4 months and ends at month n times that length: "3 bim"
    // ends in June and starts in May, and "3er cuat" ends in December. A fourth cuatrimestre would
    // pass December, so it counts as unreadable. A month name needs a second word before the
    // current year is assumed, which is why "Marzo" alone gives July.
    const struct {
        const char *descripcion;
        QDate inicio;
        QDate fin;
    } casos[] = {
        {"3 bim 2024", QDate(2024, 5, 1), QDate(2024, 6, 30)},
        {"6 bim 2023", QDate(2023, 11, 1), QDate(2023, 12, 31)},
        // The first digit found in the first word wins: 12 reads as 1.
        {"12 bim 2023", QDate(2023, 1, 1), QDate(2023, 2, 28)},
        {"2 bim 2024", QDate(2024, 3, 1), QDate(2024, 4, 30)},
        {"1 bim 2024", QDate(2024, 1, 1), QDate(2024, 2, 29)},
        {"2 trim 2024", QDate(2024, 4, 1), QDate(2024, 6, 30)},
        {"4 trim 2024", QDate(2024, 10, 1), QDate(2024, 12, 31)},
        {"2do cuatrimestre 2024", QDate(2024, 5, 1), QDate(2024, 8, 31)},
        {"3er cuat 2024", QDate(2024, 9, 1), QDate(2024, 12, 31)},
        {"Febrero 2024", QDate(2024, 2, 1), QDate(2024, 2, 29)},
        {"febrero 2023", QDate(2023, 2, 1), QDate(2023, 2, 28)},
        {"Septiembre 2024", QDate(2024, 9, 1), QDate(2024, 9, 30)},
        // A year that cannot be read is the current one.
        {"Marzo del año", QDate(2025, 3, 1), QDate(2025, 3, 31)},
        // Unreadable periods give the current month.
        {"Marzo", QDate(2025, 7, 1), QDate(2025, 7, 31)},
        {"Brumario 2024", QDate(2025, 7, 1), QDate(2025, 7, 31)},
        {"bim 2024", QDate(2025, 7, 1), QDate(2025, 7, 31)},
        {"4to cuatrimestre 2024", QDate(2025, 7, 1), QDate(2025, 7, 31)},
        {"4 cuat 2024", QDate(2025, 7, 1), QDate(2025, 7, 31)},
        {"", QDate(2025, 7, 1), QDate(2025, 7, 31)},
        // Blanks around a period are no part of it; a year is four digits or none.
        {"Marzo 2024 ", QDate(2024, 3, 1), QDate(2024, 3, 31)},
        {" 2 bim 2024  ", QDate(2024, 3, 1), QDate(2024, 4, 30)},
        {"Marzo 24", QDate(2025, 3, 1), QDate(2025, 3, 31)},
        {"Marzo 12024", QDate(2025, 3, 1), QDate(2025, 3, 31)},
    };
    for (const auto &caso : casos) {
        EXPECT_EQ(InicioPeriodo(QString::fromUtf8(caso.descripcion)), caso.inicio) << caso.descripcion;
        EXPECT_EQ(FinPeriodo(QString::fromUtf8(caso.descripcion)), caso.fin) << caso.descripcion;
    }
}

TEST(UtilesPeriodos, CorrerPeriodoMovesAMonthAcrossYears)
{
    // The year is read only when the step leaves it: "Marzo xx" can move to "Abril xx", but "Enero
    // xx" cannot go back. Month names must have their capital here, though the date functions
    // above accept "febrero".
    const struct {
        const char *periodo;
        int pasos;
        const char *esperado;
    } casos[] = {
        {"Enero 2024", -1, "Diciembre 2023"}, {"Diciembre 2024", 1, "Enero 2025"},
        {"Marzo 2024", 1, "Abril 2024"},      {"Marzo 2024", -1, "Febrero 2024"},
        {"enero 2024", 1, ""},                {"Enero", 1, ""},
        {"Enero xx", -1, ""},                 {"Diciembre 0", 1, ""},
        {"Marzo xx", 1, "Abril xx"},
        {"Diciembre 2024 ", 1, "Enero 2025"}, {" Enero 2024", -1, "Diciembre 2023"},
        {"Diciembre 24", 1, ""},              {"Enero 02024", -1, ""}};
    for (const auto &caso : casos)
        EXPECT_EQ(CorrerPeriodo(caso.periodo, caso.pasos), caso.esperado) << caso.periodo;
}

TEST(UtilesPeriodos, YearAndMonthCodes)
{
    EXPECT_EQ(PeriodoAAAAMM("Marzo 2024"), "202403");
    EXPECT_EQ(PeriodoAAMM("Marzo 2024"), "2403");
    EXPECT_EQ(PeriodoAAMM("Diciembre 1999"), "9912");
    EXPECT_EQ(PeriodoAAAAMM("Marzo2024"), "");
    EXPECT_EQ(PeriodoAAMM("MARZO 2024"), "");
    EXPECT_EQ(PeriodoAAAAMM("Marzo 2024 "), "202403");
    EXPECT_EQ(PeriodoAAMM(" Marzo 2024"), "2403");
    // A two-digit year gives no code at all, where InicioPeriodo would take the current year.
    EXPECT_EQ(PeriodoAAAAMM("Marzo 24"), "");
    EXPECT_EQ(PeriodoAAMM("Marzo 24"), "");
}
