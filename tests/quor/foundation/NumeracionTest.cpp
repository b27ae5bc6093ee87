/*
 * Checks the text of a scope filter and how a numbering rule gives a pending row its key, then a
 * new one when the post is refused. The second test depends on its order: numerar must write the
 * first number, because a retry is granted only while the row still holds the number the rule
 * gave.
 */
#include "quor/foundation/Numeracion.h"
#include "tests/support/CarpetaDePrueba.h"

#include <gtest/gtest.h>

TEST(Numeracion, ElAlcanceNombraLosCamposDeLaFila)
{
    EXPECT_EQ(FiltroDeAlcance({"PROPIETARI", "CUENTA"}, {7001.0, 0}), QStringLiteral("PROPIETARI = 7001 and CUENTA = 0"));
    EXPECT_EQ(FiltroDeAlcance({"PROPIETARI", "CUENTA"}, {7001.0, QVariant()}), QString());
}

TEST(Numeracion, UnaClaveRepetidaPorOtroProgramaSeGrabaConElNumeroSiguiente)
{
    CarpetaDePrueba carpeta;
    db::Table &movimientos = *carpeta.dm().Movimientos;
    const Numeracion regla(QStringLiteral("NroOp"));
    ASSERT_TRUE(movimientos.append());
    regla.numerar(movimientos);
    ASSERT_EQ(movimientos.fieldByName(QStringLiteral("NroOp"))->asInteger(), 1);
    // Plain SQL takes number 1 while the appended row, not yet posted, still holds it.
    ASSERT_TRUE(carpeta.dm().Database1->execute(QStringLiteral("INSERT INTO Movimientos (NroOp) VALUES (1)")));

    const db::Error repetida{db::ErrorKind::KeyViolation, QStringLiteral("clave repetida")};
    EXPECT_EQ(regla.reintentar(movimientos, repetida), db::Table::PostErrorAction::Retry);
    EXPECT_EQ(movimientos.fieldByName(QStringLiteral("NroOp"))->asInteger(), 2);

    // A number the caller wrote itself, or another failure, is left to the caller.
    EXPECT_EQ(regla.reintentar(movimientos, db::Error{db::ErrorKind::Io, QStringLiteral("disco")}),
              db::Table::PostErrorAction::Fail);
    // The row held 2 after the retry, so a 1 written here is no longer the rule's own number.
    movimientos.fieldByName(QStringLiteral("NroOp"))->setValue(1);
    EXPECT_EQ(regla.reintentar(movimientos, repetida), db::Table::PostErrorAction::Fail);
    movimientos.cancel();
}
