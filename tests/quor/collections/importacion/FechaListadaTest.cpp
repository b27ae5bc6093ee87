#include "quor/collections/importacion/PagoImportado.h"

#include <gtest/gtest.h>

// The dates the list shows are read back as the clerk reads them: day, month and year, with "/"
// or "-" (BBVA), one or two digits for day and month; any other text is no date.
TEST(FechaListada, LeeLasFechasComoLasMuestraLaLista)
{
    const struct {
        const char *texto;
        QDate fecha;
    } casos[] = {
        {"15/03/2012", QDate(2012, 3, 15)}, {"01/12/2026", QDate(2026, 12, 1)}, {"5/3/2012", QDate(2012, 3, 5)},
        {"15-03-2012", QDate(2012, 3, 15)}, {" 15/03/2012 ", QDate(2012, 3, 15)}, {"29/02/2024", QDate(2024, 2, 29)},
        {"29/02/2023", QDate()},            {"31/04/2012", QDate()},             {"00/03/2012", QDate()},
        {"15/13/2012", QDate()},            {"15/03-2012", QDate()},             {"15.03.2012", QDate()},
        {"1a/03/2012", QDate()},            {"15/03/12", QDate()},               {"", QDate()},
        {"2012-03-15", QDate()},
    };
    for (const auto &caso : casos)
        EXPECT_EQ(FechaListada(QString::fromUtf8(caso.texto)), caso.fecha) << caso.texto;
}
