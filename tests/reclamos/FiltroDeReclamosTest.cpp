/*
 * Checks functions that turn plain values into the claims filter, the colours of the number and
 * the state, and the version text. They are called directly, with no data folder and no window
 * shown.
 */
#include "reclamos/FiltroDeReclamos.h"
#include "reclamos/TAboutBox.h"
#include "reclamos/TDM2.h"

#include <gtest/gtest.h>

namespace {

const auto q = [](const char *texto) { return QString::fromUtf8(texto); };

} // namespace

TEST(FiltroDeReclamos, JoinsBuildingStateSupplierAndProblemInOrder)
{
    // The second value is the parent's code: 0 filters by PROBLEMA, while 9 under 4 filters by
    // SUBPROBLEMA.
    const TProblemas problema{4, 0, q("Plomería")}, sub{9, 4, q("Pérdida")};
    struct Caso {
        FiltrosDeReclamos filtros;
        const char *texto;
    };
    for (const Caso &c : {
             Caso{{}, "(Estado <> 'Terminado')"},
             Caso{{7, q("Fotos"), q("Todos"), std::nullopt}, "(Edificio_Cod = 7) and (Fotos <> '')"},
             Caso{{-1, q("Cancelado"), q("O'Higgins Gas"), problema},
                  "(Estado = 'Cancelado') and (Proveedor = 'O''Higgins Gas') and (PROBLEMA = 4)"},
             Caso{{-1, q("Todos"), q("Todos"), sub}, "(Estado <> 'Terminado') and (SUBPROBLEMA = 9)"},
         })
        EXPECT_EQ(FiltroDeReclamos(c.filtros), q(c.texto));
}

TEST(FiltroDeReclamos, TheNumberTurnsYellowOnTheControlDateAndRedAWeekLater)
{
    // From 7 to 14 December is seven days, already red; from the 8th it is six, still yellow; the
    // 15th is yet to come and gets no colour.
    const QDateTime ahora(QDate(2026, 12, 14), QTime(10, 0));
    EXPECT_EQ(FondoDelNumero(QDate(2026, 12, 14), ahora, false), QColor(255, 255, 0));
    EXPECT_EQ(FondoDelNumero(QDate(2026, 12, 14), ahora, true), QColor(210, 200, 0));
    EXPECT_EQ(FondoDelNumero(QDate(2026, 12, 7), ahora, false), QColor(255, 0, 0));
    EXPECT_EQ(FondoDelNumero(QDate(2026, 12, 8), ahora, false), QColor(255, 255, 0));
    EXPECT_EQ(FondoDelNumero(QDate(), ahora, true), QColor(255, 128, 128));
    EXPECT_EQ(FondoDelNumero(QDate(2026, 12, 15), ahora, false), std::nullopt);
    EXPECT_EQ(ColorDelEstado(q("Pendiente")), QColor(255, 0, 0));
    EXPECT_EQ(ColorDelEstado(q("Iniciado")), QColor(0, 128, 0));
    EXPECT_EQ(ColorDelEstado(q("Cancelado")), QColor(255, 0, 255));
    EXPECT_FALSE(ColorDelEstado(q("Terminado")).isValid());
}

TEST(TAboutBox, TheVersionHasFourNumbers)
{
    // Missing parts are filled with zeros, so "1.2" becomes 1.2.0.0.
    EXPECT_EQ(TAboutBox::TextoDeVersion(QString()), q("Version 0.0.0.0"));
    EXPECT_EQ(TAboutBox::TextoDeVersion(q("1.2")), q("Version 1.2.0.0"));
    EXPECT_EQ(TAboutBox::TextoDeVersion(q("1.2.3.4")), q("Version 1.2.3.4"));
}
