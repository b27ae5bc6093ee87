/*
 * Checks the editor's rules for indents, font sizes, text search and ruler markers as plain
 * functions, with no window.
 */
#include "quor/foundation/editor/ReglasEditor.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

TEST(ReglasEditor, IndentsAndSizesMoveWithinTheirLimits)
{
    // An indent shrinks by eight and stops at zero: 20 gives 12, while 5 gives 0.
    const std::pair<int, int> menores[] = {{5, 0}, {8, 0}, {9, 1}, {20, 12}, {0, 0}};
    for (const auto &[antes, despues] : menores)
        EXPECT_EQ(SangriaMenor(antes), despues) << antes;
    EXPECT_EQ(SangriaMayor(12), 20);

    EXPECT_EQ(TamanioElegido(QStringLiteral("14")), 14);
    // Zero, negative numbers and text that is not a number give no size at all.
    EXPECT_FALSE(TamanioElegido(QStringLiteral("0")));
    EXPECT_FALSE(TamanioElegido(QStringLiteral("grande")));
    EXPECT_FALSE(TamanioElegido(QStringLiteral("-2")));
    // Shrinking stops at 3 and growing stops at 5000.
    EXPECT_EQ(TamanioMenor(4), 3);
    EXPECT_EQ(TamanioMenor(3), 3);
    EXPECT_EQ(TamanioMayor(10), 11);
    EXPECT_EQ(TamanioMayor(5000), 5000);
}

TEST(ReglasEditor, SearchLooksOnlyAfterTheCaret)
{
    QTextDocument d;
    d.setPlainText(QStringLiteral("expensas de marzo y expensas de abril"));
    EXPECT_EQ(PosicionBuscada(d, QStringLiteral("marzo"), 0), 12);
    EXPECT_EQ(PosicionBuscada(d, QStringLiteral("marzo"), 20), -1); // only before the caret
    EXPECT_EQ(PosicionBuscada(d, QStringLiteral("expensas"), 0), 20); // the caret's own place is skipped
    EXPECT_EQ(TextoPosicion(3, 12), QStringLiteral("Linea:   3   Col:  12"));
}

TEST(ReglasEditor, TheRulerMarkersFollowTheIndentsAndBack)
{
    const Marcadores m = MarcadoresDeSangrias({30, 15, 9}, 700);
    EXPECT_EQ(m.primera, 42);    // trunc(30 * 4/3) + 2
    EXPECT_EQ(m.izquierda, 62);  // trunc(45 * 4/3) + 2
    EXPECT_EQ(m.derecha, 674);   // 700 - trunc(15 * 4/3) - 6
    EXPECT_EQ(PrimeraDesdeMarcador(42, 4), 30); // trunc((42 + 4 - 6) * 3/4)
    // The left marker includes the first-line indent, which is taken off again: trunc((62 + 4 - 6)
    // * 3/4) = 45, and 45 - 30 = 15.
    EXPECT_EQ(IzquierdaDesdeMarcador(62, 4, 30), 15);
}

} // namespace
